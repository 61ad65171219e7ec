#pragma once

#include "kit/icon.h"
#include "kit/labels.h"

namespace marvolune::kit {

struct PopupLook {
  std::string closeName = "CloseBtn";  // empty for no close button
  float width = size::kPopupWidth;
};

// A scrim over its parent and, in its middle, "Frame": a column of the title and the children, as high as they are.
// It eases in whenever it is shown.
Node Popup(std::string name, const Words& title, std::vector<Node> children, const PopupLook& look = {});
// Makes any node fade in and settle whenever it is shown.
Node EaseIn(Node node);

// A row on a card, for a list. Let one child `Grow`.
Node ListCell(std::string name, std::vector<Node> children, float height = size::kCell);
// An icon and words on the left, and a control on the right.
Node SettingRow(marvolune::Icon icon, const Words& words, Node control);
// Words between two lines, to head a part of a page.
Node Section(std::string name, const Words& words);

// A bar of `NavButton`s along the bottom of its parent.
Node NavBar(std::string name, std::vector<Node> buttons);
// A `Button`; its child "Select" is its lit face, which code shows.
Node NavButton(std::string name, marvolune::Icon icon, const Words& words);
inline constexpr float kNavBarHeight = 136;

}  // namespace marvolune::kit
