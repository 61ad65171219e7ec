#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Names an installed typeface. Characters that it lacks come from the Noto fonts, so any font shows any language.
struct Font {
  std::string_view family = "Noto Sans";  // a literal: the font does not own it
  int weight = 400;                       // 400 is regular, 700 bold
  bool italic = false;
  bool evenFigures = false;  // all digits equally wide, so that a running number stands still

  bool operator==(const Font&) const = default;
};

// Which way a paragraph of words reads. `Own` follows its first letter, as a name or what the player typed does. The
// others are a language's: a paragraph that holds any of its letters reads its way even when a line starts with a
// borrowed word ("VIP أسبوعي" reads from the right in Arabic); one without, its own way.
enum class ReadingDirection : uint8_t { Own, LeftToRight, RightToLeft };

// The sum of the advances of `text`, set on one line at `size`. Tags count as plain characters.
float TextAdvance(std::string_view text, const Font& font, float size);

}  // namespace engine
