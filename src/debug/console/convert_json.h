#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marvolune {

// Long texts made readable in the console: cut into lines, and JSON pressed together, escaped or laid out again.
// Lengths count characters, not bytes, so that a line never ends inside one.
struct ConvertJson {
  // A text of at most `lineLength` characters as it is; a longer one in pieces of that many, each ended by "\n".
  static std::string GetAutoLineString(std::string_view text, size_t lineLength);
  // Chunks of `chunkLength` characters, each cut into lines as above.
  static std::vector<std::string> GetSeparateSubString(std::string_view text, size_t chunkLength, size_t lineLength);
  // Without the blanks and line breaks that stand outside strings.
  static std::string Compress(std::string_view json);
  // Escaped to stand inside a JSON string.
  static std::string String2Json(std::string_view text);
  // Compressed, then a member or an element to a line, each indented by a tab for every container it is in.
  static std::string Format(std::string_view json);
};

}  // namespace marvolune
