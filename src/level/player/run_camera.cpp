/*
 * Holds the camera's poses around the runner and chooses how each is reached. Moves into play, to
 * and from the store and to a game over are handed to PlayerView as timed lerps, while the finish
 * pose and the running follow write the camera directly. ToEndPose records the offset that
 * KeepEndOffset then uses, so it must come first.
 */
#include "level/player/run_camera.h"

#include "app/widgets/screen_adapters.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/level_signals.h"
#include "level/player/player_view.h"
#include "level/player/runner_measures.h"

namespace marvolune {

using namespace runner;

void RunCamera::Listen() { Owner::Listen(*shakeCameraSignal, &RunCamera::ShakeCamera); }

void RunCamera::ToGamePose() {
  _view->LerpCamera(kBornCamPos, kGameCamPos, kStartMoveTime);
  _view->LerpCameraRotation(kBornCamRotation, kGameCamStartRotation, kStartMoveTime);
  skyCamPhysical->Dispatch(CanvasAdapter::isPad() ? kSkyPadStart : kSkyPhoneStart);
  // From the close-up's framing, whatever the shape of the screen made it.
  const Ref<Camera> camera = Camera::Main();
  // The lerp takes horizontal angles, while the camera stores a vertical one. With no camera the
  // fixed start angle stands in.
  const float from = camera ? VerticalToHorizontalFov(camera->fieldOfView, camera->Aspect()) : kGameCamStartFov;
  _view->LerpCameraFov(from, CameraAdpater::GetStartFov(kGamingCamFov), kStartMoveTime);
}

void RunCamera::ToStorePreviewPose() {
  _view->LerpCamera(kBornCamPos, kStorePreviewCamPos, kStoreOpenMoveTime);
  _view->LerpCameraRotation(kBornCamRotation, kStorePreviewCamRotation, kStoreOpenMoveTime);
}

void RunCamera::BackToBornPose() { _view->LerpCamera(kStorePreviewCamPos, kBornCamPos, kStoreCloseMoveTime); }

void RunCamera::ToEndPose(Vec3 weaponOffset) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Object& placed = camera->object;
  // Shifted before the offset is measured, so that KeepEndOffset carries the weapon's shift along.
  placed.SetLocalPosition(placed.LocalPosition() + weaponOffset);
  const Vec3 at = placed.Position(), runner = _view->object.Position();
  // Height and depth are differences, but x is the camera's own. With the camera at x 0 and the
  // runner at x 1, KeepEndOffset puts the camera at x 1, in line with the runner.
  _camWithPlayerDeltaPosition = {at.x, at.y - runner.y, at.z - runner.z};
  camera->fieldOfView = HorizontalToVerticalFov(CameraAdpater::GetEndFov(kEndFov), camera->Aspect());
  skyCamPhysical->Dispatch(kSkyEnd);
  placed.SetRotation(Euler(kCompleteCamRotation));
}

void RunCamera::KeepEndOffset() {
  if (const Ref<Camera> camera = Camera::Main()) {
    camera->object.SetPosition(_view->object.Position() + _camWithPlayerDeltaPosition);
  }
}

void RunCamera::ToGameOverPose() {
  skyCamPhysical->Dispatch(kSkyGameOver);
  _view->GameOverSwitchCamera(kGameOverFov, kGameOverCamPosY, kGameOverCamEulerX, kGameOverCamPosZOffset,
                              kGameOverMoveTime);
}

void RunCamera::MoveCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 runner = _view->object.Position();
  _cameraTargetPosition = {0, runner.y + kCameraOffsetY, runner.z + kCameraOffsetZ};
  // The target is worked out afresh from the runner in each frame, so jolts do not add up. At a
  // strength of 0.2 the camera strays at most 0.2 sideways and 0.2 up or down.
  if (shakeTime > 0) {
    shakeTime -= Time::Delta();
    Random& random = Engine::Get<Random>();
    _cameraTargetPosition.x += random.Range(-1.0f, 1.0f) * shakeIntence;
    _cameraTargetPosition.y += random.Range(-1.0f, 1.0f) * shakeIntence;
  }
  camera->object.SetPosition(_cameraTargetPosition);
}

void RunCamera::ShakeCamera(float intensity, float seconds) {
  shakeTime = seconds;
  shakeIntence = intensity;
  // Two things end a jolt: shakeTime counts down in MoveCamera, and this tween brings the strength
  // to 0 over the same seconds, bouncing on its way.
  tween::Value(_view->object, intensity, 0.0f, seconds, Bind([this](float value) { shakeIntence = value; }))
      .Eased(Ease::InBounce);
}

}  // namespace marvolune
