/*
 * Turns the days since the last recorded date into whole VIP periods, then brings the user
 * property, the saved count and the date up to date before the save is asked for.
 */
#include "services/analytics/vip_times.h"

#include "app/clock/time_tool.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/inject/inject.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/user_properties.h"

namespace marvolune::AnalyticsHelper {
namespace {

using enum ReportLevel;

constexpr int kTrialDays = 3, kVipPeriodDays = 7;

}  // namespace

void AddVipTimes(bool lastState, bool curState) {
  const Inject<IUsrDataModel> usr;
  const DateTime now = TimeTool::CurTime();
  // A player who has just become VIP counts one period at once.
  int periods = curState ? 1 : 0;
  if (lastState && curState) {
    // The trial is the first period, and is shorter than the paid ones.
    const int days = (now - usr->LastRecordVIPDateTime.Local()).Days();
    const bool inTrial = usr->RecordVIPCount < 2;
    // Whole division: in the trial 2 days give 6 / 7 = 0 and 3 days give 7 / 7 = 1; after it, 6
    // days give 0 and 7 give 1.
    periods = (inTrial ? days - kTrialDays + kVipPeriodDays : days) / kVipPeriodDays;
    if (!inTrial && periods > 0) ReportVIPPaySuccess();
  }
  if (periods > 0) {
    ReportUserPropertyHelper::UserPropertyAdd("VIP_times", periods, Basic);
    usr->RecordVIPCount += periods;
  }
  // A lapse adds no period but still moves the date.
  if (periods > 0 || lastState != curState) usr->LastRecordVIPDateTime = now;
  usr->LastVIPState = curState;
  Inject<SyncUsrDataSignal>()->Dispatch();
}

}  // namespace marvolune::AnalyticsHelper
