/*
 * Keeps a toggle's state and tells its listeners of changes. Clicks and code both go through
 * `Set`, which also switches off the other toggles of the same group.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"

namespace engine {

void Toggle::SetOn(bool on) { Set(on, true); }

void Toggle::SetOnSilently(bool on) { Set(on, false); }

void Toggle::CopyFrom(const Toggle& source, const CopyMap& copies) {
  Selectable::CopyFrom(source, copies);
  mark = copies(source.mark);
  _on = source._on;
}

void Toggle::OnClick(const PointerEvent&) {
  const Ref<ToggleGroup> group = object.GetAbove<ToggleGroup>();
  const bool mustStayOn = _on && group && !group->allowSwitchOff;
  if (!AcceptsInput() || mustStayOn) return;
  // Listeners of `clicked` still read the old state from `IsOn()`.
  clicked.Dispatch();
  SetOn(!_on);
}

void Toggle::Set(bool on, bool notify) {
  // The new state is stored before the others are switched off and any signal goes out. Setting
  // the value it already has ends here, with no signal.
  if (on == std::exchange(_on, on)) return;
  if (const Ref<ToggleGroup> group = object.GetAbove<ToggleGroup>(); on && group) {
    for (const Ref<Toggle>& other : group->object.GetAllBelow<Toggle>()) {
      if (other && other.Get() != this && other->object.GetAbove<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  Show();
  if (notify) onValueChanged.Dispatch(on);
}

void Toggle::Show() {
  if (mark) mark->SetActive(_on);
  shownChanged.Dispatch(_on);
}

}  // namespace engine
