#include "level/scenery/camera_view.h"

#include "app/state/run_model.h"
#include "app/widgets/screen_adapters.h"
#include "data/config/config_model.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/level_signals.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

using namespace CameraPoses;

Routine LerpCamera(Ref<Camera> camera, Vec3 start, Vec3 end, float seconds) {
  for (float t = 0; t < seconds; t += Time::Delta()) {
    camera->object.SetLocalPosition(Lerp(start, end, t / seconds));
    co_await NextFrame();
  }
  camera->object.SetLocalPosition(end);
}

Routine LerpCameraRotation(Ref<Camera> camera, Vec3 start, Vec3 end, float seconds) {
  for (float t = 0; t < seconds; t += Time::Delta()) {
    camera->object.SetLocalRotation(Euler(Lerp(start, end, t / seconds)));
    co_await NextFrame();
  }
  camera->object.SetLocalRotation(Euler(end));
}

Routine LerpCameraFov(Ref<Camera> camera, float start, float end, float seconds) {
  const float aspect = camera->Aspect();
  const float from = HorizontalToVerticalFov(start, aspect), to = HorizontalToVerticalFov(end, aspect);
  for (float t = 0; t < seconds; t += Time::Delta()) {
    camera->fieldOfView = Lerp(from, to, t / seconds);
    co_await NextFrame();
  }
  camera->fieldOfView = to;
}

Vec3 FollowTarget(Vec3 runner, float shakeIntensity, Vec2 jolt) {
  return {jolt.x * shakeIntensity, runner.y + CameraOffsetY + jolt.y * shakeIntensity, runner.z + CameraOffsetZ};
}

// The view.

void CameraView::Init() { selfCamera = object.Get<Camera>(); }

void CameraView::ShakeCamera(float setShakeTime, float shakeFps, float setShakeLevel) {
  isshakeCamera = true;
  fps = shakeFps;
  shakeTime = setShakeTime;
  shakeLevel = setShakeLevel;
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
    ResetCamera();
    isshakeCamera = false;
    return;
  }
  frameTime += Time::Delta();
  if (1 / fps >= frameTime) return;
  frameTime = 0;
  Random& random = Engine::Get<Random>();
  const float x = random.Value(), y = random.Value();
  translate = {shakeDelta * (shakeLevel * x - 1), shakeDelta * (shakeLevel * y - 1)};
  // The shift is in screen halves, as a translation of the projection is.
  if (selfCamera) selfCamera->projectionShift = translate;
}

void CameraView::UpdateRenderQuality(RenderQuality quality, bool useGlow) {
  if (!selfCamera) return;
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
  Listen(*gameStateUpdateSignal, &CameraMediator::GameStateUpdate);
  Listen(*playerMoveSignal, [this](Vec3 position) { _runner = position; });
  Listen(*endEntitySignal, [this] { _following = false; });
  Listen(*shakeCameraignal, &CameraMediator::ShakeOnSting);
  view->Init();
  UpdateRenderQuality();
}

void CameraMediator::UpdateRenderQuality() { view->UpdateRenderQuality(runModel->renderQuality, configModel->UseGlow); }

void CameraMediator::GameStateUpdate(GameState state) {
  switch (state) {
    case GameState::LReady:
      if (gameStateModel->PreState == GameState::InEquipment) StartRun();
      break;
    case GameState::Running: _following = true; break;
    case GameState::Complete:
      _following = false;
      if (gameStateModel->PreState == GameState::Dead || gameStateModel->PreState == GameState::WaitingRevive) {
        GameOver();
      }
      break;
    case GameState::Dead:
    case GameState::WaitingRevive: _following = false; break;
    default: break;
  }
}

void CameraMediator::StartRun() {
  const Ref<Camera> camera = view->selfCamera;
  if (!camera) return;
  StartRoutine(LerpCamera(camera, BornCamPos, GameCamPos, StartMoveSeconds));
  StartRoutine(LerpCameraRotation(camera, BornCamRotation, GameCamStartRotation, StartMoveSeconds));
  const float fov = CameraAdpater::GetStartFov(GamingCamFov);
  StartRoutine(LerpCameraFov(camera, GameCamStartFov, fov, StartMoveSeconds));
  skyCamPhysicalSignal->Dispatch(CanvasAdapter::isPad() ? -TabletSkyFov : PhoneSkyFocalLength);
}

void CameraMediator::GameOver() {
  const Ref<Camera> camera = view->selfCamera;
  if (!camera) return;
  skyCamPhysicalSignal->Dispatch(GameOverSkyFocalLength);
  Object& eye = camera->object;
  const Vec3 place = eye.LocalPosition();
  const Vec3 angles = EulerAngles(eye.Rotation());
  const float fov = VerticalToHorizontalFov(camera->fieldOfView, camera->Aspect());
  StartRoutine(LerpCameraFov(camera, fov, GameOverFov, GameOverMoveSeconds));
  StartRoutine(
      LerpCamera(camera, place, {place.x, GameOverCamPosY, place.z + GameOverCamPosZOffset}, GameOverMoveSeconds));
  StartRoutine(LerpCameraRotation(camera, angles, {GameOverCamEulerX, angles.y, angles.z}, GameOverMoveSeconds));
}

void CameraMediator::ShakeOnSting(float intensity, float seconds) {
  shakeTime = seconds;
  shakeIntence = intensity;
  tween::Value(*this, intensity, 0.0f, seconds, [this](float value) { shakeIntence = value; }).Eased(Ease::InBounce);
}

void CameraMediator::LateUpdate() {
  if (!_following || !view->selfCamera) return;
  Vec2 jolt{0};
  if (shakeTime > 0) {
    shakeTime -= Time::Delta();
    Random& random = Engine::Get<Random>();
    jolt = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  }
  view->selfCamera->object.SetPosition(FollowTarget(_runner, shakeIntence, jolt));
}

}  // namespace marvolune
