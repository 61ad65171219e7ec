#include "data/save/save_services.h"

#include "app/state/debug_mode.h"
#include "app/util/player_prefs.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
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
  if (!group.empty()) return LogWarning("已经设置过关卡解锁ABTest");
  if (usr->PassBeginnerGuide) {
    group = "default";
    LogWarning("通过新手关的用于使用默认");
  } else {
    group = unlockType;
    LogWarning("使用Abtest：{}", unlockType);
  }
  ReportUserPropertyHelper::UserPropertySetOnce("unlock_ad_count_abtest", group);
}

void SyncUsrDataService::AsyncUsrData() {
  if (store->Store(usr->Clone())) {
    _retry.Stop();
    success->Dispatch();
  } else {
    if (!_retry.Running()) _retry = StartRoutine(RetryUntilStored());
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

}  // namespace marvolune
