/*
 * Splits source text into characters, each carrying the emphasis in force where it stands. Every
 * '<' with a '>' after it is offered to the open tags: a piece they accept changes their state and
 * yields no character, while a refused one is decoded as plain text from its '<' on.
 */
#include "engine/text/markup.h"

#include <unicode/utf8.h>

#include <charconv>

namespace engine {
namespace {

constexpr uint32_t kLargestSizeTag = 500;

// The whole text must be digits of the base: an empty one, a sign, a tail as in "12px" or a value
// beyond 32 bits gives nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t value = 0;
  const char* last = digits.data() + digits.size();
  auto [end, error] = std::from_chars(digits.data(), last, value, base);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// The tags that are open. Each kind nests by itself, so closing them out of order does no harm.
class OpenTags {
 public:
  // False if `tag`, given without its brackets, is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(_bold, true);
    if (tag == "i") return Open(_italic, true);
    if (tag == "/b") return Close(_bold);
    if (tag == "/i") return Close(_italic);
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);
    // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which neither prefix
    // below matches.
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
      std::optional<Color> color = ParseColor(value);
      return color && Open(_colors, *color);
    }
    if (tag.starts_with("size=")) {
      std::optional<uint32_t> size = ParseNumber(value, 10);
      // A size of 0 is accepted and reads as the text's own.
      return size && Open(_sizes, static_cast<float>(std::min(*size, kLargestSizeTag)));
    }
    return false;
  }

  Emphasis Current() const {
    return {_colors.empty() ? std::nullopt : std::optional(_colors.back()), _sizes.empty() ? 0 : _sizes.back(),
            !_bold.empty(), !_italic.empty()};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, T value) {
    stack.push_back(value);
    return true;
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // True even with nothing open, so a stray closing tag vanishes from the text.
    return true;
  }

  std::vector<Color> _colors;
  std::vector<float> _sizes;
  // Only the depth counts here: in "<b><b>x</b>y" the y is still bold.
  std::vector<bool> _bold, _italic;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
      {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
      {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},  {"orange", 0xFFA500}, {"grey", 0x808080},  {"magenta", 0xFF00FF}};
  for (auto [name, rgb] : kNamed) {
    if (text == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::optional<uint32_t> value = ParseNumber(text.substr(1), 16);
  if (!value) return std::nullopt;
  switch (text.size() - 1) {
    // Spreads the digits apart, then doubles each: F80 becomes 0F0800, and times 0x11 that is
    // FF8800.
    case 3: return Color::Hex(((*value & 0xF00) << 8 | (*value & 0xF0) << 4 | (*value & 0xF)) * 0x11);
    case 6: return Color::Hex(*value);
    case 8: return Color::Hex(*value >> 8, (*value & 0xFF) / 255.0f);
    default: return std::nullopt;
  }
}

std::vector<MarkedCharacter> ParseMarkup(std::string_view source, bool tags) {
  std::vector<MarkedCharacter> characters;
  characters.reserve(source.size());
  OpenTags open;
  const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
  const int length = static_cast<int>(source.size());
  for (int next = 0; next < length;) {
    const int offset = next;
    if (tags && source[offset] == '<') {
      // The nearest '>' ends the piece. In "a < b <b>c" the first piece is " b <b", which is
      // refused; the scan then goes on character by character and finds the real tag.
      size_t close = source.find('>', offset);
      if (close != source.npos && open.Apply(source.substr(offset + 1, close - offset - 1))) {
        next = static_cast<int>(close) + 1;
        continue;
      }
    }
    UChar32 code;
    U8_NEXT_OR_FFFD(bytes, next, length, code);
    // Dropped characters and tags leave gaps in the offsets, which still count bytes of the
    // source.
    if (code == '\r') continue;
    characters.push_back({static_cast<char32_t>(code == '\t' ? ' ' : code), offset, open.Current()});
  }
  return characters;
}

}  // namespace engine
