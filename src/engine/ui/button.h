/*
 * Dispatches `onClick` for a click, but only while the button accepts input.
 */
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

 private:
  void OnClick(const PointerEvent&) override {
    if (AcceptsInput()) onClick.Dispatch();
  }
};

}  // namespace engine
