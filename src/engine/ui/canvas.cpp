/*
 * Fits root canvases to the screen and lets canvases, groups and masks shape how their part of the
 * tree is drawn and hit. Each `Modify` edits a `CanvasScope` that already holds what the objects
 * above made of it, so most changes narrow it further. `CoverScreen` must run again whenever the
 * reference size, the match, the parent or the screen changes.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/object.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer.h"

namespace engine {

Ref<Canvas> CanvasAbove(const Object& object) {
  return object.Parent() ? object.Parent()->GetAbove<Canvas>() : nullptr;
}

void Canvas::SetReferenceSize(Vec2 size) {
  _referenceSize = size;
  CoverScreen();
}

void Canvas::SetMatch(std::optional<float> widthOrHeight) {
  _match = widthOrHeight;
  CoverScreen();
}

float Canvas::ScaleFactor() const {
  if (const Ref<Canvas> above = CanvasAbove(object)) return above->ScaleFactor();
  // A screen of 1500 x 2001 for a reference of 750 x 1334 has the ratios 2 and 1.5. Without a
  // match the scale is 1.5, for a canvas of 1000 x 1334 units; a match of 0 gives 2. The lower
  // bound of 1 pixel keeps the scale above 0, since `CoverScreen` divides by it.
  const Vec2 ratio = glm::max(ScreenSize(), 1.0f) / _referenceSize;
  return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void Canvas::Modify(CanvasScope& scope) const {
  scope.visible &= Enabled();
  scope.blocksRaycasts &= blocksRaycasts;
  if (!sortingOrder) return;
  scope.order = *sortingOrder;
  // `clip` too, as it already holds the masks above when the modifiers run.
  scope.clip = scope.childClip = {{0, 0}, ScreenSize()};
}

void Canvas::CopyFrom(const Canvas& source, const CopyMap&) {
  sortingOrder = source.sortingOrder;
  blocksRaycasts = source.blocksRaycasts;
  _referenceSize = source._referenceSize;
  _match = source._match;
  _isRoot = source._isRoot;
}

void Canvas::OnAwake() {
  Engine::Get<Canvases>().Add(*this);
  Pointer::Get();
  OnParentChanged();
}

void Canvas::OnParentChanged() {
  // Must be settled before `CoverScreen`, which leaves nested canvases alone.
  const bool wasRoot = std::exchange(_isRoot, !CanvasAbove(object));
  CoverScreen();
  // A former root still carries the screen's scale, which would multiply with that of its new
  // root.
  if (wasRoot && !_isRoot) {
    object.SetLocalScale(Vec3(1));
    Rectangle().Stretch();
  }
}

void Canvas::CoverScreen() {
  if (!_isRoot) return;
  const float scale = ScaleFactor();
  RectTransform& rect = Rectangle();
  rect.SetAnchors(anchor::kCentre, anchor::kCentre);
  rect.SetPivot(anchor::kCentre);
  rect.SetSize(ScreenSize() / scale);
  object.SetLocalScale(Vec3(scale));
  object.SetPosition({ScreenSize() / 2.0f, 0});
}

// Climbs to the top of the tree, so an interactable group can't undo one above it that is not.
bool CanvasGroup::AllowsInteraction(const Object& target) {
  const Ref<CanvasGroup> group = target.Get<CanvasGroup>();
  if (group && group->Enabled() && !group->interactable) return false;
  return !target.Parent() || AllowsInteraction(*target.Parent());
}

void CanvasGroup::Modify(CanvasScope& scope) const {
  if (!Enabled()) return;
  scope.tint = scope.tint * tint.WithAlpha(tint.a * Clamp01(alpha));
  scope.blocksRaycasts &= blocksRaycasts;
}

void CanvasGroup::CopyFrom(const CanvasGroup& source, const CopyMap&) {
  alpha = source.alpha;
  tint = source.tint;
  interactable = source.interactable;
  blocksRaycasts = source.blocksRaycasts;
}

void Mask::Modify(CanvasScope& scope) const {
  if (!Enabled()) return;
  const Rect rect = scope.Drawn(Rectangle().WorldRect());
  const Vec2 scale = object.WorldScale();
  // Meets the clip from above: 80 to 150 within 0 to 100 leaves 80 to 100. Where they don't meet,
  // the size would be negative and becomes 0, which hides everything.
  const Vec2 min = glm::max(rect.min + Vec2(insets.left, insets.bottom) * scale, scope.childClip.min);
  const Vec2 max = glm::min(rect.Max() - Vec2(insets.right, insets.top) * scale, scope.childClip.Max());
  scope.childClip = {min, glm::max(max - min, 0.0f)};
  const Vec4 fade = Vec4(this->fade.left, this->fade.bottom, this->fade.right, this->fade.top) * scale.x * scope.zoom;
  if (fade != Vec4(0)) {
    const Vec2 inner = rect.min + Vec2(insets.left, insets.bottom) * scale;
    scope.childFade = {{inner, rect.Max() - Vec2(insets.right, insets.top) * scale - inner}, fade};
  }
}

}  // namespace engine
