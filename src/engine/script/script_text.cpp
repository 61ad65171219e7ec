/*
 * Prepares script text for use: templates whose variables are filled in late, a check of raw
 * bytes, and counts of what a reader sees. `Parse` splits a text once into plain pieces and
 * places, which `Fill` joins with the current values as often as needed. The visible count first
 * lets the markup parser produce code points, then drops those that take no room.
 */
#include "engine/script/script_text.h"

#include "engine/script/custom_variables.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

bool IsNameStart(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) || letter == '_'; }
bool IsNameLetter(char letter) { return IsNameStart(letter) || std::isdigit(static_cast<unsigned char>(letter)); }

// The length of the `{Name}` at the start of the text, or 0.
size_t PlaceLength(std::string_view text) {
  // "{Name}" gives 6: the scan starts at 2 and stops on the brace at 5. "{}", "{1a}" and an
  // unclosed "{Name" give 0, so they stay plain text.
  if (text.size() < 3 || text[0] != '{' || !IsNameStart(text[1])) return 0;
  size_t end = 2;
  while (end < text.size() && IsNameLetter(text[end])) ++end;
  return end < text.size() && text[end] == '}' ? end + 1 : 0;
}

}  // namespace

TextTemplate TextTemplate::Parse(std::string_view written) {
  TextTemplate parsed;
  const auto plain = [&](std::string_view text) {
    // Neighbouring plain characters share one piece; only a place, or the start of the text, makes
    // a new one necessary.
    if (parsed._pieces.empty() || parsed._pieces.back().isPlace) parsed._pieces.push_back({});
    parsed._pieces.back().text += text;
  };
  for (size_t at = 0; at < written.size();) {
    // Tested before places, so that an escaped brace can't open one. A backslash at the very end
    // has nothing to escape and is kept as plain text.
    if (written[at] == '\\' && at + 1 < written.size()) {
      plain(written.substr(at + 1, 1));
      at += 2;
    } else if (const size_t length = PlaceLength(written.substr(at))) {
      parsed._pieces.push_back({std::string(written.substr(at + 1, length - 2)), true});
      at += length;
    } else {
      plain(written.substr(at++, 1));
    }
  }
  return parsed;
}

std::string TextTemplate::Fill(const CustomVariables& variables) const {
  std::string filled;
  for (const Piece& piece : _pieces) {
    if (!piece.isPlace) {
      filled += piece.text;
    } else if (const std::string* value = variables.Find(piece.text)) {
      filled += *value;
    } else {
      filled += '{' + piece.text + '}';
    }
  }
  return filled;
}

bool TextTemplate::HasPlaces() const {
  return std::any_of(_pieces.begin(), _pieces.end(), [](const Piece& piece) { return piece.isPlace; });
}

bool IsUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t code = 0;
    if (first < 0x80) {
      ++at;
      continue;
    } else if ((first & 0xE0) == 0xC0) {
      length = 2, code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
      length = 3, code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
      length = 4, code = first & 0x07;
    } else {
      return false;
    }
    if (at + length > bytes.size()) return false;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC builds up as 0x2, 0x82 and 0x20AC.
      code = code << 6 | (next & 0x3F);
    }
    // Indexed by length. C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
    // refused as overlong. Four bytes can hold values up to 0x1FFFFF, hence the upper bound.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

std::vector<char32_t> GeneratedCharacters(std::string_view text, bool richText) {
  std::vector<char32_t> codes;
  for (const MarkedCharacter& character : ParseMarkup(text, richText)) codes.push_back(character.code);
  return codes;
}

bool TakesRoom(char32_t code) {
  // Spaces do take room, including U+00A0, which is why the second range stops just before it.
  const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
  const bool zeroWidth = (code >= 0x200B && code <= 0x200F) || code == 0x2028 || code == 0x2029 ||
                         (code >= 0x2060 && code <= 0x2064) || code == 0xFEFF;
  return !control && !zeroWidth;
}

// Counts code points, so an "e" followed by the combining accent U+0301 counts as two.
int CountVisibleCharacters(std::string_view text, bool richText) {
  const std::vector<char32_t> codes = GeneratedCharacters(text, richText);
  return static_cast<int>(std::count_if(codes.begin(), codes.end(), TakesRoom));
}

}  // namespace engine
