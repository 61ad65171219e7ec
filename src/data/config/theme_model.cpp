/*
 * Reads the theme configuration into the model, takes the game's default scene from it and indexes
 * the scenes by id.
 */
#include "data/config/theme_model.h"

#include "app/state/settings.h"

namespace marvolune {

const std::vector<int>& ThemeConfigModel::CurSceneSwitchList() const {
  return PlatformSetting::IsHideIOS() ? sceneSwitchListIOS : sceneSwitchListAndroid;
}

void ThemeModel::Init(const std::string& themeConfig) {
  if (themeConfig.empty()) return;
  themeConfigModel = FromJson<ThemeConfigModel>(themeConfig);
  // Must come before front() below, which is undefined on an empty list.
  if (themeConfigModel.CurSceneSwitchList().empty()) throw std::runtime_error("The themes offer no scene to choose");
  GameSetting::Get().defuatScene = themeConfigModel.CurSceneSwitchList().front();
  Version = themeConfigModel.version;
  SceneEntries = themeConfigModel.scene;
  SceneEntriesDic.clear();
  for (const SceneEntry& entry : SceneEntries) {
    // Add refuses an id already present, so a repeated scene ends the load here.
    if (!SceneEntriesDic.Add(entry.id, entry)) throw std::runtime_error("The themes have two scenes " + entry.id);
  }
}

}  // namespace marvolune
