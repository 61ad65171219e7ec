#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace engine {
class BoxCollider;
}

namespace marvolune {

class IUsrDataModel;
class MeshDestroy;
struct ShakeCameraignal;

// A sting. Its template has the model "sting", and the collider on the child "Cube".
class StingView : public View {
 public:
  BINDER_INJECT virtual void Init();
  // It shatters, and is gone until it is recycled.
  void Cut();
  void Recycle() { recycleSignal.Dispatch(); }

  Signal<> recycleSignal;
  bool IsCut = false;
  bool IsMiss = false;
  BIND_VIEW("Cube") Ref<BoxCollider> collider;  // what kills

 protected:
  Ref<Object> _sting;  // its own object, which a cut hides
  BIND_VIEW("sting") Ref<MeshDestroy> stingDestroy;
};

class StingMediator : public Mediator<StingView> {
 public:
  // For a runner who spends a sting prop.
  void CutSting();

 protected:
  void OnRegister() override;
  virtual void ResetCube();

 private:
  Inject<IUsrDataModel> usrDataModel;
  Inject<ShakeCameraignal> shakeCamera;
};

}  // namespace marvolune
