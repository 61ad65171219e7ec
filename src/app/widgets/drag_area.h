#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "kit/prelude.h"

namespace marvolune {

// Reports presses and drags on its object. Directions run from where the press came down, in the object's own units.
class DragArea : public Component, public IPressHandler, public IDragHandler {
 public:
  using DirectionAction = std::function<void(Vec2)>;

  Vec2 Dir() const { return _dir; }
  // From -180 to 180 degrees; 0 is to the right.
  float Angle() const;

  Action pointDown, onClickAction, onDragBeginAction;
  DirectionAction pointOnDrag, onEndDrag;
  // Only for a press that lasted no longer than `touchCallBackMaxWaitTime` seconds: a flick.
  DirectionAction pointUp;
  float touchCallBackMaxWaitTime = 0.3f;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Vec2 _touchPoint{0}, _dir{0};
  double _pressTime = 0;
};

}  // namespace marvolune
