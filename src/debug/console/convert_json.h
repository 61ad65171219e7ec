#pragma once

#include <string>
#include <string_view>

namespace marvolune {

// Long texts made readable in the console, cut into lines. Lengths count characters, not bytes, so that a line never
// ends inside one.
struct ConvertJson {
  // A text of at most `lineLength` characters as it is; a longer one in pieces of that many, each ended by "\n".
  static std::string GetAutoLineString(std::string_view text, size_t lineLength);
};

}  // namespace marvolune
