#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

// The pointer's events as signals, for a listener that is not a component of the object itself.
namespace engine {

class EventTrigger : public Component, public IPressHandler {
 public:
  Event<PointerEvent> onDown, onUp;

 private:
  void OnPointerDown(const PointerEvent& event) override { onDown.Dispatch(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Dispatch(event); }
};

// Apart from the other, since it takes drags away from a scroll view above it.
class DragTrigger : public Component, public IDragHandler {
 public:
  Event<PointerEvent> onDrag, onEndDrag;

 private:
  void OnDrag(const PointerEvent& event) override { onDrag.Dispatch(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Dispatch(event); }
};

}  // namespace engine
