#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// One rule sizes everything in a layout: a side that was given a size keeps it, and a side left at 0 takes the size of
// its content. Layout happens just before drawing, and only where something has changed. Widths are settled before
// heights, so that wrapped text knows how wide it is when it is asked for its height.
namespace engine {

// Also the index into a `Vec2`.
enum Axis { kHorizontal, kVertical };

// Says that the object's natural size, or a setting of its layout, has changed. Does nothing outside a layout.
void MarkLayoutDirty(Object& object);
// Does all pending layout at once, for code that needs to measure the result.
void LayOutNow();

// An object's part in a layout. A group gives one to each child that has none.
class LayoutElement : public Component {
 public:
  // The child's share of the room that is left over along the group; across it, any share fills the group.
  float flexibleWidth = 0, flexibleHeight = 0;
  float minWidth = 0, minHeight = 0;
  // A size that its content doesn't take it past, unless given one; 0 for none.
  float maxWidth = 0;
  // What it asks for when its content asks for less, as a count keeps room for the largest it may show. Unlike a given
  // size, a row short of room takes it back, down to `minWidth`.
  float preferredWidth = 0;
  // With a share, it gets no less than its content's size while there is room: the children with shares then come
  // out as equal as that allows, rather than a long label being squeezed into an equal share.
  bool atLeastContent = false;
  // The group leaves the child where it is.
  bool ignoreLayout = false;

  float Flexible(Axis axis) const { return axis == kHorizontal ? flexibleWidth : flexibleHeight; }
  float Min(Axis axis) const { return axis == kHorizontal ? minWidth : minHeight; }
  // Whether the side was given a size, by a template or by code.
  bool IsFixed(Axis axis);
  float Preferred(Axis axis);
  // Sets the size on a layout's behalf, which doesn't count as giving it one.
  void Drive(Axis axis, float size);

  void CopyFrom(const LayoutElement& source, const CopyMap& copies);

 private:
  void OnRectChanged() override { MarkLayoutDirty(object); }
  void NoteGivenSize(Axis axis);

  Vec2 _given{0}, _driven{0};
};

}  // namespace engine
