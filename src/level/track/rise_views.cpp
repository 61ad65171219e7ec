/*
 * Sinks the models of spawned objects and eases them back up as the runner nears. The mediators
 * feed the runner's z into the view's RiseMotion on each move signal, and the view steps it with
 * the frame time. Find has to run before a rise starts, as the built height is both what the sink
 * is measured from and where the ease ends.
 */
#include "level/track/rise_views.h"

#include <algorithm>

#include "engine/core/time.h"
#include "level/track/sting_destruction.h"

namespace marvolune {

void RiseMotion::Find(Object& model) {
  _model = &model;
  _builtPosition = model.LocalPosition();
}

void RiseMotion::StartRise(float lead, float targetZ) {
  if (!DoAppear) return;
  ControlAppearPosZ = targetZ;
  SetAppear(false);
  LimitAppearDistance = lead;
}

void RiseMotion::SetAppear(bool visible) {
  if (!_model) return;
  Vec3 position = _model->LocalPosition();
  position.y = visible ? _builtPosition.y : _builtPosition.y + kSunkY;
  _model->SetLocalPosition(position);
}

void RiseMotion::Step(float seconds, bool stopped) {
  // With a lead of 60 and a target at 370, the model starts to move once the runner is past z =
  // 310. A cut or missed object holds its height.
  if (!DoAppear || stopped || !_model || !(LimitAppearDistance > ControlAppearPosZ - PlayerPosZ)) return;
  Vec3 position = _model->LocalPosition();
  // A frame of 0.02 s covers 0.2 of the remaining way; the clamp keeps frames longer than 0.1 s
  // from overshooting.
  position.y += (_builtPosition.y - position.y) * std::clamp(kAppearSpeed * seconds, 0.0f, 1.0f);
  _model->SetLocalPosition(position);
}

void RiseCubeView::Init() {
  CubeView::Init();
  rise.Find(*_cube);
}

void RiseCubeView::ResetCube() {
  // The cube's own reset puts the model back where it was built, risen.
  CubeView::ResetCube();
  rise.DoAppear = false;
}

void RiseCubeView::Update() { rise.Step(static_cast<float>(Time::Delta()), IsCut || IsMiss); }

void RiseStingView::Init() {
  StingView::Init();
  rise.Find(stingDestroy->object);
}

void RiseStingView::Update() { rise.Step(static_cast<float>(Time::Delta()), IsCut || IsMiss); }

RiseCubeView& RiseCubeMediator::RiseView() const { return *_riseView; }

void RiseCubeMediator::OnRegister() {
  _riseView = view.As<RiseCubeView>();
  CubeMediator::OnRegister();
  Listen(*playerMove, [this](Vec3 position) { RiseView().rise.PlayerPosZ = position.z; });
}

RiseStingView& RiseStingMediator::RiseView() const { return *_riseView; }

void RiseStingMediator::OnRegister() {
  // Set before the base registers its recycle listener, since ResetCube goes through this pointer.
  _riseView = view.As<RiseStingView>();
  StingMediator::OnRegister();
  Listen(*playerMove, [this](Vec3 position) { RiseView().rise.PlayerPosZ = position.z; });
}

void RiseStingMediator::ResetCube() {
  StingMediator::ResetCube();
  // A sting reused without a rise would otherwise stay sunk: out of sight, and still deadly.
  RiseView().rise.SetAppear(true);
  RiseView().rise.DoAppear = false;
}

}  // namespace marvolune
