/*
 * Animates the kit's controls by two routes. `PressFeedback` and `Entrance` advance a value in
 * `Update` and turn it into tint and zoom in `Modify`, leaving the object itself alone. `Spin`
 * rotates the object, and `ToggleFace` passes an eased fraction to its `show` callback.
 * `FocusRing` has no steps between: it switches a child on and off.
 */
#include "kit/motion.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "kit/buttons.h"

namespace marvolune::kit {
namespace {

constexpr float kReleaseSeconds = 0.22f;
constexpr float kEntranceSeconds = 0.28f;
constexpr float kToggleSeconds = 0.14f;

// A press takes this many units off a control's width, but no more than this part of a small one.
constexpr float kDipUnits = 20, kDeepestDip = 0.1f;
constexpr float kHoverBrightness = 1.1f, kPressBrightness = 0.88f;

}  // namespace

void PressFeedback::OnAwake() {
  _control = object.Get<Selectable>();
  // At once, so that even a tap within one frame is seen.
  Listen(_control->stateChanged, [this](ControlState state) {
    if (dips && state == ControlState::Pressed) _press = 1;
  });
  auto announce = [this] { Engine::Get<ControlClicked>().Dispatch(object); };
  if (const Ref<Button> button = _control.As<Button>()) Listen(button->onClick, announce);
  if (const Ref<Toggle> toggle = _control.As<Toggle>()) Listen(toggle->clicked, announce);
}

// The press stays at 1 while the control is held and runs down evenly once it is let go: 0.11 of
// the 0.22 seconds later it is at 0.5. The floor at 0 lets `Modify` test for exactly 0 and skip
// the zoom.
void PressFeedback::Update() {
  if (_press > 0 && _control && _control->State() != ControlState::Pressed) {
    _press = std::max(_press - Time::UnscaledDelta() / kReleaseSeconds, 0.0f);
  }
}

void PressFeedback::Modify(CanvasScope& scope) const {
  if (!_control || !Enabled()) return;
  const ControlState state = _control->State();
  if (state == ControlState::Disabled) scope.tint = scope.tint * color::kDisabled;
  scope.tint = scope.tint.Scaled(Mix(state == ControlState::Hovered ? kHoverBrightness : 1, kPressBrightness, _press));
  if (_press == 0) return;
  // A control 400 units wide loses 20 / 400 = 0.05 of its size; one of 100 would lose 0.2 and is
  // held to 0.1. The lower bound of 1 keeps a control without width from dividing by zero.
  const float depth = std::min(kDeepestDip, kDipUnits / std::max(Rectangle().Size().x, 1.0f));
  scope.ZoomAbout(Rectangle().WorldRect().Centre(), 1 - depth * Eased(Ease::InBack, _press));
}

// Stopping at the full length makes the progress exactly 1, at which `Modify` leaves the picture
// alone.
void Entrance::Update() { _seconds = std::min(_seconds + Time::UnscaledDelta(), kEntranceSeconds); }

void Entrance::Modify(CanvasScope& scope) const {
  const float progress = _seconds / kEntranceSeconds;
  if (progress >= 1 || !Enabled()) return;
  scope.tint.a *= Eased(Ease::OutCubic, progress);
  scope.ZoomAbout(Rectangle().WorldRect().Centre(), Mix(fromZoom, 1.0f, Eased(Ease::OutBack, progress)));
}

void Spin::Update() {
  // The remainder keeps the angle small, so a long spin doesn't wear away the float's precision.
  _degrees = std::fmod(_degrees + degreesPerSecond * Time::UnscaledDelta(), 360.0f);
  object.SetLocalRotation(Euler({0, 0, -_degrees}));
}

void ToggleFace::OnAwake() {
  BINDER_PROLOGUE();
  Listen(object.Get<Toggle>()->shownChanged, &ToggleFace::Aim);
}

void ToggleFace::OnEnable() {
  // Must come before `Aim`, which compares this frame with the current one to decide whether to
  // jump straight to the value.
  _enabledFrame = Time::Frame();
  Aim(object.Get<Toggle>()->IsOn());
}

void ToggleFace::Aim(bool on) {
  _target = on;
  // The value that a screen opens with is not a change to be shown.
  if (Time::Frame() == _enabledFrame) show(*this, _shown = _target);
}

void ToggleFace::Update() {
  if (_shown == _target) return;
  const float step = Time::UnscaledDelta() / kToggleSeconds;
  // The clamp lands exactly on 0 or 1, so the comparison above ends the animation. A toggle
  // switched back halfway turns round from where it is.
  _shown = Clamp01(_shown + (_target > _shown ? step : -step));
  show(*this, Eased(Ease::InOutQuad, _shown));
}

void FocusRing::OnAwake() {
  BINDER_PROLOGUE();
  Listen(object.Get<InputField>()->editingChanged, [this](bool editing) { focus->SetActive(editing); });
}

}  // namespace marvolune::kit
