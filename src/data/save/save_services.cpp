#include "data/save/save_services.h"

#include "app/util/player_prefs.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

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
    record->ReportLevelUserProperty = "0";
  }
  usr->Mapping(std::move(*record));
  success->Dispatch();
  complete->Dispatch();
}

void SyncUsrDataService::AsyncUsrData() {
  if (store->Store(usr->Clone())) {
    success->Dispatch();
  } else {
    error->Dispatch();
  }
  complete->Dispatch();
}

}  // namespace marvolune
