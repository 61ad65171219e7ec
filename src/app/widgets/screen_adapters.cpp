#include "app/widgets/screen_adapters.h"

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace marvolune {
namespace {

// The shares of the difference in shape that the field of view follows.
constexpr float kStartFovShare = 0.5f, kTabletEndFovShare = 0.56f;

// Below 1 on a screen that is narrower than the reference.
float RelativeAspect() {
  const Vec2 screen = ScreenSize();
  return screen.x / screen.y / (kReferenceScreen.x / kReferenceScreen.y);
}

}  // namespace

bool CanvasAdapter::isPad() {
  const Vec2 screen = ScreenSize();
  return std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= trigger_ratio;
}

void CanvasAdapter::SetMatch(ScreenMatch match) {
  if (const Ref<Canvas> canvas = object.Get<Canvas>()) canvas->SetMatch(match == ScreenMatch::Hight ? 1 : 0);
}

float CameraAdpater::GetStartFov(float fov) { return fov - (1 - RelativeAspect()) * kStartFovShare * fov; }

float CameraAdpater::GetEndFov(float fov) {
  const float aspect = RelativeAspect();
  return CanvasAdapter::isPad() ? fov + std::abs(aspect - 1) * kTabletEndFovShare * fov : aspect * fov;
}

void Scaler::SetScale() {
  if (CanvasAdapter::isPad()) object.SetLocalScale(Vec3(scalar));
}

void ScaleWith::SetScale() {
  const Vec2 ratio = ScreenSize() / curSceen;
  object.SetLocalScale(Vec3(curScale * Mix(ratio.y, ratio.x, ScaleWithWidth)));
}

}  // namespace marvolune
