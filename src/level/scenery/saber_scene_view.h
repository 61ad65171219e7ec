#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/view.h"
#include "engine/render/material.h"
#include "kit/prelude.h"
#include "level/beat_model.h"
#include "level/game_state.h"
#include "level/scenery/rhythm_thing.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace marvolune {

class IRunModel;
enum class RenderQuality;
class IThemeModel;
class IUsrDataModel;
class SaberSceneMediator;
struct SceneEntry;
struct EndEntitySignal;
struct GameStateUpdateSignal;
struct InitParticalColorSignal;
struct InjectAmbientSignal;
struct MusicAudioSoruceSignal;
struct PlayerEndEntitySignal;
struct PlayerMoveSignal;
struct SceneLoadCompleteSignal;
struct SkyCamPhysicalSignal;
struct UpdateRenderQualitySignal;
struct UpdateRhythmBarSignal;

// A soft shaft of coloured air. Its colour shows once it is told that it changed, as a beam of light would.
class FogBeam : public Component {
 public:
  void UpdateAfterPropertyChange();
  void CopyFrom(const FogBeam& source, const CopyMap&) { color = source.color; }

  Color color = kWhite;
};

// One of the fog pieces that leapfrog ahead: the runner must pass its "FogOver" before it moves on.
struct FogItem {
  Ref<Object> FogObj;
  Ref<Object> overTF;
};

// The parts of the lasers' piece, bound once a scene is found to hold one: the lights along both edges of the
// track, and the beams far ahead that the level's lighting switches one by one.
class SceneLaserParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Track Laser") Ref<Object> trackLaser;
  BIND_VIEWS("FixedLaser/FixedLaser1", "FixedLaser/FixedLaser2", "FixedLaser/FixedLaser3", "FixedLaser/FixedLaser4",
             "FixedLaser/FixedLaser5", "FixedLaser/FixedLaser6", "FixedLaser/FixedLaser7")
  std::vector<Ref<Object>> fixed;
};

// The scenery around the track: what leapfrogs ahead of the runner, the lasers, the sky, the stage ahead and the
// level's lighting.
class SaberSceneView : public View {
 public:
  static constexpr int FixedLaserCount = 7;
  static constexpr float kDefaultShowOffset = 40;  // units that the runner passes an object by before it moves on
  static constexpr float kSpecialShowOffset = 170;

  void InitBackgroundQueue(const SceneEntry& entry, bool specialScene);
  // Fog pieces from the high quality up, and the drifting motes at the ultra quality.
  void UpdateRenderQuality(RenderQuality quality);
  void CheckBackground(Vec3 position);
  void CloseFog();
  void SetAmbient(const AmbientSlots& ambient);
  void SetAmbientForOtherScene(const AmbientSlots& ambient);
  void SetSkyRotation(const std::vector<float>& euler);
  void SetPhysicalCamera(float value);
  void ToggleEffectLayer();

  std::map<std::string, std::pair<float, std::deque<Ref<Object>>>> _sceneObjDic;
  std::deque<FogItem> fogItemQueue;
  std::vector<Ref<Object>> _backgroundFogObjects;
  std::vector<Ref<FogBeam>> _volumetricFogArr;
  float _sceneFogLength = 0;
  bool _fogDisable = false, _laserDisable = false;
  std::vector<MaterialPtr> _ambientMatArr, _otherMatArr;
  Ref<Object> _laser;
  std::optional<SceneLaserParts> _laserParts;  // made afresh for each scene that holds the lasers
  Ref<Camera> _skyBoxCamera;
  MaterialPtr _skyBox;
  RhythmThing rhythm;
  Ref<AudioSource> parkourAudioSource;
  float sceneObjShowOffset = kDefaultShowOffset;
  std::array<Color, 9> colorAche{};
  Ref<SaberSceneMediator> mediator;

 private:
  void SetEmission(int material, const AmbientSlots& ambient, int index);
  void SetColor(int material, const AmbientSlots& ambient, int index);
  void CheckLaserSwitch(const AmbientSlots& ambient);
  // Writes only what changed since the last time.
  bool Cache(int index, Color color);
};

class SaberSceneMediator : public Mediator<SaberSceneView> {
 public:
  // The entry of the run's scene; an unknown key gets that of "-1".
  const SceneEntry& Entry() const;

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  void InjectAmbientToScene(const AmbientModel& ambient);
  void UpdateRenderQuality();
  void GameStateUpdate(GameState state);
  bool IsSpecialScene() const;

  Inject<PlayerMoveSignal> playerMoveSignal;
  Inject<InjectAmbientSignal> injectAmbientSignal;
  Inject<IRunBeatAmbientModel> runBeatAmbientModel;
  Inject<IRunModel> runModel;
  Inject<PlayerEndEntitySignal> playerEndEntitySignal;
  Inject<UpdateRenderQualitySignal> updateRenderQualitySignal;
  Inject<IThemeModel> themeModel;
  Inject<GameStateUpdateSignal> gameStateUpdateSignal;
  Inject<SceneLoadCompleteSignal> sceneLoadCompleteSignal;
  Inject<MusicAudioSoruceSignal> musicAudioSoruceSignal;
  Inject<SkyCamPhysicalSignal> skyCamPhysicalSignal;
  Inject<UpdateRhythmBarSignal> updateRhythmBarSignal;
  Inject<InitParticalColorSignal> initParticalColorSignal;
  Inject<EndEntitySignal> endEntitySignal;
  Inject<IUsrDataModel> usrDataModel;

  bool isStarted = false;
};

}  // namespace marvolune
