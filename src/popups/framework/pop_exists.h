#pragma once

#include <string_view>

namespace marvolune {

// Whether a popup's or a page's template is there to be opened: some come with later parts of the game, and their
// openers stay hidden or do nothing until then. The game's one way of asking.
bool PopupExists(std::string_view path);

}  // namespace marvolune
