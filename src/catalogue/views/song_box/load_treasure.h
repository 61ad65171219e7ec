#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace marvolune {

// The chest's opening, as time goes: it shakes, the lid flies open, and the disc rises out of it.
class TreasureTimeline : public Component {
 public:
  static constexpr double kDuration = 2.6;  // seconds

  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  double time = 0;

 private:
  BINDER_INJECT void OnAwake() override;
  void Update() override;
  void Pose();

  bool _playing = false;
  BIND_VIEW("LidHinge") Ref<Object> _lidHinge;
  BIND_VIEW("CD") Ref<Object> _disc;
};

// The chest, made below the camera at its first showing; it lasts as long as the camera does.
class TreasureChest : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Shaker") Ref<TreasureTimeline> timeline;
};

// Draws the song box's chest into a texture that the reward popup shows. It is made on first use, outlives scene
// changes, and goes when the popup leaves through the store.
class LoadTreasure : public Component {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::LoadTreasure;

  static Ref<LoadTreasure> Instance();
  static void Close();

  // Places the chest, rewinds it, and puts `picture` on its disc.
  std::shared_ptr<RenderTexture> GetTreasureTexture(const TexturePtr& picture);
  void SetMatSprite(const TexturePtr& texture);
  void ChangeTextureScale(int width, int height);
  // From the start; `onStop` runs once, when it ends.
  void Play(Action onStop);
  // Jumps to a second before the end.
  void Skip();

  Vec3 Position{0, 0.1f, 8.5f}, Rotation{-20, 14, 0}, Scale{1};

 private:
  void Init();
  void OnDestroy() override;
  void StopEvent();
  Routine WatchEnd();

  Ref<Object> _cameraParent, _treasureCamera;
  Ref<Camera> _camera;
  std::shared_ptr<RenderTexture> _treasureTexture;
  TreasureChest _chest;
  std::shared_ptr<Material> _discMaterial;
  Action _onStop;
  RoutineHandle _watcher;
  bool _isInited = false;

  static inline Ref<LoadTreasure> instance;
};

Node LoadTreasureTemplate();

}  // namespace marvolune
