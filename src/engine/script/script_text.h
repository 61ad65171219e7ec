#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CustomVariables;

// A text of a script with places for its variables, `{Name}`. The places are found when the script is read and
// filled when the text is used, so a value is never read as script: a name typed as "Mira @Goto x" stays those words.
// A backslash makes the next character plain ("\{" is a brace, "\\" a backslash).
class TextTemplate {
 public:
  TextTemplate() = default;
  static TextTemplate Parse(std::string_view written);

  // A place whose variable was never set stays as written.
  std::string Fill(const CustomVariables& variables) const;
  bool HasPlaces() const;
  bool Empty() const { return _pieces.empty(); }

 private:
  struct Piece {
    std::string text;  // the plain text, or the variable's name
    bool isPlace = false;
  };
  std::vector<Piece> _pieces;
};

// Whether the bytes are well-formed UTF-8: no stray or overlong sequences, surrogates or values past U+10FFFF.
bool IsUtf8(std::string_view bytes);

// The characters a layout generates for the text: code points, never bytes, and with `richText` no tags.
std::vector<char32_t> GeneratedCharacters(std::string_view text, bool richText = true);

// Those of them that take room on a line: not line breaks, other controls or zero-width marks.
bool TakesRoom(char32_t code);
int CountVisibleCharacters(std::string_view text, bool richText = true);

}  // namespace engine
