#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "kit/theme.h"

// Rows, columns and panels are as large as what they hold, unless they are given a size or are stretched. A column
// makes its children as wide as itself, except those that have a width; a row centres its children's heights.
namespace marvolune::kit {

enum class Justify { Start, Centre, End };

struct Flow {
  float gap = space::kS;
  Insets padding;
  // Where the children stand along the row or column when there is room left over.
  Justify justify = Justify::Centre;
  // Of a row: it starts at the right in a language read from the right, unless it is `Fixed`.
  RowDirection direction = RowDirection::Reading;
};

// Sorting orders of canvases.
namespace order {
inline constexpr int kBackdrop = -10, kPage = 0, kBar = 10, kPopup = 100, kCover = 200, kFade = 250, kToast = 300;
}

// A canvas. At the top level it covers the screen; under another it covers its parent.
Node Screen(std::string name, std::vector<Node> children = {}, std::optional<int> sortingOrder = std::nullopt);
// Covers its parent, and shows nothing itself.
Node Layer(std::string name, std::vector<Node> children = {});
// As high as its parent and as wide as a phone, in the middle of a tablet.
Node Page(std::string name, std::vector<Node> children = {});

Node Row(std::vector<Node> children, const Flow& flow = {});
Node Row(std::string name, std::vector<Node> children, const Flow& flow = {});
Node Column(std::vector<Node> children, const Flow& flow = {});
Node Column(std::string name, std::vector<Node> children, const Flow& flow = {});
Node Grid(std::string name, int columns, Vec2 cellSize, std::vector<Node> children = {}, float gap = space::kS);
// A padded column on a surface.
Node Panel(std::string name, std::vector<Node> children, const BoxStyle& surface = surface::kPanel);

// Takes the width that is left in a row. Growing neighbours share it equally.
Node Grow(Node node, float share = 1);
// Takes the height that is left in a column.
Node GrowDown(Node node, float share = 1);
// Stays where its anchors put it, whatever row or column it is in.
Node Floating(Node node);
// Its parts that stand where their anchors put them change sides in a language read from the right, as its rows do:
// for a card whose cover, words and button are placed by hand.
Node Mirrored(Node node);
// Pushes its neighbours apart, in a row or a column.
Node Spacer();
Node Gap(float length);
Node Divider();

}  // namespace marvolune::kit
