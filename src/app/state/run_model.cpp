/*
 * Settles the scene look of a run from the song, the player's stored choice and the story, and
 * counts watched ads per song. The look lives in `_runScene`, which several methods overwrite, so
 * the last call wins. The ad counts are read from the preferences once, then changed in memory and
 * written back whole.
 */
#include "app/state/run_model.h"

#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level.h"
#include "data/config/prefs_keys.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

std::string TextOf(Theme theme) { return std::to_string(static_cast<int>(theme)); }

}  // namespace

void RunModel::SetLevelEntry(std::shared_ptr<Level> entry) {
  _levelEntry = std::move(entry);
  // `SelectScene` may itself write `_runScene`, so it must run before the final assignment below.
  const auto chosen = static_cast<Theme>(SelectScene());
  const bool songDecides =
      _levelEntry && (_levelEntry->useFixScene || chosen == Theme::Normal || _levelEntry->scene == Theme::BadApple);
  _runScene = TextOf(songDecides ? _levelEntry->scene : chosen);
}

std::string RunModel::RunScene() {
  // Coming from the story overrides the look and stores the override, so later calls keep it.
  if (PreScene == GameScene::Story) {
    Log("storyScene");
    _runScene = TextOf(Theme::Normal);
  }
  return _runScene;
}

std::string RunModel::ParkourType() { return PlatformSetting::HideOs() + "/scene_" + RunScene(); }

int RunModel::SelectScene() {
  const std::optional<int> chosen = ParseInt(PlayerPrefs().GetString(PlayerPrefsKey::Theme));
  // With no stored number the default is returned, but `_runScene` stays as it was.
  if (!chosen) return GameSetting::Get().defuatScene;
  _runScene = std::to_string(*chosen);
  return *chosen;
}

void RunModel::SetSelectScene(int scene) { PlayerPrefs().SetString(PlayerPrefsKey::Theme, std::to_string(scene)); }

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

RunModel::WatchAdDictionary& RunModel::ReadWatchedAdDic() {
  if (!_watchedAdDic) {
    // Missing or unreadable text becomes an empty map.
    _watchedAdDic = TryFromJson<WatchAdDictionary>(PlayerPrefs().GetString(PlayerPrefsKey::WatchAdDic))
                        .value_or(WatchAdDictionary());
  }
  return *_watchedAdDic;
}

// Dereferences the map, so callers must have loaded or emplaced it first.
void RunModel::SavaWatchedAdDic() { PlayerPrefs().SetString(PlayerPrefsKey::WatchAdDic, ToJson(*_watchedAdDic)); }

}  // namespace marvolune
