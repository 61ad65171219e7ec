#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout.h"

namespace engine {

// Which way the children of a row or a grid run.
enum class RowDirection {
  Reading,      // from the right in a language read from the right, as a row runs unless it says otherwise
  Fixed,        // from the left in every language, on purpose: the lanes of the track, the digits of a number
  LeftToRight,  // from the left without a reason: the audit calls it out in a language read from the right
};

// Places its active children. After changing a setting of a live group, call `MarkLayoutDirty`.
class LayoutGroup : public Component {
 public:
  Insets padding;
  // Where the children gather when there is room to spare: one of `anchor`. A row that runs from the right mirrors it.
  Vec2 alignment = anchor::kCentre;
  // Of a row, or of the cells of a grid; a column ignores it.
  RowDirection direction = RowDirection::Reading;

  // Whether the first child stands at the right, in the language in use.
  bool RunsFromTheRight() const;

  // Of the children and the padding; a height is that at the present width.
  float Preferred(Axis axis) { return Measure(axis) + Padding(axis); }
  // Whether the object takes the size of its content when no group above it decides.
  bool Fits(Axis axis);
  // Places the children along one axis.
  virtual void Arrange(Axis axis) = 0;

 protected:
  using Elements = std::vector<LayoutElement*>;

  // What the children need, without the padding.
  virtual float Measure(Axis axis) = 0;

  // Replaces what `into` holds with the children that take part.
  void Children(Elements& into) const;
  float Padding(Axis axis) const;
  float Room(Axis axis) const { return Rectangle().Size()[axis] - Padding(axis); }
  // Distances run from the left or the top, inside the padding. This one aligns something of the given size.
  float AlignedStart(Axis axis, float size) const;
  void Place(LayoutElement& child, Axis axis, float start, float size) const;

  void OnAwake() override;

 private:
  void OnEnable() override { MarkLayoutDirty(object); }
  void OnDisable() override { MarkLayoutDirty(object); }
  void OnRectChanged() override { MarkLayoutDirty(object); }
  void OnParentChanged() override { MarkLayoutDirty(object); }
  void OnChildrenChanged() override { MarkLayoutDirty(object); }
};

// Children in a line. In a row that is too narrow, those that are sized by their content give way.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Children without a size of their own across the line fill it, instead of taking their content's.
  bool fillAcross = false;

  void Arrange(Axis axis) override;
  void CopyFrom(const LineLayout& source, const CopyMap& copies);

 protected:
  explicit LineLayout(Axis along) : _along(along) {}

 private:
  float Measure(Axis axis) override;
  float Gaps(const Elements& children) const;
  void SizesAlong(const Elements& children, std::vector<float>& sizes) const;
  bool KeepsContent(LayoutElement& child) const;
  void ShareAboveContent(const Elements& children, float spare, std::vector<float>& sizes) const;
  float SizeAcross(LayoutElement& child, Axis axis) const;

  Axis _along;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(kVertical) {}
};

// Cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { alignment = anchor::kTop; }

  Vec2 cellSize{100}, spacing{0};
  // 0 for as many as fit.
  int columns = 0;

  void Arrange(Axis axis) override;
  void CopyFrom(const GridLayout& source, const CopyMap& copies);

 private:
  float Measure(Axis axis) override;
  int Columns() const;
};

}  // namespace engine
