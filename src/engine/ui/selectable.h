#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

// The base of the controls. It has no look of its own: whatever draws it follows `stateChanged`.
//
// A control that is not interactable looks disabled and swallows presses. One that is not enabled looks as ever, and
// leaves presses to the objects above it.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Active, enabled and interactable, as are all canvas groups above it.
  bool AcceptsInput() const;

  ControlState State() const { return _state; }
  Signal<ControlState> stateChanged;

  void CopyFrom(const Selectable& source, const CopyMap& copies);

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;
  // For a control that is dragged, and so stays pressed when the pointer strays from it.
  virtual bool HoldsPress() const { return false; }

 private:
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void RefreshState();

  ControlState _state = ControlState::Normal;
  bool _interactable = true, _hovered = false, _down = false;
};

}  // namespace engine
