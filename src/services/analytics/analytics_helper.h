/*
 * Declares one plain function for each event, so that callers pass typed values and never spell
 * event or property names themselves. A call updates the public properties and hands the event to
 * Analytics, which sends, holds or drops it, and no function here returns whether it went out.
 * Functions with playDay and playSeconds use the values they are given, while the others read them
 * from the save, which must be bound once the reporter exists. Calls made before there is a
 * reporter have no effect.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every event that the game reports. Durations are in seconds.
namespace marvolune::AnalyticsHelper {

// The app, loading and guidance. Those that take the play time may come before the save is at hand.
void ReportAppColdStart(double duration, int playDay, int64_t playSeconds, bool isFirstOpen);
// Takes the duration first and the play values last, unlike the three start events below, where
// the play values lead.
void ReportAppLoadFinish(double duration, bool whetherUseLocal, int playDay, int64_t playSeconds);
void ReportAppStart(int playDay, int64_t playSeconds, bool isDailyFirstOpen);
void ReportAppFirstStart(int playDay, int64_t playSeconds);
void ReportAppRestart(int playDay, int64_t playSeconds);
// The two int64 values are easily swapped: playSeconds is the play time attached to the event,
// sessionDuration the length of the session that ends.
void ReportAppEnd(int playDay, int64_t playSeconds, int64_t sessionDuration);
// Needs the bound save, as the play time is not a parameter. The same goes for the functions after
// it that do not take one.
void ReportLevelLoadFinish(double duration, int songId, int retryTimes);
void ReportLevelLoadFail(double duration, int songId, int retryTimes);
void ReportPreviewLoadFinish(double duration, int songId);
void ReportGuidanceTrigger(const std::string& guidanceStep);
// Takes the play time itself, unlike the guidance trigger above, so it can be reported without
// reading the save.
void ReportGuidancePrefChoice(int playDay, int64_t playSeconds, const std::vector<std::string>& songTag);

// Purchases.
void ReportClickIAP(const std::string& iapId);
// Goes out even while the player's level is still unknown. The price is an int and is sent without
// any conversion.
void ReportIAPBuySuccess(const std::string& iapId, const std::string& transactionId, int price,
                         const std::string& currentType);
void ReportVipBuySuccess(bool whetherBoughtVip, const std::string& transactionId);
void ReportVipShow(bool whetherBoughtVip);
void ReportVIPPaySuccess();

// Ads. A player who has had them removed reports none of these.
void ReportAdRewardBtnClick(const std::string& adRewardId, bool isAdReady);
// Reported at a lower level than the button click, so the data can hold a reward without its
// click.
void ReportAdRewardSuccess(const std::string& adRewardId);
// Writes a log line besides the event, but only when the ad check lets the event through.
void ReportADInterTriggerSuccess();
void ReportADInterTriggerFailed();

// The run. Progress goes from 0 to 1; `songKey` is a sideways position.
void ReportLevelBegin(int songId, const std::string& weaponId, const std::string& headdecId, const std::string& themeId,
                      const std::string& levelPath);
// Has two pairs of neighbouring flags and four doubles in a row, so a swapped argument would go
// unnoticed by the compiler. Check a call against this order, name by name.
void ReportLevelOver(int songId, bool isNoviceLevel, int levelPlayTimes, const std::string& levelPath, int levelScore,
                     int reviveTimes, bool whetherPass, bool whetherFc, double duration, double levelProgress,
                     double cubeProp, double useStingNums, bool havePassed, bool haveFc);
void ReportHitSting(double songBeat, double songKey, bool whetherDie, int songId, double levelProgress);
void ReportLevelRevive(double songBeat, double songKey, int songId, int reviveTimes, double levelProgress);
// Callers have to use this spelling. The event itself is sent as level_no_revive.
void ReportLevelNoRevie(double songBeat, double songKey, int songId, int reviveTimes, double levelProgress);
void ReportLevelUnlock(int songId, const std::string& levelPath);
void ReportObtainSting(const std::string& resourceObtainCause, int resourceNumber);
void ReportLevelEndGoHome(int songId);
void ReportLevelEndRetry(int songId);
void ReportClickLevelStopIcon(int songId);
void ReportClickLevelStopReturnLevel(int songId);
void ReportClickLevelStopReturnHome(int songId);
void ReportClickLevelStopRetry(int songId);

// Song lists, search and story.
void ReportPreviewMainSongList(int songId, const std::string& tabId, int listPosition);
void ReportClickMainSongListPlay(int songId, const std::string& tabId, int listPosition);
void ReportClickMainSongListUnlock(int songId, const std::string& tabId, int listPosition);
void ReportClickMainSongListFavourite(int songId, const std::string& tabId, int listPosition);
void ReportClickMainSongListNoFavourite(int songId, const std::string& tabId, int listPosition);
// From here on the recommended lists need a related song as well. It is always sent, even when the
// caller passes 0.
void ReportClickRecSongListPreview(int songId, const std::string& tabId, int listPosition, int relatedSongId);
void ReportClickRecSongListPlay(int songId, const std::string& tabId, int listPosition, int relatedSongId);
void ReportClickRecSongListUnlock(int songId, const std::string& tabId, int listPosition, int relatedSongId);
void ReportClickRecSongListFavourite(int songId, const std::string& tabId, int listPosition, int relatedSongId);
void ReportClickRecSongListNoFavourite(int songId, const std::string& tabId, int listPosition, int relatedSongId);
void ReportLevelPreview(int songId, const std::string& levelPath);
void ReportLevelFavourite(int songId, const std::string& levelPath, bool isFavourite);
void ReportClickTabID(const std::string& tabId, int tabPosition);
// Called by Analytics when a series of drags has paused long enough. Calling it on every drag
// would report each one separately.
void ReportSlideSongList(const std::string& tabId, double duration, bool whetherReachBottom);
void ReportSearchSong(const std::vector<int>& searchSongList, const std::vector<std::string>& searchTabList);
// The song list is text here, while ReportSearchSong takes numbers, so one list cannot serve both
// calls.
void ReportSearchSongUnlock(int songId, const std::vector<std::string>& searchSongList, bool searchIsKeyWord);
void ReportClickStoryStart(const std::string& storyLevelId);

// The menu, the store and the draws.
void ReportClickSettingIcon();
// Unlike the other views in this group it needs the play day and play seconds from the caller.
void ReportShopShow(int playDay, int64_t playSeconds);
void ReportDataShow();
void ReportSongBoxShow();
void ReportSongBoxBoxShow(const std::string& songBoxId);
void ReportSongBoxDrawSuccess(const std::string& songBoxId, int songId);
void ReportClickSlotmachineIcon(const std::string& slotmachineId);
void ReportSlotmachineShow(const std::string& slotmachineId);
// The count comes before the item id, the reverse of the order in ReportClickBPListItem.
void ReportSlotMachineDrawSuccess(int itemNum, const std::string& itemId, int slotMachinePosition,
                                  const std::string& slotmachineId);

// The battle pass. `bpType` is 0 for the free tier and 1 for the paid one.
void ReportClickBP(const std::string& bpId);
void ReportClickBPListItem(const std::string& itemId, int listPosition, int itemNum, bool whetherReceive,
                           const std::string& bpId);
// The pass type stands between song id and list position, all three ints.
void ReportClickBPSongListUnlock(int songId, int bpType, int listPosition, const std::string& bpId);

// Settings. An amount is the setting times 100.
void ReportSettingVolumeMusic(int volumeMusicAmount);
// A volume of 0.75 is passed as 75; the function does no scaling itself.
void ReportSettingVolumeSound(int volumeSoundAmount);
void ReportSettingSensitivity(int sensitivityAmount);
void ReportSettingOffset(int offsetAmount);
void ReportSettingVibration(bool settingVibration);
// Takes a text, not a scaled amount.
void ReportSettingGraphic(const std::string& settingGraphic);
void ReportSettingColor(bool settingColor);
void ReportSettingSting(bool settingSting);

}  // namespace marvolune::AnalyticsHelper
