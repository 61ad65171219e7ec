/*
 * Turns pointer events into callbacks, each of which may be left unset. A press fixes the starting
 * point, drags update the direction from it, and the release reports the last direction.
 */
#include "app/widgets/drag_area.h"

#include "app/util/geometry.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace marvolune {

float DragArea::Angle() const { return GetAngle::Angle({_dir, 0}, Vec3(0)); }

void DragArea::OnPointerDown(const PointerEvent& event) {
  _touchPoint = object.ToLocal({event.position, 0});
  _dir = Vec2(0);  // or a plain tap would repeat the last flick
  _pressTime = Time::Now();
  if (pointDown) pointDown();
}

void DragArea::OnPointerUp(const PointerEvent&) {
  // With the default 0.3, a release after 0.2 seconds is reported and one after 0.5 is not. A
  // plain tap reports a zero direction.
  if (pointUp && Time::Now() - _pressTime <= touchCallBackMaxWaitTime) pointUp(_dir);
}

void DragArea::OnClick(const PointerEvent&) {
  if (onClickAction) onClickAction();
}

void DragArea::OnBeginDrag(const PointerEvent&) {
  if (onDragBeginAction) onDragBeginAction();
}

void DragArea::OnDrag(const PointerEvent& event) {
  _dir = Vec2(object.ToLocal({event.position, 0})) - _touchPoint;
  if (pointOnDrag) pointOnDrag(_dir);
}

void DragArea::OnEndDrag(const PointerEvent&) {
  if (onEndDrag) onEndDrag(_dir);
}

}  // namespace marvolune
