#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  bool operator==(const Insets&) const = default;
};

// An object's rectangle, anchored to its parent's. y points up, and the object's origin is the pivot.
//
// The anchors mark out a box in the parent (a point, if they are equal). The rectangle is `SizeDelta` larger than that
// box, and its pivot lies `AnchoredPosition` away from the same point of the box. Changes take effect at once.
class RectTransform final : public Component {
 public:
  RectTransform();

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  // The lower left and upper right corners, measured from those of the anchors' box.
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent.
  void Stretch(Insets insets = {});

  Vec2 Size() const { return _rect.size; }
  // Keeps the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  // In the object's own space.
  Rect LocalRect() const { return _rect; }
  // The upright box around the rectangle in the world, which under a screen canvas is the screen, in pixels.
  Rect WorldRect() const;

  void CopyFrom(const RectTransform& source, const CopyMap& copies);

 private:
  friend class Object;
  Rect AnchorBox() const;
  Vec2 AnchorPoint() const;
  void Refresh();
  void FollowObject();

  Vec2 _anchorMin = anchor::kCentre, _anchorMax = anchor::kCentre, _pivot = anchor::kCentre;
  Vec2 _anchoredPosition{0}, _sizeDelta{0};
  Rect _rect;
};

}  // namespace engine
