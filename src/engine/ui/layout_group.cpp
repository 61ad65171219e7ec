/*
 * Measures and places the children of lines and grids. Measuring gives the size of the content
 * without padding; arranging starts from the room the group has and gives each child a start and a
 * size on one axis. Placing a child sets its rectangle and then arranges a group inside it on the
 * same axis, so one call goes down through nested groups. Widths have to be arranged before
 * heights, since a grid's rows depend on its width.
 */
#include "engine/ui/layout_group.h"

#include <numeric>

#include "engine/locale/locale.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A list lent for the length of a call. It goes back for a later call to reuse, so that laying out again allocates
// nothing once the lists have grown large enough; a call within a call takes a list of its own.
template <class T>
class Lent {
 public:
  Lent() {
    if (Spares().empty()) return;
    list = std::move(Spares().back());
    Spares().pop_back();
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;
  ~Lent() {
    list.clear();
    Spares().push_back(std::move(list));
  }

  std::vector<T> list;

 private:
  // One pool for each element type and thread, so no lock is needed. Clearing a list keeps its
  // memory, which is what makes a spare worth keeping.
  static std::vector<std::vector<T>>& Spares() {
    thread_local std::vector<std::vector<T>> spares;
    return spares;
  }
};

}  // namespace

bool LayoutGroup::RunsFromTheRight() const {
  return direction == RowDirection::Reading && Locale::Get().Current().rightToLeft;
}

void LayoutGroup::OnAwake() {
  Listen(Locale::Get().changed, [this] {
    if (direction == RowDirection::Reading) MarkLayoutDirty(object);
  });
}

// True where the group should take its content's size: its anchors meet on this axis and nobody
// gave it a size. Between parted anchors it follows its parent instead.
bool LayoutGroup::Fits(Axis axis) {
  const RectTransform& rect = Rectangle();
  return rect.AnchorMin()[axis] == rect.AnchorMax()[axis] && !object.GetOrAdd<LayoutElement>()->IsFixed(axis);
}

void LayoutGroup::Children(Elements& into) const {
  into.clear();
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    // Asks only about the child's own switch, so a group under a hidden parent still counts its
    // children.
    if (!child.ActiveSelf()) continue;
    LayoutElement& element = *child.GetOrAdd<LayoutElement>();
    if (!element.ignoreLayout) into.push_back(&element);
  }
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  // Starts count down from the top, so the vertical alignment is flipped: 1 is the top. With a
  // room of 80 and a size of 100, centring gives -10, and the content spills equally over both
  // sides.
  return (Room(axis) - size) * (axis == kHorizontal ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::Place(LayoutElement& child, Axis axis, float start, float size) const {
  RectTransform& rect = child.Rectangle();
  // Pinned first, so that `Drive` sees anchors that meet and writes the size as it is, and the
  // position below counts from the parent's top left corner.
  rect.SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
  child.Drive(axis, size);
  Vec2 position = rect.AnchoredPosition();
  float left = padding.left + start;
  // Mirrored whole, padding and all.
  if (axis == kHorizontal && RunsFromTheRight()) left = Rectangle().Size().x - left - size;
  // The position is that of the pivot, and y grows upwards. In a group 300 wide with a left
  // padding of 10, a first child 50 wide has its left edge at 10, or mirrored at 300 - 10 - 50 =
  // 240; a middle pivot then puts x at 265.
  position[axis] =
      axis == kHorizontal ? left + size * rect.Pivot().x : -padding.top - start - size * (1 - rect.Pivot().y);
  rect.SetAnchoredPosition(position);

  const Ref<LayoutGroup> inner = child.object.Get<LayoutGroup>();
  // Comes after the child has its size, which decides the room its own children get.
  if (inner && inner->Enabled()) inner->Arrange(axis);
}

float LineLayout::Gaps(const Elements& children) const {
  // The size is unsigned, so taking 1 from an empty list's would wrap round to a huge number.
  return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

float LineLayout::Measure(Axis axis) {
  Lent<LayoutElement*> lent;
  Elements& children = lent.list;
  Children(children);
  float sum = Gaps(children), largest = 0;
  for (LayoutElement* child : children) {
    const float size = child->Preferred(axis);
    sum += size;
    largest = std::max(largest, size);
  }
  // Widths of 50 and 70 with a spacing of 10 make a row 130 wide, but a column 70 wide.
  return axis == _along ? sum : largest;
}

void LineLayout::SizesAlong(const Elements& children, std::vector<float>& sizes) const {
  Lent<float> lent;
  std::vector<float>& give = lent.list;
  sizes.clear();
  float spare = Room(_along) - Gaps(children), shares = 0;
  bool someKeepContent = false;
  for (LayoutElement* child : children) {
    const bool fixed = child->IsFixed(_along);
    const bool keepsContent = KeepsContent(*child);
    // Starting from nothing makes equal shares come out equally large, whatever is in them.
    const float size =
        child->Flexible(_along) > 0 && !fixed && !keepsContent ? child->Min(_along) : child->Preferred(_along);
    sizes.push_back(size);
    // What the child can give up when room is short. Heights give nothing, so a column too tall
    // for its group overflows.
    give.push_back(fixed || _along == kVertical ? 0 : size - child->Min(_along));
    spare -= size;
    shares += child->Flexible(_along);
    someKeepContent |= keepsContent;
  }

  // Only for room left over: when it is short, children that keep their content shrink like the
  // others.
  if (spare > 0 && shares > 0 && someKeepContent) return ShareAboveContent(children, spare, sizes);
  const float allGive = std::accumulate(give.begin(), give.end(), 0.0f);
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (spare > 0 && shares > 0) sizes[i] += spare * children[i]->Flexible(_along) / shares;
    // Widths of 200 and 100 with minimums of 50 can give 150 and 50. Short by 100, each gives half
    // of that and they end at 125 and 75. The cap at 1 keeps them from going below their minimums.
    if (spare < 0 && allGive > 0) sizes[i] -= give[i] * std::min(1.0f, -spare / allGive);
  }
}

bool LineLayout::KeepsContent(LayoutElement& child) const {
  return child.atLeastContent && child.Flexible(_along) > 0 && !child.IsFixed(_along);
}

// Each share is as large as a level that is the same for all, except where content is larger: those keep their
// content, and the level is found again for the others.
void LineLayout::ShareAboveContent(const Elements& children, float spare, std::vector<float>& sizes) const {
  Lent<bool> lent;
  std::vector<bool>& sharing = lent.list;
  for (LayoutElement* child : children) sharing.push_back(KeepsContent(*child));
  // With equal shares, contents of 150, 50 and 40 and a spare of 60, the first level is 300 / 3 =
  // 100. The 150 drops out, the next level is (60 + 50 + 40) / 2 = 75, and the sizes are 150, 75
  // and 75.
  float level = 0;
  // Ends because each further round has at least one child fewer sharing.
  for (bool settled = false; !settled;) {
    float room = spare, shares = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      // A sharing child's content goes back into the pot, as its share replaces that size rather
      // than adding to it.
      if (sharing[i]) room += sizes[i];
      if (sharing[i] || !KeepsContent(*children[i])) shares += children[i]->Flexible(_along);
    }
    level = shares > 0 ? room / shares : 0;
    settled = true;
    for (size_t i = 0; i < children.size(); ++i) {
      if (sharing[i] && sizes[i] >= level * children[i]->Flexible(_along)) {
        sharing[i] = false;
        settled = false;
      }
    }
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const float share = level * children[i]->Flexible(_along);
    if (sharing[i]) {
      sizes[i] = share;
    } else if (!KeepsContent(*children[i])) {
      // These take their share on top of the size they have; a child without a share adds 0.
      sizes[i] += share;
    }
  }
}

