/*
 * Runs the launch steps on the save in a fixed order and then dispatches the sync signal, so that
 * the sync sees the finished state. The daily reset comes first because the later steps build on
 * it: the launch report sends the new `PlayDay`, and the launch count raises a `TodayLaunchCount`
 * that was just cleared. Both the reset and the weekly check can be forced by one debug key.
 */
#include "data/save/check_usr_data_command.h"

#include "app/clock/time_tool.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/prefs_keys.h"
#include "data/save/calendar.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/user_properties.h"

namespace marvolune {
namespace {

// Pointers to members, so that one loop can clear them all. A new daily counter has to be listed
// here to be reset.
constexpr std::array kDailyCounters{
    &UsrData::CoinRewardCountDaily,
    &UsrData::DiamondRewardCountDaily,
    &UsrData::PowerRewardCountDaily,
    &UsrData::PlayInterAdCountDaily,
    &UsrData::ShowNoAdPopCount,
    &UsrData::TodayLaunchCount,
    &UsrData::BpLevelRefreshedTimes,
    &UsrData::DailyGetExp,
    &UsrData::DailyAdd300CoinTimes,
    &UsrData::DailyStoreAdsDiamondTimes,
    &UsrData::DailyGameOverAdsDiamondTimes,
    &UsrData::DailyGameOverDiamondTimes,
    &UsrData::DailyCoinGetCSTimes,
    &UsrData::DailyAdsGetCSTimes,
    &UsrData::DailyAdGetBpExpTimes,
    &UsrData::DailyCoinGetSlotGiftTimes,
    &UsrData::CurBeginnerPopTimes,
    &UsrData::TipCostDiamondTimer,
};

// Saves older than the count of cubes met get it from their hit rate.
void EstimatePassedCubes(UsrData& save) {
  // A count that is already there is kept, and a zero rate would divide by zero. With 40 and 10
  // cut and a rate of 0.5, the estimate is 100.
  if (save.PassedCubeNums != 0 || save.AveHitRate == 0) return;
  const auto cut = static_cast<float>(static_cast<double>(save.CutCubeNums) + save.CutJiuCaiNums);
  save.PassedCubeNums = TruncateToInt64(cut / save.AveHitRate);
}

}  // namespace

void CheckUsrDataCommand::Execute() {
  Log("qwv  Start Check {:.3f}", Time::Real());
  const bool forced = PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::ClearDaily);
  const bool isNewDay = forced || IsNewDay(usr->LastClearDate, TimeTool::CurTime(), TimeTool::DeviceTime().Date());
  if (isNewDay) ResetDay();
  CheckWeek(forced);
  EstimatePassedCubes(*usr);
  ReportLaunch(isNewDay);
  CountLaunch();
  // Computed afresh at each launch, not just on a new day, so it follows the configured season
  // start.
  usr->BpLevelIdx = PassSongSetAt(TimeTool::CurTime(), config->bpLevelModel.startTime);
  syncUsrData->Dispatch();
  Log("qwv  End Check {:.3f}", Time::Real());
}

void CheckUsrDataCommand::ResetDay() {
  UsrData& save = *usr;
  save.ClearDataDaily = true;
  save.LastClearDate = TimeTool::CurTime();
  save.IsFirstStart = false;
  for (const auto counter : kDailyCounters) save.*counter = 0;
  save.UsrDailyRecvDictionary.clear();
  save.UsrDailyAdRecommendDictionary.clear();
  save.BpLevel.clear();
  save.BpDisplayedLevel.clear();
  save.UsrBpLevelDailyTotalExpDic.clear();
  for (auto& [id, notice] : save.NoticePopDic) {
    // Notices of other types keep `notPop` from day to day.
    if (notice.type == 0 || notice.type == 1) notice.notPop = false;
  }
  save.PlayDay = AddSaturated(save.PlayDay, 1);
  ReportUserPropertyHelper::UserPropertyAdd("total_play_days", 1, ReportLevel::Basic);
}

void CheckUsrDataCommand::CheckWeek(bool forced) {
  const int week = ShareWeekAt(TimeTool::CurTime());
  Log("qwv curweek={} lastweek={}", week, usr->LastWeekNum);
  // A week that is equal or lower changes nothing, so a clock set back doesn't reopen the sharing
  // rewards. Unless forced, only a higher week number does.
  if (!forced && week <= usr->LastWeekNum) return;
  usr->LastWeekNum = week;
  PlayerPrefs().SetInt(PlayerPrefsKey::IsWeekShareReward_Data, 0);
  PlayerPrefs().SetInt(PlayerPrefsKey::IsWeekShareReward_GameOver, 0);
}

void CheckUsrDataCommand::ReportLaunch(bool isDailyFirstOpen) {
  const int64_t playSeconds = TruncateToInt64(usr->PlaySeconds);
  AnalyticsHelper::ReportAppStart(usr->PlayDay, playSeconds, isDailyFirstOpen);
  // `exchange` sets the flag and gives its old value, so the first start is reported once for each
  // save.
  if (!std::exchange(usr->HasFirstColdStart, true)) AnalyticsHelper::ReportAppFirstStart(usr->PlayDay, playSeconds);
}

void CheckUsrDataCommand::CountLaunch() {
  const DateTime now = TimeTool::CurTime();
  // Must be taken before `LastLaunchDate` is overwritten below, or the span would be zero.
  session->LaunchDeltaTimeSpan = now - usr->LastLaunchDate.Local();
  // Tested before the count is raised, so this holds only on the first counted launch.
  if (usr->LaunchCount == 0) {
    ReportUserPropertyHelper::UserPropertySetOnce("first_open_time", ReportDate(now));
    usr->InstallDate = now;
  }
  // Separate from the first-launch block, so an older save that lacks this stamp or an id gets it
  // now, and one that has them keeps them.
  if (usr->BpVersionInstallDateTime.IsZero()) usr->BpVersionInstallDateTime = now;
  if (usr->UsrId.empty()) usr->UsrId = Engine::Get<Random>().Guid();
  usr->LaunchCount = AddSaturated(usr->LaunchCount, 1);
  usr->TodayLaunchCount = AddSaturated(usr->TodayLaunchCount, 1);
  usr->LastLaunchDate = now;
}

}  // namespace marvolune
