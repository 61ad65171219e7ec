#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "kit/prelude.h"

namespace marvolune {

// A group of background objects that leapfrog ahead of the runner.
struct SceneObjEntry {
  std::string tag;
  std::string desc;
  float moveInterval = 0;  // metres along the track
  FIELDS(tag, desc, moveInterval)
};

// One scene in which a run can take place.
struct SceneEntry {
  struct Ambient {
    bool cubeAmbient = false, jiucaiAmbient = false, stingAmbient = false;
    FIELDS(cubeAmbient, jiucaiAmbient, stingAmbient)
  };

  std::string id;
  std::string parkourId;  // the folder of its track objects
  std::string name;
  std::vector<SceneObjEntry> sceneObj;
  std::string skyBox;  // below "Theme/SkyBox/"; empty keeps the scene's own sky
  bool fogDisable = false;
  bool laserDisable = false;
  std::vector<float> sbCameraRotationIdle;  // Euler degrees of the sky camera; fewer than three leave it alone
  std::vector<float> sbCameraRotationRun;
  Ambient ambient;
  std::vector<std::string> additionalAbs;
  FIELDS(id, parkourId, name, sceneObj, skyBox, fogDisable, laserDisable, sbCameraRotationIdle, sbCameraRotationRun,
         ambient, additionalAbs)
};

// theme.json.
struct ThemeConfigModel {
  // The scenes that the player can choose from; the first is the default.
  const std::vector<int>& CurSceneSwitchList() const;

  std::string version;
  std::vector<int> sceneSwitchListAndroid;
  std::vector<int> sceneSwitchListIOS;
  std::vector<SceneEntry> scene;
  FIELDS(version, sceneSwitchListAndroid, sceneSwitchListIOS, scene)
};

class IThemeModel {
 public:
  virtual ~IThemeModel() = default;

  // An empty text changes nothing. Throws if the text offers no scene, or has two of one id.
  virtual void Init(const std::string& themeConfig) = 0;

  std::string Version;
  ThemeConfigModel themeConfigModel;
  std::vector<SceneEntry> SceneEntries;
  OrderedMap<std::string, SceneEntry> SceneEntriesDic;
};

class ThemeModel : public IThemeModel {
 public:
  void Init(const std::string& themeConfig) override;
};

}  // namespace marvolune
