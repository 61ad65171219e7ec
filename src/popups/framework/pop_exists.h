#pragma once

#include <string_view>

namespace marvolune {

// Whether a popup's template is there to be opened. Every fixed path has one (a test sees to it); only a path that the
// configuration names may have none, such as the gift offer of a theme without its art.
bool PopupExists(std::string_view path);

}  // namespace marvolune
