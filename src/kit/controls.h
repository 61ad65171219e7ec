#pragma once

#include "engine/ui/layout.h"
#include "kit/icon.h"
#include "kit/labels.h"

// The wide ones fill their column; elsewhere give them a `.Width`, or let them `Grow`.
namespace marvolune::kit {

// A `Toggle`.
Node Checkbox(std::string name, const Words& words, bool on = false);

// A `Toggle` for a row of filters, of which any number may be on. It shares the row equally with its neighbours, but is
// never narrower than its words while the row has room; short of room, all the row's chips shrink together.
Node Chip(std::string name, const Words& words, bool on = false);

// A `Slider`, from 0 to 1 until it is set up otherwise.
Node SliderBar(std::string name, float value = 0);
// An `InputField`.
Node TextField(std::string name, const Words& placeholder = {}, std::optional<marvolune::Icon> icon = std::nullopt);
// A `Dropdown`.
Node Chooser(std::string name);

// These have no size of their own: give them a `.Height`, `.Stretch` them or let them `GrowDown`.
// A `ScrollView` over "Viewport/Content", which is a column of the children, or a row. A row fades out at an end that
// its content runs past.
Node ScrollColumn(std::string name, std::vector<Node> children = {}, float gap = space::kS);
Node ScrollRow(std::string name, std::vector<Node> children = {}, float gap = space::kS);
// A `RecyclingList` over "Viewport/Content", for rows that are too many to exist all at once.
Node List(std::string name, Axis axis = kVertical, float gap = space::kS);

}  // namespace marvolune::kit
