#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_event.h"

namespace engine {

// Turns the mouse or finger into the events of `pointer_event.h`. A canvas starts it.
class Pointer : public System {
 public:
  // How far a press has to move to become a drag, in pixels.
  static constexpr float kDragThreshold = 8;

  Pointer();
  static Pointer& Get() { return Engine::Get<Pointer>(); }

  // The topmost graphic that takes presses at a point of the screen.
  static Ref<Object> Raycast(Vec2 point);
  // The object that would take a press on `hit`.
  static Ref<Object> PressTarget(Ref<Object> hit);
  // Hands a click to the object's own handlers: for a cover that lets some clicks through.
  static void SendClick(Object& target, const PointerEvent& event);

  // The control that was pressed last; none after a press on anything else.
  Ref<Object> Selected() const { return _selected; }
  void Select(Ref<Object> object);
  Signal<> selectionChanged;

  void Step(Phase phase) override;

 private:
  void Hover(Ref<Object> hit);
  void Press();
  void Move();
  void BeginDrag();
  void EndPress(bool mayClick);
  void EndDrag();
  void Wheel();

  PointerEvent _event;
  Ref<Object> _selected, _dragged;
  // What the press came down on, until it has moved far enough to be a drag.
  Ref<Object> _dragOrigin;
  // From the object under the pointer upwards.
  std::vector<Ref<Object>> _hovered;
};

}  // namespace engine
