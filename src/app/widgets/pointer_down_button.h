#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "kit/prelude.h"

namespace marvolune {

// Answers when the finger comes down instead of when it lifts: for taps whose timing matters.
class PointerDownButton : public Component, public IPressHandler {
 public:
  Event<> pointerDownEvent;

 private:
  void OnPointerDown(const PointerEvent&) override { pointerDownEvent.Dispatch(); }
};

}  // namespace marvolune
