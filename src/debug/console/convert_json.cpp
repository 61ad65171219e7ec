/*
 * Cuts a long UTF-8 text into lines by counting the bytes that begin a character;
 * `TestConsole::FieldLine` uses it for the JSON of a save's field.
 */
#include "debug/console/convert_json.h"

#include <algorithm>
#include <vector>

namespace marvolune {
namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Pieces of at most `count` characters.
std::vector<std::string_view> Pieces(std::string_view text, size_t count) {
  std::vector<std::string_view> pieces;
  size_t start = 0, characters = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool atCharacter = i == text.size() || !IsContinuation(text[i]);
    if (!atCharacter) continue;
    // With a count of 2, "abcde" gives "ab" and "cd" at the limit and "e" at the end; "abcd" gives
    // two pieces and no empty third.
    if (characters == count || (i == text.size() && i > start)) {
      pieces.push_back(text.substr(start, i - start));
      start = i;
      characters = 0;
    }
    ++characters;
  }
  return pieces;
}

size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return !IsContinuation(c); }));
}

}  // namespace

std::string ConvertJson::GetAutoLineString(std::string_view text, size_t lineLength) {
  if (lineLength == 0 || Characters(text) <= lineLength) return std::string(text);
  std::string lines;
  for (const std::string_view piece : Pieces(text, lineLength)) lines.append(piece).append("\n");
  return lines;
}

}  // namespace marvolune
