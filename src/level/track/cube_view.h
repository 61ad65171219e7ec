#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace engine {
class RigidBody;
}

namespace marvolune {

// A target of either kind. Its template has the collider on its root, the model, and the two halves.
class CubeView : public View {
 public:
  BINDER_INJECT virtual void Init();
  // The model goes, and its halves fly off ahead of the runner.
  void Cut();
  void Recycle() { recycleSignal.Dispatch(); }
  virtual void ResetCube();

  Signal<bool> CutCubeSignal;
  Signal<> recycleSignal;
  bool IsCut = false;
  bool IsMiss = false;
  int soundIndex = 0;  // into the level's hit sounds

 protected:
  BIND_VIEW("box") Ref<Object> _cube;

 private:
  // `side` is -1 for the left half and 1 for the right.
  void Launch(RigidBody& half, Vec3 keptPosition, float side);
  // Still, weightless and out of sight.
  void Park(RigidBody& half);

  BIND_VIEW("box_left") Ref<RigidBody> _leftRb;
  BIND_VIEW("box_right") Ref<RigidBody> _rightRb;
  Vec3 _cutCubeLeftOri{0}, _cutCubeRightOri{0}, _cubeOri{0};
};

class CubeMediator : public Mediator<CubeView> {
 protected:
  void OnRegister() override;
  void SetIsCut(bool isCut) { view->IsCut = isCut; }
  void ResetCube();
};

}  // namespace marvolune
