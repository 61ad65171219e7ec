/*
 * Shakes the camera's picture and sets its effects. The mediator passes shake signals to the view,
 * whose LateUpdate counts the shake down and shifts the projection, so the camera's place is never
 * touched. On a quality signal the mediator reads the quality and glow setting again and hands
 * both over.
 */
#include "level/scenery/camera_view.h"

#include "app/state/run_model.h"
#include "data/config/config_model.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level/level_signals.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

// The view.

void CameraView::Init() { selfCamera = object.Get<Camera>(); }

void CameraView::ShakeCamera(float setShakeTime, float shakeFps, float setShakeLevel) {
  isshakeCamera = true;
  fps = shakeFps;
  shakeTime = setShakeTime;
  shakeLevel = setShakeLevel;
  // Starting at 0.03 s lets the first jolt come at once: at 60 jolts a second the wait is only
  // about 0.017 s.
  frameTime = kFirstFrameTime;
  shakeDelta = kShakeDelta;
}

void CameraView::ResetCamera() {
  translate = Vec2(0);
  if (selfCamera) selfCamera->projectionShift = Vec2(0);
}

void CameraView::LateUpdate() {
  if (!isshakeCamera || shakeTime <= 0) return;
  shakeTime -= Time::Delta();
  if (shakeTime <= 0) {
    // The picture must be centred again, or the last jolt's shift would stay.
    ResetCamera();
    isshakeCamera = false;
    return;
  }
  frameTime += Time::Delta();
  if (1 / fps >= frameTime) return;
  frameTime = 0;
  Random& random = Engine::Get<Random>();
  const float x = random.Value(), y = random.Value();
  // For random values from 0 to 1, level 3 shifts each axis between -0.005 and 0.01; only level 2
  // is centred on zero.
  translate = {shakeDelta * (shakeLevel * x - 1), shakeDelta * (shakeLevel * y - 1)};
  // The shift is in screen halves, as a translation of the projection is.
  if (selfCamera) selfCamera->projectionShift = translate;
}

void CameraView::UpdateRenderQuality(RenderQuality quality, bool useGlow) {
  if (!selfCamera) return;
  // Starting from the low set clears what an earlier quality left behind. Without glow, Ultra
  // still gets its colour fringe.
  selfCamera->effects = kLowEffects;
  if (useGlow) SetGlow(quality);
  if (quality == RenderQuality::Ultra) selfCamera->effects.colorFringe = kUltraEffects.colorFringe;
}

void CameraView::SetGlow(RenderQuality quality) {
  if (!selfCamera) return;
  switch (quality) {
    case RenderQuality::Low: selfCamera->effects = kLowEffects; break;
    case RenderQuality::High: selfCamera->effects = kHighEffects; break;
    case RenderQuality::Ultra: selfCamera->effects = kUltraEffects; break;
  }
}

// The mediator.

void CameraMediator::OnRegister() {
  Listen(*playerShakeCameraSignal,
         [this](float seconds, float fps, float level) { view->ShakeCamera(seconds, fps, level); });
  Listen(*updateRenderQualitySignal, &CameraMediator::UpdateRenderQuality);
  // Init must come first: the effects are set on the camera it finds, and without one the update
  // returns early.
  view->Init();
  UpdateRenderQuality();
}

void CameraMediator::UpdateRenderQuality() { view->UpdateRenderQuality(runModel->renderQuality, configModel->UseGlow); }

}  // namespace marvolune
