#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IRunLevelResourcesModel;
class IUsrDataModel;

// The run's clock: how far along the track the runner stands, from the level's stopwatch, whatever the frames do.
//
//   z = (stopwatch milliseconds - latency milliseconds) x 0.03 + the z where the run began
//
// so a beat at 2 s stands 60 units past the start, and with a latency of +100 ms the runner is 3 units behind it.
// It never passes the track's furthest object, the finish in any level made well, by more than the runner's depth: a
// clock that leaps on by minutes or hours (a machine that slept mid-run) brings the runner into the finish, which the
// track places then, and the run ends as it would have.
class RunClock : public Owner {
 public:
  explicit RunClock(Owner& parent) : Owner(parent) {}

  // Reads the latency setting once, for the whole run.
  void Init();
  float Z() const;

  Vec3 _playerStartPosition{0};
  float delayOffset = 0;  // the latency, in units

 private:
  Inject<IRunLevelResourcesModel> runLevelResourcesModel;
  Inject<IUsrDataModel> usrDataModel;
};

// Left and right by dragging. Steering is relative: the runner follows the finger's sideways movement, scaled by
// `Zoom`, wherever on the screen the finger is.
class RunnerSteering : public Owner {
 public:
  explicit RunnerSteering(Owner& parent) : Owner(parent) {}

  // From the screen's width and the sensitivity setting: 1 on a 750-pixel screen at the default sensitivity.
  void SetZoom();
  // A press that begins this frame, whose place it keeps.
  bool CheckTouch();
  // A press on a control of the run's screen that must not start the run.
  bool CheckBlock() const;
  // The steered x for this frame, within the outer lanes.
  float Steer(Vec3 avatarPosition);

  float Zoom = 1;
  float _moveX = 0;
  Vec2 _lastPosition{0};

 private:
  Inject<IUsrDataModel> usrDataModel;
};

// How far the runner moves for each pixel of a drag: the screen's width against 750 pixels, times twice the sensitivity
// setting (0.5 by default), and never below 0.1.
float SteerZoom(float screenWidth, float sensitivity);

}  // namespace marvolune
