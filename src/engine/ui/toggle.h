#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  bool IsOn() const { return _on; }
  // A change raises `onValueChanged`, from code as from a click.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  Event<bool> onValueChanged;
  // Only for the player's own click.
  Signal<> clicked;
  // Also for a silent change: for whatever draws the toggle.
  Signal<bool> shownChanged;
  // Optional: active while the toggle is on.
  Ref<Object> mark;

  void CopyFrom(const Toggle& source, const CopyMap& copies);

 private:
  void OnEnable() override { Show(); }
  void OnClick(const PointerEvent& event) override;
  void Set(bool on, bool notify);
  void Show();

  bool _on = false;
};

// Of the toggles below this object, at most one is on.
class ToggleGroup : public Component {
 public:
  // Whether a click on the one that is on switches it off.
  bool allowSwitchOff = false;

  void CopyFrom(const ToggleGroup& source, const CopyMap&) { allowSwitchOff = source.allowSwitchOff; }
};

}  // namespace engine
