/*
 * Swaps a target's whole model for two flying halves when it is cut, and swaps them back for its
 * next use. `Init` has to run first, since it notes the places that a reset returns to. The view
 * only moves things and sends signals; its mediator answers them by setting and clearing `IsCut`
 * and `IsMiss`, which the track reads.
 */
#include "level/track/cube_view.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

// The halves leave half a cube apart, pushed outwards, up and ahead, and spin.
constexpr float kHalfOffset = 0.3f;
constexpr float kSidePush = 600;
constexpr int kUpPush[] = {400, 700}, kAheadPush[] = {2500, 3500};
constexpr float kSideSpin = 30;
constexpr int kYawSpin[] = {200, 320}, kRollSpin[] = {30, 110};
// The spins are given in degrees a second.
constexpr float kRadians = 3.14159265f / 180;

}  // namespace

void CubeView::Init() {
  BINDER_PROLOGUE();
  // Read before the halves are parked, or the parking place would be kept as their own.
  _cubeOri = _cube->LocalPosition();
  _cutCubeLeftOri = _leftRb->object.LocalPosition();
  _cutCubeRightOri = _rightRb->object.LocalPosition();
  Park(*_leftRb);
  Park(*_rightRb);
}

// `IsCut` is set by the mediator's listener, so without a registered mediator a cut would go
// unrecorded.
void CubeView::Cut() {
  CutCubeSignal.Dispatch(true);
  Launch(*_leftRb, _cutCubeLeftOri, -1);
  Launch(*_rightRb, _cutCubeRightOri, 1);
  _cube->SetLocalPosition(track::kParking);
}

void CubeView::ResetCube() {
  _cube->SetLocalPosition(_cubeOri);
  Park(*_leftRb);
  Park(*_rightRb);
}

void CubeView::Launch(RigidBody& half, Vec3 keptPosition, float side) {
  Random& random = Engine::Get<Random>();
  const Vec3 centre = object.Position();
  half.object.SetLocalPosition(keptPosition);
  half.useGravity = true;
  // Measured from the root, which stays while the model is parked: a root at x = 2 puts the halves
  // at 1.7 and 2.3.
  half.object.SetPosition({centre.x + side * kHalfOffset, centre.y, centre.z});
  half.AddForce({side * kSidePush, static_cast<float>(random.Range(kUpPush[0], kUpPush[1])),
                 static_cast<float>(random.Range(kAheadPush[0], kAheadPush[1]))});
  half.angularVelocity = Vec3(side * kSideSpin, static_cast<float>(random.Range(kYawSpin[0], kYawSpin[1])),
                              static_cast<float>(random.Range(kRollSpin[0], kRollSpin[1]))) *
                         kRadians;
}

// Both velocities must be cleared, or a half that was launched would drift on from the parking
// place.
void CubeView::Park(RigidBody& half) {
  half.useGravity = false;
  half.velocity = Vec3(0);
  half.angularVelocity = Vec3(0);
  half.object.SetLocalPosition(track::kParking);
}

void CubeMediator::OnRegister() {
  view->Init();
  Listen(view->recycleSignal, &CubeMediator::ResetCube);
  Listen(view->CutCubeSignal, &CubeMediator::SetIsCut);
}

// Both flags are cleared together with the model's return, so that a reused target can be cut or
// missed again.
void CubeMediator::ResetCube() {
  view->ResetCube();
  view->IsCut = false;
  view->IsMiss = false;
}

}  // namespace marvolune
