#pragma once

#include "level/level_signals.h"
#include "level/track/cube_view.h"
#include "level/track/sting_view.h"

namespace marvolune {

// What rising objects add: the model starts sunk under the track and eases up once the runner is within the lead.
// Only the model moves: the collider stays where it is, so an object that hasn't risen yet still counts.
class RiseMotion {
 public:
  static constexpr float kSunkY = -2.5f;
  static constexpr float kAppearSpeed = 10;  // of the rest of the way, each second

  // Keeps the model's place as built.
  void Find(Object& model);
  void StartRise(float lead, float targetZ);
  // Puts the model at its height as built, or sunk.
  void SetAppear(bool visible);
  void Step(float seconds, bool stopped);

  bool DoAppear = false;
  float LimitAppearDistance = 20;  // the lead, in units
  float PlayerPosZ = 0;
  float ControlAppearPosZ = 0;  // the z the lead is measured to

 private:
  Ref<Object> _model;
  Vec3 _builtPosition{0};
};

// A cube, or a target of the second kind, whose model "box" rises.
class RiseCubeView : public CubeView {
 public:
  void Init() override;
  void StartRise(float lead, float targetZ) { rise.StartRise(lead, targetZ); }
  void ResetCube() override;

  RiseMotion rise;

 private:
  void Update() override;
};

// A sting whose model "sting" rises.
class RiseStingView : public StingView {
 public:
  void Init() override;
  void StartRise(float lead, float targetZ) { rise.StartRise(lead, targetZ); }

  RiseMotion rise;

 private:
  void Update() override;
};

class RiseCubeMediator : public CubeMediator {
 protected:
  void OnRegister() override;

 private:
  RiseCubeView& RiseView() const;

  // The rise goes by where the runner is alone, so pauses and resumes change nothing.
  Inject<PlayerMoveSignal> playerMove;
  Ref<RiseCubeView> _riseView;  // the view as its own kind, found once: the runner moves every frame
};

class RiseStingMediator : public StingMediator {
 protected:
  void OnRegister() override;
  void ResetCube() override;

 private:
  RiseStingView& RiseView() const;

  Inject<PlayerMoveSignal> playerMove;
  Ref<RiseStingView> _riseView;  // the view as its own kind, found once: the runner moves every frame
};

}  // namespace marvolune
