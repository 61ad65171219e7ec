/*
 * Derives an object's rectangle and local position from its anchors, pivot, offset and size. The
 * setters store their inputs and end in `Refresh`, which reads the parent's rectangle and passes a
 * changed one down to the children. `FollowObject` works the other way, from position to offset.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/object.h"

namespace engine {

RectTransform::RectTransform() : _anchoredPosition(object.LocalPosition()) {
  object._rectangle = this;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Refresh();
}

// With equal anchors and a centred pivot, corners (10, 20) and (110, 70) give a size delta of
// (100, 50) and an anchored position of (60, 45).
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
  Refresh();
}

void RectTransform::Stretch(Insets insets) {
  _anchorMin = anchor::kBottomLeft;
  _anchorMax = anchor::kTopRight;
  // The upper right offset counts outwards, so insets there turn negative: 10 left and 30 right
  // make the width 40 less than the parent's.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().size); }

Rect RectTransform::WorldRect() const {
  // Rotation can make any corner the lowest, so all four are compared.
  Vec2 low = object.ToWorld({_rect.min, 0}), high = low;
  for (const Vec2 corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight}) {
    const Vec2 point = object.ToWorld({_rect.min + _rect.size * corner, 0});
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high - low};
}

void RectTransform::CopyFrom(const RectTransform& source, const CopyMap&) {
  _anchorMin = source._anchorMin;
  _anchorMax = source._anchorMax;
  _pivot = source._pivot;
  _anchoredPosition = source._anchoredPosition;
  _sizeDelta = source._sizeDelta;
  // The rectangle is derived anew, since the copy may have another parent.
  Refresh();
}

Rect RectTransform::AnchorBox() const {
  const RectTransform* parent = object._parent ? object._parent->_rectangle : nullptr;
  if (!parent) return {};
  return {parent->_rect.min + parent->_rect.size * _anchorMin, parent->_rect.size * (_anchorMax - _anchorMin)};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect box = AnchorBox();
  return box.min + box.size * _pivot;
}

void RectTransform::Refresh() {
  const Vec3 position(AnchorPoint() + _anchoredPosition, object._localPosition.z);
  if (position != std::exchange(object._localPosition, position)) object.MarkMoved();

  const Vec2 size = AnchorBox().size + _sizeDelta;
  const Rect rect{-size * _pivot, size};
  // Children depend on this rectangle but not on the object's position, so a mere move stops here.
  if (rect == std::exchange(_rect, rect)) return;
  for (size_t i = 0; i < object._children.size(); ++i) {
    if (RectTransform* child = object._children[i]->_rectangle) child->Refresh();
  }
  object.TellRectChanged();
}

// Solves the sum in `Refresh` for the offset, so that the next refresh leaves the object where it
// is.
void RectTransform::FollowObject() { _anchoredPosition = Vec2(object._localPosition) - AnchorPoint(); }

}  // namespace engine
