#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// A component hears the pointer by deriving from these interfaces. An event starts at the graphic under the pointer
// and rises to the nearest object that has an enabled handler of its kind; all such handlers of that object hear it.
namespace engine {

class Object;

// In pixels from the screen's lower left corner.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
  Vec2 pressPosition{0};
  Vec2 wheel{0};        // notches; up and right are positive
  Ref<Object> hit;      // the topmost graphic under the pointer
  Ref<Object> pressed;  // what took the press, while it lasts
};

class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is by then. Also when the press turns into another object's drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After `OnPointerUp`, if the pointer was let go over the object that it pressed.
  virtual void OnClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

// Unlike the others, these reach every object from the one under the pointer upwards.
class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~IHoverHandler() = default;
};

class IDragHandler {
 public:
  // A press came down at or below the object. True keeps it from being a click: it only stopped something moving.
  virtual bool CatchPress() { return false; }
  // False leaves a drag that starts in this direction to an object further up, if one wants it.
  virtual bool WantsDrag(const PointerEvent&) { return true; }
  // For a handle: a press on it is a drag from the first pixel, whatever is above it.
  virtual bool DragsAtOnce() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  // False lets the event rise further.
  virtual bool OnWheel(const PointerEvent&) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace engine
