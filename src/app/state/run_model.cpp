#include "app/state/run_model.h"

#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/level.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

constexpr char kThemeKey[] = "PlayerPrefsKey/ThemeKey";
constexpr char kWatchedAdsKey[] = "PlayerPrefsKey/watchAdDicKey";

// The plain look; as the player's choice, it gives way to the song's own.
constexpr int kPlainScene = -1;
// A song with this look keeps it whatever was chosen.
constexpr int kForcedScene = -3;

}  // namespace

void RunModel::SetLevelEntry(std::shared_ptr<Level> entry) {
  _levelEntry = std::move(entry);
  const int chosen = SelectScene();
  const bool songDecides =
      _levelEntry && (_levelEntry->useFixScene || chosen == kPlainScene || _levelEntry->scene == kForcedScene);
  _runScene = std::to_string(songDecides ? _levelEntry->scene : chosen);
}

std::string RunModel::RunScene() {
  if (PreScene == GameScene::Story) {
    Log("storyScene");
    _runScene = std::to_string(kPlainScene);
  }
  return _runScene;
}

std::string RunModel::ParkourType() { return PlatformSetting::HideOs() + "/scene_" + RunScene(); }

int RunModel::SelectScene() {
  const std::optional<int> chosen = ParseInt(PlayerPrefs().GetString(kThemeKey));
  if (!chosen) return GameSetting::Get().defuatScene;
  _runScene = std::to_string(*chosen);
  return *chosen;
}

void RunModel::SetSelectScene(int scene) { PlayerPrefs().SetString(kThemeKey, std::to_string(scene)); }

int RunModel::GetAdSongTime(int levelId) { return ReadWatchedAdDic().Get(levelId); }

void RunModel::AddAdSongTime(int levelId) {
  ++ReadWatchedAdDic()[levelId];
  SavaWatchedAdDic();
}

void RunModel::RemovWatchAdKey(int levelId) {
  if (ReadWatchedAdDic().erase(levelId)) SavaWatchedAdDic();
}

void RunModel::RemoveAllWatchAdKey() {
  _watchedAdDic.emplace();
  SavaWatchedAdDic();
}

std::vector<int> RunModel::GetWatchAdList() {
  std::vector<int> levels;
  for (const auto& [levelId, count] : ReadWatchedAdDic()) levels.push_back(levelId);
  return levels;
}

RunModel::WatchAdDictionary& RunModel::ReadWatchedAdDic() {
  if (!_watchedAdDic) {
    _watchedAdDic = TryFromJson<WatchAdDictionary>(PlayerPrefs().GetString(kWatchedAdsKey)).value_or(WatchAdDictionary());
  }
  return *_watchedAdDic;
}

void RunModel::SavaWatchedAdDic() { PlayerPrefs().SetString(kWatchedAdsKey, ToJson(*_watchedAdDic)); }

}  // namespace marvolune
