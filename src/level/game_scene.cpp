#include "level/game_scene.h"

#include <algorithm>

#include "engine/inject/context.h"
#include "engine/render/camera.h"
#include "level/scenery/camera_view.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

// It begins close up on the place where the runner lands.
Node MainCamera() {
  return Node("Main Camera")
      .Tag("MainCamera")
      .At({0, 1.7f, 6.19f})
      .Rotated({15.58f, 0, 0})
      .With<Camera>([](Camera& camera) {
        camera.fieldOfView = ReadyCameraFov(camera.Aspect());
        camera.cullingMask = kAllLayers & ~LayerBit(track::kEffectHideLayer);
        camera.farClip = 900;  // short of the parked objects, whichever way it looks
      })
      .With<CameraView>();
}

}  // namespace

float ReadyCameraFov(float aspect) {
  constexpr float kCloseUpFov = 40;          // horizontal, at the phone's shape or narrower
  constexpr float kPhoneAspect = 9.0f / 16;  // width over height
  return HorizontalToVerticalFov(kCloseUpFov, std::min(aspect, kPhoneAspect));
}

Node GameSceneTemplate() {
  Node scene("Game");
  scene.Add(MainCamera());
  scene.Add(Node("Background").Tag(track::kBackgroundTag));
  scene.Add(Node("PlayerFollower").Tag(track::kFollowerTag).At(track::kStart));
  scene.Add(Node("CanvasGroup"));
  return scene;
}

GameSceneParts::GameSceneParts() { BindTo(Context::Constructing()->contextView); }

void GameSceneParts::BindParts() { BINDER_PROLOGUE(); }

}  // namespace marvolune
