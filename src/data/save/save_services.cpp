#include "data/save/save_services.h"

#include "app/state/debug_mode.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "services/analytics/remote_config_helper.h"
#include "services/analytics/user_properties.h"

namespace marvolune {

std::optional<UsrData> SaveStore::Load() {
  std::string text = PlayerPrefs().GetString(IUsrDataModel::Key);
  std::optional<UsrData> record = TryFromJson<UsrData>(text);
  if (!record) {
    _damagedText = std::move(text);
    KeepDamagedTextAside();
  }
  return record;
}

bool SaveStore::Store(const UsrData& record) {
  return KeepDamagedTextAside() && PlayerPrefs().SetString(IUsrDataModel::Key, ToJson(record));
}

bool SaveStore::KeepDamagedTextAside() {
  if (_damagedText.empty()) return true;
  const auto file = platform::PathAside(GetService<platform::Profile>().folder / "save.json");
  if (!platform::WriteFile(file, _damagedText)) return false;
  LogError("The save is unreadable; it is kept as {}", file.string());
  _damagedText.clear();
  return true;
}

void InjectUsrDataService::InjectUsrData() {
  std::optional<UsrData> record = store->Load();
  if (!record) {
    record = UsrData();
    error->Dispatch();
  } else if (!record->IsReportLevelSet) {
    // The save is older than report levels; such players report nothing.
    record->IsReportLevelSet = true;
    record->reportLevel = ReportLevel::None;
    record->ReportLevelUserProperty = Analytics::NoneReportLevelUserProperty;
  }
  usr->Mapping(std::move(*record));
  SettleReportLevel();
  RemoteConfigHelper::SetABTestCallBack(Bind(&InjectUsrDataService::LoadUnlockADCountABTestCallBack));
  success->Dispatch();
  complete->Dispatch();
}

// A player's level is decided once, and then comes from the save.
void InjectUsrDataService::SettleReportLevel() {
  if (usr->IsReportLevelSet) {
    LoadReportConfigCallback(usr->reportLevel, usr->ReportLevelUserProperty);
  } else if (DebugMode::IsOn()) {
    LoadReportConfigCallback(ReportLevel::Verbose, Analytics::VerboseReportLevelUserProperty);
  } else {
    RemoteConfigHelper::LoadReportConfigForNewUser(Bind(&InjectUsrDataService::LoadReportConfigCallback));
  }
}

void InjectUsrDataService::LoadReportConfigCallback(ReportLevel level, const std::string& userProperty) {
  usr->reportLevel = level;
  usr->ReportLevelUserProperty = userProperty;
  usr->IsReportLevelSet = true;
  Analytics::InitReportLevel(level, userProperty);
  ReportUserPropertyHelper::UserPropertySetOnce("user_report_level", userProperty);
}

// A player stays in the first group given, and only a beginner takes part in the test.
void InjectUsrDataService::LoadUnlockADCountABTestCallBack(const std::string& unlockType) {
  std::string& group = usr->UnlockADCountABTest;
  if (!group.empty()) return LogWarning("qwv the unlock test group is already set");
  if (usr->PassBeginnerGuide) {
    group = "default";
    LogWarning("qwv past the first song: the unlock test group is the default");
  } else {
    group = unlockType;
    LogWarning("qwv unlock test group: {}", unlockType);
  }
  ReportUserPropertyHelper::UserPropertySetOnce("unlock_ad_count_abtest", group);
}

SaveTogether::SaveTogether(ISyncUsrDataService& service) : _service(service) {
  if (_service._holds++ == 0) PlayerPrefs().BeginTogether();
}

SaveTogether::~SaveTogether() {
  if (--_service._holds > 0) return;
  if (!std::exchange(_service._pending, false)) {
    PlayerPrefs().EndTogether();
    return;
  }
  _service._endsTogether = true;
  _service.AsyncUsrData();
}

void SyncUsrDataService::AsyncUsrData() {
  if (_holds > 0) {
    _pending = true;
    return;
  }
  bool stored = store->Store(usr->Clone());
  if (std::exchange(_endsTogether, false)) stored = PlayerPrefs().EndTogether() && stored;
  if (stored) {
    _retry.Stop();
    _telling.Stop();  // stored after all, before the player could be told
    success->Dispatch();
  } else {
    if (!_retry.Running()) _retry = StartRoutine(RetryUntilStored());
    if (!_told && !_telling.Running()) _telling = StartRoutine(TellThatProgressIsNotSaved());
    error->Dispatch();
  }
  complete->Dispatch();
}

// A store that succeeds stops this routine.
Routine SyncUsrDataService::RetryUntilStored() {
  while (true) {
    co_await RealSeconds(kRetrySeconds);
    AsyncUsrData();
  }
}

// A hint, not a toast: the trouble lasts, so it waits for the player's OK. It needs a screen that takes popups, which
// the splash is not, and a scene on its way would take it along.
Routine SyncUsrDataService::TellThatProgressIsNotSaved() {
  while (!runModel->PopCanvas || runModel->IsLoadingScene) co_await NextFrame();
  _told = true;
  popSignal->Open(HintPopView::kPath, runModel->PopCanvas, HintExtraDataModel{.Content = "Save/NotSaved"});
}

}  // namespace marvolune
