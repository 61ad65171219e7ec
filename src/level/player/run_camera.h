#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class PlayerView;
class IStoreModel;
class IUsrDataModel;
struct SkyCamPhysicalSignal;
struct ShakeCameraignal;

// Where the main camera stands around the runner: the poses of the start, the stores, the end and a game over; the
// follow while running; and the short jolt of a cut sting.
class RunCamera : public Owner {
 public:
  RunCamera(Owner& parent, Ref<PlayerView> view) : Owner(parent), _view(std::move(view)) {}

  void Listen();
  void ToGamePose();
  void ToStorePreviewPose();
  void BackToBornPose();
  // At the finish line: shifted by the weapon's offset, and kept at that offset from the runner.
  void ToEndPose(Vec3 weaponOffset);
  void KeepEndOffset();
  void ToGameOverPose();
  // Once a frame while running: above and behind the runner, on the track's centre line.
  void MoveCamera();

  Vec3 _cameraTargetPosition{0};
  Vec3 _camWithPlayerDeltaPosition{0};
  float shakeTime = 0, shakeIntence = 0;

 private:
  void ShakeCamera(float intensity, float seconds);

  Ref<PlayerView> _view;
  Inject<SkyCamPhysicalSignal> skyCamPhysical;
  Inject<ShakeCameraignal> shakeCameraSignal;
};

}  // namespace marvolune