float LineLayout::SizeAcross(LayoutElement& child, Axis axis) const {
  const float room = std::max(Room(axis), child.Min(axis));
  if (child.Flexible(axis) > 0) return room;
  if (child.IsFixed(axis)) return child.Preferred(axis);
  const float preferred = fillAcross ? 0 : child.Preferred(axis);
  // Content wider than the room is cut to it, while a given size above is not. A child with no
  // size of its own fills the room.
  return preferred > 0 ? std::min(preferred, room) : room;
}

void LineLayout::Arrange(Axis axis) {
  Lent<LayoutElement*> lent;
  Elements& children = lent.list;
  Children(children);
  if (axis != _along) {
    for (LayoutElement* child : children) {
      const float size = SizeAcross(*child, axis);
      Place(*child, axis, AlignedStart(axis, size), size);
    }
    return;
  }
  Lent<float> lentSizes;
  std::vector<float>& sizes = lentSizes.list;
  SizesAlong(children, sizes);
  // The line is aligned as one block, gaps included, whereas across it each child is aligned
  // alone.
  float start = AlignedStart(axis, std::accumulate(sizes.begin(), sizes.end(), Gaps(children)));
  for (size_t i = 0; i < children.size(); ++i) {
    Place(*children[i], axis, start, sizes[i]);
    start += sizes[i] + spacing;
  }
}

void LineLayout::CopyFrom(const LineLayout& source, const CopyMap&) {
  padding = source.padding;
  alignment = source.alignment;
  direction = source.direction;
  spacing = source.spacing;
  fillAcross = source.fillAcross;
}

int GridLayout::Columns() const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return columns;
  // Three columns need only two gaps, so one is added to the room: 320 with cells of 100 and a
  // spacing of 10 gives 330 / 110 = 3. The slack keeps rounding from making that 2, and the
  // minimum of 1 keeps the divisions by it valid.
  return std::max(1, FloorToInt((Room(kHorizontal) + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

float GridLayout::Measure(Axis axis) {
  Lent<LayoutElement*> lent;
  Children(lent.list);
  const int count = static_cast<int>(lent.list.size());
  // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. Without a set number of
  // columns, the width asked for is that of all the children in one row.
  const int cells = axis == kVertical ? (count + Columns() - 1) / Columns() : columns > 0 ? columns : count;
  return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayout::Arrange(Axis axis) {
  Lent<LayoutElement*> lent;
  Elements& children = lent.list;
  Children(children);
  const int perRow = Columns();
  const float step = cellSize[axis] + spacing[axis];
  // The width counts full rows even when there are fewer children, so a part-filled row starts
  // where a full one would.
  const float extent = axis == kVertical ? Measure(axis) : static_cast<float>(perRow) * step - spacing.x;
  const float start = AlignedStart(axis, extent);
  for (int i = 0; i < std::ssize(children); ++i) {
    const int cell = axis == kHorizontal ? i % perRow : i / perRow;
    Place(*children[i], axis, start + static_cast<float>(cell) * step, cellSize[axis]);
  }
}

void GridLayout::CopyFrom(const GridLayout& source, const CopyMap&) {
  padding = source.padding;
  alignment = source.alignment;
  direction = source.direction;
  cellSize = source.cellSize;
  spacing = source.spacing;
  columns = source.columns;
}

}  // namespace engine
