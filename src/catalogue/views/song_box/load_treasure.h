#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace marvolune {

// The chest's opening, as time goes: it shakes, the lid flies open, and the disc rises out of it.
class TreasureTimeline : public Component {
 public:
  static constexpr double kDuration = 2.6;  // seconds

  void Play();
  void Stop();
  // Stands as it does at that moment, playing or not.
  void PoseAt(double at);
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
// changes, and goes when the popup leaves through the store. The texture holds only the part of the screen that the
// chest reaches as it opens, drawn as a camera that sees the whole screen would draw it there.
class LoadTreasure : public Component {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::LoadTreasure;
  // Around what the chest's models reach, for the smoothing of their edges and the moments between those measured.
  static constexpr float kReachMargin = 12;  // pixels

  static Ref<LoadTreasure> Instance();
  static void Close();

  // Places the chest, rewinds it, puts `picture` on its disc, and shows it on `image`, which lies over a layer that
  // covers the screen: the image is laid over the chest's part of it, and follows the screen's size.
  void ShowOn(Ref<Image> image, const TexturePtr& picture);
  void SetMatSprite(const TexturePtr& texture);
  // From the start; `onStop` runs once, when it ends.
  void Play(Action onStop);
  // Jumps to a second before the end.
  void Skip();

  // The part of a screen of that many pixels that the chest reaches over its whole opening, margin included, in whole
  // pixels from its lower left corner.
  Rect Reach(Vec2 screen);
  // What the chest is drawn into, as large as its reach on the screen it was last fitted to; and where that lies.
  const std::shared_ptr<RenderTexture>& Picture() const { return _treasureTexture; }
  Rect PictureOnScreen() const { return _part; }

  Vec3 Position{0, 0.1f, 8.5f}, Rotation{-20, 14, 0}, Scale{1};

 private:
  void Init();
  void MakeChest();
  void FitScreen(Vec2 screen);
  void PlaceImage();
  void LateUpdate() override;
  void OnDestroy() override;
  void StopEvent();
  Routine WatchEnd();

  Ref<Object> _cameraParent, _treasureCamera;
  Ref<Camera> _camera;
  // As the camera would see the whole screen.
  CameraSettings _wholeScreen;
  std::shared_ptr<RenderTexture> _treasureTexture;
  Vec2 _screen{0};
  Rect _part;
  Ref<Image> _shownOn;
  TreasureChest _chest;
  std::shared_ptr<Material> _discMaterial;
  Action _onStop;
  RoutineHandle _watcher;
  bool _isInited = false;

  static inline Ref<LoadTreasure> instance;
};

Node LoadTreasureTemplate();

}  // namespace marvolune
