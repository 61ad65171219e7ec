/*
 * Turns each game event into a name, a report level and a list of named values, and sends it
 * through Analytics. Nearly all functions go through Report, which takes the play time from the
 * save, or ReportAt, which is given it by the caller; ad events first pass the check in ReportAd.
 * Each path refreshes the public properties and then sends, in that order, because Analytics
 * attaches the properties it holds at the time of sending. The functions keep no state of their
 * own, and whether an event goes out, waits or is dropped is decided in Analytics::Send.
 */
#include "services/analytics/analytics_helper.h"

#include "app/clock/time_tool.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "services/analytics/analytics.h"

namespace marvolune::AnalyticsHelper {
namespace {

using enum ReportLevel;

// The level is used twice: as the event_level property that travels with the event, and as the
// level by which Analytics filters it. Updating after the send would attach the play time and
// level of the previous event.
void Report(const char* name, ReportLevel level, ReportValues values = {}) {
  Analytics::UpdatePublicProperties(level);
  Analytics::Send({name, level, std::move(values)});
}

// Does not touch the save, so it also works when the save cannot be read yet. The caller answers
// for the two play values, which replace those of the last update and stay until the next one.
void ReportAt(int playDay, int64_t playSeconds, const char* name, ReportLevel level, ReportValues values = {}) {
  Analytics::UpdatePublicProperties(playDay, playSeconds, level);
  Analytics::Send({name, level, std::move(values)});
}

// The result tells whether the event was handed to Analytics, not whether it was sent: an Info
// event still returns true when the player's level is Basic and Analytics drops it.
bool ReportAd(const char* name, ReportLevel level, ReportValues values = {}) {
  if (!Analytics::Instance()) return false;  // nothing is sent before the reporter is made, after the save is bound
  // Either flag is enough to silence the ad events. The save is read only after the check above,
  // since it may not be bound before.
  if (const Inject<IUsrDataModel> usr; usr->IsNoAllAD || usr->IsNoAd) return false;
  Report(name, level, std::move(values));
  return true;
}

// Gives the time as text, down to the millisecond, because the date property is sent as a string.
std::string Now() { return ReportDate(TimeTool::CurTime()); }

// Shared by the main and the recommended song lists. Only the latter pass a related song; without
// one the property is left out altogether rather than sent as zero.
ReportValues SongInTab(int songId, const std::string& tabId, int listPosition, std::optional<int> relatedSongId = {}) {
  ReportValues values{{"song_id", songId}, {"tab_id", tabId}, {"list_position", listPosition}};
  if (relatedSongId) values.emplace_back("related_song_id", *relatedSongId);
  return values;
}

ReportValues PassSong(int songId, int bpType, int listPosition, const std::string& bpId) {
  return {{"song_id", songId}, {"bp_type", bpType}, {"list_position", listPosition}, {"bp_id", bpId}};
}

// Revive and no-revive events share this shape, so the two can be compared property by property.
// Beat and key are neighbouring doubles, and swapping them would compile without a warning.
ReportValues AtBeat(double beat, double key, int songId, int reviveTimes, double progress) {
  return {{"song_beat", beat},
          {"song_key", key},
          {"song_id", songId},
          {"revive_times", reviveTimes},
          {"level_progress", progress}};
}

}  // namespace

// Info level: if the player's level is not known yet, Analytics holds the event together with the
// play values given here, and sends or drops it once the level arrives.
void ReportAppColdStart(double duration, int playDay, int64_t playSeconds, bool isFirstOpen) {
  ReportAt(playDay, playSeconds, "app_cold_start", Info, {{"duration", duration}, {"is_first_open", isFirstOpen}});
}

void ReportAppLoadFinish(double duration, bool whetherUseLocal, int playDay, int64_t playSeconds) {
  ReportAt(playDay, playSeconds, "app_load_finish", Info,
           {{"duration", duration}, {"whether_use_local", whetherUseLocal}});
}

// Basic level, so it goes out even before the player's level is known. Only a known level of None
// stops it.
void ReportAppStart(int playDay, int64_t playSeconds, bool isDailyFirstOpen) {
  ReportAt(playDay, playSeconds, "app_start", Basic, {{"date", Now()}, {"is_daily_first_open", isDailyFirstOpen}});
}

void ReportAppFirstStart(int playDay, int64_t playSeconds) {
  ReportAt(playDay, playSeconds, "app_first_start", Basic, {{"date", Now()}});
}

// Carries the same date property as the two starts above, but at Info, so a player at Basic sends
// the starts and not the restarts.
void ReportAppRestart(int playDay, int64_t playSeconds) {
  ReportAt(playDay, playSeconds, "app_restart", Info, {{"date", Now()}});
}

// The session length is a property of this event alone; playSeconds goes into the public
// properties as play_time.
void ReportAppEnd(int playDay, int64_t playSeconds, int64_t sessionDuration) {
  ReportAt(playDay, playSeconds, "app_end", Info, {{"session_duration", sessionDuration}});
}

void ReportLevelLoadFinish(double duration, int songId, int retryTimes) {
  Report("level_load_finish", Verbose, {{"duration", duration}, {"song_id", songId}, {"retry_times", retryTimes}});
}

// Has the same values as the finish event, so loads that fail and loads that succeed can be set
// side by side. Only the name tells them apart.
void ReportLevelLoadFail(double duration, int songId, int retryTimes) {
  Report("level_load_fail", Verbose, {{"duration", duration}, {"song_id", songId}, {"retry_times", retryTimes}});
}

void ReportPreviewLoadFinish(double duration, int songId) {
  Report("preview_load_finish", Verbose, {{"duration", duration}, {"song_id", songId}});
}

void ReportGuidanceTrigger(const std::string& guidanceStep) {
  Report("guidance_trigger", Info, {{"guidance_step", guidanceStep}});
}

// The tags travel as one list value, not as one event for each tag.
void ReportGuidancePrefChoice(int playDay, int64_t playSeconds, const std::vector<std::string>& songTag) {
  ReportAt(playDay, playSeconds, "guidance_pref_choice", Verbose, {{"song_tag", songTag}});
}

void ReportClickIAP(const std::string& iapId) { Report("click_iap", Info, {{"iap_id", iapId}}); }

// The only purchase event besides VIP_pay_success at Basic level, so it is not held back while the
// report level is unknown.
void ReportIAPBuySuccess(const std::string& iapId, const std::string& transactionId, int price,
                         const std::string& currentType) {
  Report("iap_buy_success", Basic,
         {{"iap_id", iapId}, {"transaction_id", transactionId}, {"price", price}, {"current_type", currentType}});
}

// The capitals in the event name and in whether_bought_VIP are part of what is sent. Changing them
// would start a new event or property on the receiving side.
void ReportVipBuySuccess(bool whetherBoughtVip, const std::string& transactionId) {
  Report("VIP_buy_success", Info, {{"whether_bought_VIP", whetherBoughtVip}, {"transaction_id", transactionId}});
}

void ReportVipShow(bool whetherBoughtVip) { Report("VIP_show", Info, {{"whether_bought_VIP", whetherBoughtVip}}); }

void ReportVIPPaySuccess() { Report("VIP_pay_success", Basic); }

// The ready flag is sent as given, so a click made while no ad is ready is reported too.
void ReportAdRewardBtnClick(const std::string& adRewardId, bool isAdReady) {
  ReportAd("ad_reward_btn_clicked", Info, {{"ad_reward_id", adRewardId}, {"is_ad_ready", isAdReady}});
}

// Basic, while the click before it is Info: a player at Basic reports the reward without the click
// that led to it.
void ReportAdRewardSuccess(const std::string& adRewardId) {
  ReportAd("ad_reward_success", Basic, {{"ad_reward_id", adRewardId}});
}

// The log line depends on the result of ReportAd, so it is missing when ads are removed or there
// is no reporter. It does appear when Analytics drops the event because of its level.
void ReportADInterTriggerSuccess() {
  if (ReportAd("ad_inter_trigger_success", Basic)) LogError("inter Trigger Success");
}

// Info rather than Basic, so at the Basic level successes are counted and failures are not.
void ReportADInterTriggerFailed() {
  if (ReportAd("ad_inter_trigger_failed", Info)) LogError("inter Trigger Failed");
}

void ReportLevelBegin(int songId, const std::string& weaponId, const std::string& headdecId, const std::string& themeId,
                      const std::string& levelPath) {
  Report("level_begin", Info,
         {{"song_id", songId},
          {"weapon_id", weaponId},
          {"headdec_id", headdecId},
          {"theme_id", themeId},
          {"level_path", levelPath}});
}

// The values below are not in parameter order: reviveTimes comes before the pass flags here, but
// after the sting count in the list. Each is matched by its name, so a new value needs its own
// pair, and its place in the list does not matter.
void ReportLevelOver(int songId, bool isNoviceLevel, int levelPlayTimes, const std::string& levelPath, int levelScore,
                     int reviveTimes, bool whetherPass, bool whetherFc, double duration, double levelProgress,
                     double cubeProp, double useStingNums, bool havePassed, bool haveFc) {
  Report("level_over", Info,
         {{"song_id", songId},
          {"is_novice_level", isNoviceLevel},
          {"level_play_times", levelPlayTimes},
          {"level_path", levelPath},
          {"level_score", levelScore},
          {"duration", duration},
          {"level_progress", levelProgress},
          {"cube_prop", cubeProp},
          {"use_sting_nums", useStingNums},
          {"revive_times", reviveTimes},
          {"whether_pass", whetherPass},
          {"whether_fc", whetherFc},
          {"have_passed", havePassed},
          {"have_fc", haveFc}});
}

// Not built with AtBeat, because it tells whether the hit was deadly and has no revive count.
void ReportHitSting(double songBeat, double songKey, bool whetherDie, int songId, double levelProgress) {
  Report("hit_sting", Verbose,
         {{"song_beat", songBeat},
          {"song_key", songKey},
          {"whether_die", whetherDie},
          {"song_id", songId},
          {"level_progress", levelProgress}});
}

void ReportLevelRevive(double songBeat, double songKey, int songId, int reviveTimes, double levelProgress) {
  Report("level_revive", Verbose, AtBeat(songBeat, songKey, songId, reviveTimes, levelProgress));
}

// The event name is spelled level_no_revive, unlike the function. The two are independent, so
// renaming the function leaves the sent data alone.
void ReportLevelNoRevie(double songBeat, double songKey, int songId, int reviveTimes, double levelProgress) {
  Report("level_no_revive", Verbose, AtBeat(songBeat, songKey, songId, reviveTimes, levelProgress));
}

void ReportLevelUnlock(int songId, const std::string& levelPath) {
  Report("level_unlock", Info, {{"song_id", songId}, {"level_path", levelPath}});
}

// The cause is free text from the caller and is passed on unchanged, so each new wording becomes a
// new value in the data.
void ReportObtainSting(const std::string& resourceObtainCause, int resourceNumber) {
  Report("obtain_sting", Info, {{"resource_obtain_cause", resourceObtainCause}, {"resource_number", resourceNumber}});
}

// This and the other level-end and pause events are Verbose and carry the song id alone. They go
// out only for players whose level is Verbose.
void ReportLevelEndGoHome(int songId) { Report("level_end_go_home", Verbose, {{"song_id", songId}}); }

void ReportLevelEndRetry(int songId) { Report("level_end_retry", Verbose, {{"song_id", songId}}); }

void ReportClickLevelStopIcon(int songId) { Report("click_level_stop_icon", Verbose, {{"song_id", songId}}); }

void ReportClickLevelStopReturnLevel(int songId) {
  Report("click_level_stop_return_level", Verbose, {{"song_id", songId}});
}

void ReportClickLevelStopReturnHome(int songId) {
  Report("click_level_stop_return_home", Verbose, {{"song_id", songId}});
}

void ReportClickLevelStopRetry(int songId) { Report("click_level_stop_retry", Verbose, {{"song_id", songId}}); }

// The event name follows the click_main_song_list pattern of its neighbours, though the function's
// name is ordered differently.
void ReportPreviewMainSongList(int songId, const std::string& tabId, int listPosition) {
  Report("click_main_song_list_preview", Verbose, SongInTab(songId, tabId, listPosition));
}

void ReportClickMainSongListPlay(int songId, const std::string& tabId, int listPosition) {
  Report("click_main_song_list_play", Verbose, SongInTab(songId, tabId, listPosition));
}

void ReportClickMainSongListUnlock(int songId, const std::string& tabId, int listPosition) {
  Report("click_main_song_list_unlock", Verbose, SongInTab(songId, tabId, listPosition));
}

void ReportClickMainSongListFavourite(int songId, const std::string& tabId, int listPosition) {
  Report("click_main_song_list_favourite", Verbose, SongInTab(songId, tabId, listPosition));
}

void ReportClickMainSongListNoFavourite(int songId, const std::string& tabId, int listPosition) {
  Report("click_main_song_list_no_favourite", Verbose, SongInTab(songId, tabId, listPosition));
}

// The recommended list passes a fourth value, the related song, which SongInTab appends as
// related_song_id. Both ids are plain ints, so their order at the call matters.
void ReportClickRecSongListPreview(int songId, const std::string& tabId, int listPosition, int relatedSongId) {
  Report("click_rec_song_list_preview", Verbose, SongInTab(songId, tabId, listPosition, relatedSongId));
}

void ReportClickRecSongListPlay(int songId, const std::string& tabId, int listPosition, int relatedSongId) {
  Report("click_rec_song_list_play", Verbose, SongInTab(songId, tabId, listPosition, relatedSongId));
}

void ReportClickRecSongListUnlock(int songId, const std::string& tabId, int listPosition, int relatedSongId) {
  Report("click_rec_song_list_unlock", Verbose, SongInTab(songId, tabId, listPosition, relatedSongId));
}

void ReportClickRecSongListFavourite(int songId, const std::string& tabId, int listPosition, int relatedSongId) {
  Report("click_rec_song_list_favourite", Verbose, SongInTab(songId, tabId, listPosition, relatedSongId));
}

void ReportClickRecSongListNoFavourite(int songId, const std::string& tabId, int listPosition, int relatedSongId) {
  Report("click_rec_song_list_no_favourite", Verbose, SongInTab(songId, tabId, listPosition, relatedSongId));
}

void ReportLevelPreview(int songId, const std::string& levelPath) {
  Report("level_preview", Verbose, {{"song_id", songId}, {"level_path", levelPath}});
}

// One event serves both directions, with the flag telling which. The song list clicks above use a
// separate event for each instead.
void ReportLevelFavourite(int songId, const std::string& levelPath, bool isFavourite) {
  Report("level_favourite", Verbose, {{"song_id", songId}, {"level_path", levelPath}, {"is_favourite", isFavourite}});
}

void ReportClickTabID(const std::string& tabId, int tabPosition) {
  Report("click_tab_id", Verbose, {{"tab_id", tabId}, {"tab_position", tabPosition}});
}

// Analytics::ReportScroll calls this once per series of drags, with the duration cut to whole
// seconds: 11.8 seconds arrives as 11.
void ReportSlideSongList(const std::string& tabId, double duration, bool whetherReachBottom) {
  Report("slide_song_list", Verbose,
         {{"tab_id", tabId}, {"duration", duration}, {"whether_reach_bottom", whetherReachBottom}});
}

// Both lists are sent whole, as one value each. The songs are numbers here, while the unlock event
// below sends its song list as texts under the same property name.
void ReportSearchSong(const std::vector<int>& searchSongList, const std::vector<std::string>& searchTabList) {
  Report("search_song", Verbose, {{"search_song_list", searchSongList}, {"search_tab_list", searchTabList}});
}

// Written out instead of calling Report, because the two levels differ: event_level says Info (2),
// while Analytics filters the event as Verbose. A player at Info therefore does not send it.
void ReportSearchSongUnlock(int songId, const std::vector<std::string>& searchSongList, bool searchIsKeyWord) {
  Analytics::UpdatePublicProperties(Info);  // the dashboards know it under this level
  Analytics::Send(
      {"search_song_unlock",
       Verbose,
       {{"song_id", songId}, {"search_song_list", searchSongList}, {"search_is_key_word", searchIsKeyWord}}});
}

void ReportClickStoryStart(const std::string& storyLevelId) {
  Report("click_story_start", Verbose, {{"story_level_id", storyLevelId}});
}

void ReportClickSettingIcon() { Report("click_setting_icon", Verbose); }

// The one menu event here that takes the play time from its caller, so it goes through ReportAt
// and does not read the save.
void ReportShopShow(int playDay, int64_t playSeconds) { ReportAt(playDay, playSeconds, "shop_show", Verbose); }

void ReportDataShow() { Report("data_show", Verbose); }

void ReportSongBoxShow() { Report("song_box_show", Verbose); }

void ReportSongBoxBoxShow(const std::string& songBoxId) {
  Report("song_box_box_show", Verbose, {{"song_box_id", songBoxId}});
}

// Info, unlike the two box views above: at the Info level the draws are reported without the views
// that came before them.
void ReportSongBoxDrawSuccess(const std::string& songBoxId, int songId) {
  Report("song_box_draw_success", Info, {{"song_box_id", songBoxId}, {"song_id", songId}});
}

void ReportClickSlotmachineIcon(const std::string& slotmachineId) {
  Report("click_slotmachine_icon", Verbose, {{"slotmachine_id", slotmachineId}});
}

void ReportSlotmachineShow(const std::string& slotmachineId) {
  Report("slotmachine_show", Verbose, {{"slotmachine_id", slotmachineId}});
}

// The property names are not uniform: slot_machine_position has an underscore that slotmachine_id
// lacks. Both are part of the sent data and have to stay as they are.
void ReportSlotMachineDrawSuccess(int itemNum, const std::string& itemId, int slotMachinePosition,
                                  const std::string& slotmachineId) {
  Report("slotmachine_draw_success", Info,
         {{"item_num", itemNum},
          {"item_id", itemId},
          {"slot_machine_position", slotMachinePosition},
          {"slotmachine_id", slotmachineId}});
}

void ReportClickBP(const std::string& bpId) { Report("click_bp", Verbose, {{"bp_id", bpId}}); }

void ReportClickBPListItem(const std::string& itemId, int listPosition, int itemNum, bool whetherReceive,
                           const std::string& bpId) {
  Report("click_bp_list_item", Verbose,
         {{"item_id", itemId},
          {"list_position", listPosition},
          {"item_num", itemNum},
          {"whether_receive", whetherReceive},
          {"bp_id", bpId}});
}

// The values come from PassSong, whose first three parameters are all ints. A call with song, pass
// type and position in another order would still compile.
void ReportClickBPSongListUnlock(int songId, int bpType, int listPosition, const std::string& bpId) {
  Report("click_bp_song_list_unlock", Verbose, PassSong(songId, bpType, listPosition, bpId));
}

// The amount is expected already scaled to an int. A volume of 0.8 is passed as 80, and nothing
// here scales or limits it.
void ReportSettingVolumeMusic(int volumeMusicAmount) {
  Report("setting_volume_music", Verbose, {{"volume_music_amount", volumeMusicAmount}});
}

void ReportSettingVolumeSound(int volumeSoundAmount) {
  Report("setting_volume_sound", Verbose, {{"volume_sound_amount", volumeSoundAmount}});
}

void ReportSettingSensitivity(int sensitivityAmount) {
  Report("setting_sensitivity", Verbose, {{"sensitivity_amount", sensitivityAmount}});
}

// The int is signed and is sent as given, so an offset below zero keeps its sign.
void ReportSettingOffset(int offsetAmount) { Report("setting_offset", Verbose, {{"offset_amount", offsetAmount}}); }

// Event and property share one name, as in the other on-off settings below. The value is the
// setting as passed, sent as a bool.
void ReportSettingVibration(bool settingVibration) {
  Report("setting_vibration", Verbose, {{"setting_vibration", settingVibration}});
}

// Unlike the other settings, this one is text, so the caller chooses the wording that ends up in
// the data.
void ReportSettingGraphic(const std::string& settingGraphic) {
  Report("setting_graphic", Verbose, {{"setting_graphic", settingGraphic}});
}

void ReportSettingColor(bool settingColor) { Report("setting_color", Verbose, {{"setting_color", settingColor}}); }

void ReportSettingSting(bool settingSting) { Report("setting_sting", Verbose, {{"setting_sting", settingSting}}); }

}  // namespace marvolune::AnalyticsHelper
