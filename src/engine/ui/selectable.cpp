/*
 * Turns pointer events, the interactable flag and disabling into one `ControlState`: each handler
 * sets its flags and calls `RefreshState`, which derives the state afresh and raises
 * `stateChanged` only if it differs.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshState();
}

bool Selectable::AcceptsInput() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object);
}

void Selectable::CopyFrom(const Selectable& source, const CopyMap&) { SetInteractable(source._interactable); }

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press counts as hovering even if no enter came before it.
  _hovered = true;
  _down = AcceptsInput();
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _down = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  _hovered = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  _hovered = false;
  RefreshState();
}

void Selectable::OnDisable() {
  _hovered = _down = false;
  RefreshState();
}

void Selectable::RefreshState() {
  // Later lines win: a press that strays stops showing unless `HoldsPress`, and not being
  // interactable overrides both.
  ControlState state = _hovered ? ControlState::Hovered : ControlState::Normal;
  if (_down && (_hovered || HoldsPress())) state = ControlState::Pressed;
  if (!_interactable) state = ControlState::Disabled;
  if (state != std::exchange(_state, state)) stateChanged.Dispatch(state);
}

}  // namespace engine
