/*
 * Measures play time and ad countdowns between a gain and a loss of focus, and passes the
 * application's events on as signals. AppBootstrap listens to the application and dispatches
 * AppTimeStampSignal, which AppContext binds to the command that does the measuring. The command's
 * two halves meet in the config model: a gain writes the start there, and a loss reads it, updates
 * the save model and dispatches the sync.
 */
#include "app/lifecycle/app_bootstrap.h"

#include "app/clock/time_tool.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/user_properties.h"

namespace marvolune {
namespace {

// Never negative, though the network may have set the clock back since.
TimeSpan Since(DateTime then) { return std::max(TimeTool::CurTime() - then, TimeSpan()); }

// A countdown that has run out reads -1.
void CountDown(int& secondsLeft, int passed) { secondsLeft = secondsLeft >= passed ? secondsLeft - passed : -1; }

// Play time and the ad countdowns run only while the game has the focus.
class AppTimeStampCommand : public Command {
 public:
  void Execute(bool hasFocus) { hasFocus ? Stamp() : Settle(); }

 private:
  void Stamp() {
    config->AppFocusTime = TimeTool::CurTime();
    // The same moment again, as milliseconds since the local 1970 date; Settle adds them back to
    // that date to get the start of the ad time.
    config->AdTimeStamp = (config->AppFocusTime - TimeTool::LocalTime1970_01_01()).WholeMilliseconds();
    AnalyticsHelper::ReportAppRestart(usr->PlayDay, TruncateToInt64(usr->PlaySeconds));
  }

  void Settle() {
    Log("Focus Time:{}CurTime Time:{}", config->AppFocusTime.ToString(), TimeTool::CurTime().ToString());
    const int64_t focusSeconds = Since(config->AppFocusTime).WholeSeconds();
    usr->PlaySeconds += focusSeconds;
    ReportUserPropertyHelper::UserPropertyAdd("total_play_time", focusSeconds, ReportLevel::Info);
    AnalyticsHelper::ReportAppEnd(usr->PlayDay, TruncateToInt64(usr->PlaySeconds), focusSeconds);

    const int adSeconds =
        RoundToInt(Since(TimeTool::LocalTime1970_01_01().AddMilliseconds(config->AdTimeStamp)).TotalSeconds());
    // A countdown of 30 reads 18 after 12 seconds, 0 after 30 and -1 after 31. One already at -1
    // stays there, since the seconds passed are never negative.
    CountDown(usr->AdCdTime, adSeconds);
    CountDown(usr->BeginnerNoAdTime, adSeconds);
    syncUsrData->Dispatch();
  }

  Inject<IConfigModel> config;
  Inject<IUsrDataModel> usr;
  Inject<SyncUsrDataSignal> syncUsrData;
};

class AppContext : public Context {
  void MapBindings() override {
    BindSharedSignals<ApplicationFocusSignal, ApplicationPauseSignal, ApplicationQuitSignal,
                      ApplicationToBackgroundSignal>();
    BindCommand<AppTimeStampSignal, AppTimeStampCommand>();
  }
  void Launch() override { contextView->KeepAcrossScenes(); }
};

}  // namespace

void AppBootstrap::OnAwake() {
  StartContext<AppContext>();
  // The launch counts as a start of focus, so a loss with no gain before it still has a time to
  // measure from.
  config->AppStartTime = config->AppFocusTime = TimeTool::CurTime();
  AnalyticsHelper::ReportAppColdStart(Time::Real(), usr->PlayDay, TruncateToInt64(usr->PlaySeconds),
                                      !usr->HasFirstColdStart);

  Application& application = Application::Get();
  Listen(application.focusChanged, &AppBootstrap::OnFocus);
  Listen(application.pauseChanged, &AppBootstrap::OnPause);
  Listen(application.quitting, &AppBootstrap::OnQuit);
}

// Here and on quitting, a listener that fails must not cost the save.
void AppBootstrap::OnFocus(bool hasFocus) {
  Contain([&] { focusChanged->Dispatch(hasFocus); });
  // On a loss of focus this leads to Settle, whose last step is the sync of the save.
  timeStamp->Dispatch(hasFocus);
  SetBackground(!hasFocus);
}

void AppBootstrap::OnPause(bool paused) {
  pauseChanged->Dispatch(paused);
  SetBackground(paused);
}

void AppBootstrap::OnQuit() {
  Contain([&] { quitting->Dispatch(); });
  syncUsrData->Dispatch();
}

void AppBootstrap::SetBackground(bool inBackground) {
  // Losing the focus and then pausing both pass true, but only the first changes the flag, so
  // listeners hear of the background once.
  if (std::exchange(_inBackground, inBackground) != inBackground) toBackground->Dispatch(inBackground);
}

}  // namespace marvolune
