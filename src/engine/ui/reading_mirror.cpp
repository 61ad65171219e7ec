/*
 * Flips the rectangles below an object whenever the reading direction of the language no longer
 * agrees with `_mirrored`. That flag records how the parts stand now, so `Follow` flips them once
 * for each change of direction, and `Forward` reads it to give the sign for sideways movement.
 */
#include "engine/ui/reading_mirror.h"

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

bool PlacedBy(const Ref<LayoutGroup>& group, Object& child) {
  if (!group || !group->Enabled()) return false;
  const Ref<LayoutElement> element = child.Get<LayoutElement>();
  return !(element && element->ignoreLayout);
}

}  // namespace

void FlipAcrossParent(RectTransform& rect) {
  const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot(), at = rect.AnchoredPosition();
  // The two edges swap roles, so that the minimum stays below the maximum: anchors from 0 to 0.25
  // become 0.75 to 1.
  rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  rect.SetPivot({1 - pivot.x, pivot.y});
  rect.SetAnchoredPosition({-at.x, at.y});
}

float ReadingMirror::Forward(const Object& object) {
  const Ref<ReadingMirror> mirror = object.GetAbove<ReadingMirror>();
  return mirror && mirror->_mirrored ? -1 : 1;
}

void ReadingMirror::CopyFrom(const ReadingMirror& source, const CopyMap&) { _mirrored = source._mirrored; }

void ReadingMirror::OnAwake() {
  Listen(Locale::Get().changed, &ReadingMirror::Follow);
  Follow();
}

void ReadingMirror::Follow() {
  // Changing between two languages of the same direction must not flip anything, since a second
  // flip would undo the first.
  if (Locale::Get().Current().rightToLeft == _mirrored) return;
  _mirrored = !_mirrored;
  FlipBelow(object);
}

void ReadingMirror::FlipBelow(Object& parent) {
  const Ref<LayoutGroup> group = parent.Get<LayoutGroup>();
  if (group && group->Enabled() && group->direction == RowDirection::Fixed) return;
  // A scroll view's content stands where the scrolling puts it, and a slider's handle where its value does.
  if (parent.Get<ScrollView>() || parent.Get<Slider>()) return;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    // The nested mirror follows the language by itself; going on here would flip its parts twice.
    if (child.Get<ReadingMirror>()) continue;
    if (RectTransform* rect = child.FindRectangle(); rect && !PlacedBy(group, child)) FlipAcrossParent(*rect);
    // Reached for children that a group places too: they aren't flipped themselves, but their own
    // parts may need it.
    FlipBelow(child);
  }
}

}  // namespace engine
