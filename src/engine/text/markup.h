#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a basic colour's name, such as "red".
std::optional<Color> ParseColor(std::string_view text);

// What the tags around a character make of it.
struct Emphasis {
  std::optional<Color> color;
  float size = 0;  // 0 is the text's own
  bool bold = false;
  bool italic = false;

  bool operator==(const Emphasis&) const = default;
};

struct MarkedCharacter {
  char32_t code;
  int offset;  // in bytes, from the start of the source
  Emphasis emphasis;
};

// Decodes UTF-8; damaged bytes read as U+FFFD. With `tags`, <color=#rrggbb>, <size=N>, <b> and <i> apply up to their
// closing tags; anything else in angle brackets is plain text.
std::vector<MarkedCharacter> ParseMarkup(std::string_view source, bool tags);

}  // namespace engine
