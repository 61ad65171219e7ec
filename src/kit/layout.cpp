/*
 * Builds the nodes that arrange others: lines, grids, layers and pages. Rows and columns both come
 * from `LineOf`, which turns a `Flow` into the settings of a layout component, and `Panel` puts a
 * surface under such a column. The wrappers, such as `Grow` and `Floating`, take a finished node
 * and set one more property on it, so they can be nested.
 */
#include "kit/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/reading_mirror.h"
#include "kit/pictures.h"

namespace marvolune::kit {
namespace {

template <class Line>
Node LineOf(std::string name, std::vector<Node> children, const Flow& flow) {
  Node node(std::move(name), std::move(children));
  return node.With<RectTransform>().With<Line>([flow](LineLayout& line) {
    constexpr bool kColumn = std::is_same_v<Line, VerticalLayout>;
    // Relies on the order of `Justify`: Start, Centre and End are 0, 1 and 2, which halve to 0,
    // 0.5 and 1. A column counts from the top, so it flips the value: End gives (0.5, 0) in a
    // column but (1, 0.5) in a row.
    const float along = static_cast<float>(flow.justify) / 2;
    line.alignment = kColumn ? Vec2(0.5f, 1 - along) : Vec2(along, 0.5f);
    line.fillAcross = kColumn;
    line.spacing = flow.gap;
    line.padding = flow.padding;
    line.direction = flow.direction;
  });
}

}  // namespace

Node Screen(std::string name, std::vector<Node> children, std::optional<int> sortingOrder) {
  // The layer underneath floats and stretches, which lets a screen nested in another ignore its
  // parent's layout. Without a sorting order the canvas is handed an empty optional, not 0.
  return Mirrored(Layer(std::move(name), std::move(children))).With<Canvas>([sortingOrder](Canvas& canvas) {
    canvas.sortingOrder = sortingOrder;
    canvas.SetReferenceSize(kReferenceSize);
  });
}

Node Layer(std::string name, std::vector<Node> children) {
  return Floating(Node(std::move(name), std::move(children))).Stretch();
}

Node Page(std::string name, std::vector<Node> children) {
  return Node(std::move(name), std::move(children)).Anchors(anchor::kBottom, anchor::kTop).Width(kReferenceSize.x);
}

Node Row(std::vector<Node> children, const Flow& flow) { return Row("Row", std::move(children), flow); }

Node Row(std::string name, std::vector<Node> children, const Flow& flow) {
  return LineOf<HorizontalLayout>(std::move(name), std::move(children), flow);
}

Node Column(std::vector<Node> children, const Flow& flow) { return Column("Column", std::move(children), flow); }

Node Column(std::string name, std::vector<Node> children, const Flow& flow) {
  return LineOf<VerticalLayout>(std::move(name), std::move(children), flow);
}

Node Grid(std::string name, int columns, Vec2 cellSize, std::vector<Node> children, float gap) {
  return Node(std::move(name), std::move(children)).With<RectTransform>().With<GridLayout>([=](GridLayout& grid) {
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(gap);
  });
}

Node Panel(std::string name, std::vector<Node> children, const BoxStyle& surface) {
  // The surface goes on the column's own node, so the padding of 24 lies inside it. The gap
  // between children stays at the default of `Flow`, 16.
  return On(surface, Column(std::move(name), std::move(children), {.padding = Insets::All(space::kM)}));
}

Node Grow(Node node, float share) {
  // Sets the width's share alone and leaves the height's as it is, which is why `Spacer` can apply
  // both wrappers to one node.
  return node.With<LayoutElement>([share](LayoutElement& element) { element.flexibleWidth = share; });
}

Node GrowDown(Node node, float share) {
  return node.With<LayoutElement>([share](LayoutElement& element) { element.flexibleHeight = share; });
}

Node Floating(Node node) {
  return node.With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout = true; });
}

Node Spacer() { return Grow(GrowDown(Node("Spacer"))); }

// Square, so that it takes the same length in a row as in a column.
Node Gap(float length) { return Node("Gap").Size(length, length); }

// Has a height but no width: the column that holds it stretches it across.
Node Divider() { return Shape("Divider", surface::Flat(color::kLine)).Height(size::kHairline); }

Node Mirrored(Node node) { return node.With<ReadingMirror>(); }

}  // namespace marvolune::kit
