#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

class Face;

// Lengths are in ems, so that a paragraph is shaped once whatever size it ends up at.
struct ShapedGlyph {
  const Face* face;
  uint32_t id;
  int character;  // index of the first character that it stands for
  int level;      // of bidirectional embedding: odd runs from right to left
  float advance;
  Vec2 offset;
};

struct ShapedParagraph {
  std::vector<ShapedGlyph> glyphs;  // in reading order
  bool rightToLeft = false;
};

// `language` is a tag such as "ja" or "zh-TW"; it chooses between regional forms of a character. A price (a currency
// sign beside a number, "$7.99") stays in its own order inside words read from the right, as if isolated.
ShapedParagraph Shape(std::span<const MarkedCharacter> paragraph, const Font& font, std::string_view language,
                      ReadingDirection direction = ReadingDirection::Own);

// For each character, the bidirectional embedding level that the paragraph gives it in that direction (odd: from the
// right), with prices isolated; and whether the paragraph as a whole reads from the right.
std::vector<uint8_t> BidiLevels(std::span<const char32_t> codes, ReadingDirection direction, bool& rightToLeft);

// Turns the glyphs of one line from reading order into left-to-right order.
void OrderForDisplay(std::span<ShapedGlyph> line);

// The writing systems that the game's languages use. Digits, punctuation, symbols, spaces and marks are `Common`.
enum class Script {
  Common,
  Latin,
  Cyrillic,
  Greek,
  Arabic,
  Hebrew,
  Thai,
  Devanagari,
  Han,
  Hiragana,
  Katakana,
  Hangul,
  Other
};
Script ScriptOf(char32_t character);

// Whether a line may start at a character.
enum class LineStart : uint8_t {
  kNever,
  // Only when no word fits on a line: between two characters of a script written without spaces (never inside a run
  // of Latin letters or digits, nor inside a Thai word, nor where the Japanese rule below forbids it).
  kLastResort,
  // At a word, as its language has it: Thai by the words of its dictionary; Chinese and Japanese between most
  // characters, but no line starts with closing punctuation, a small kana or a long vowel mark, and none ends with an
  // opening bracket.
  kWord,
};

// For each character of a paragraph, whether a line may start with it.
std::vector<LineStart> LineStarts(std::span<const MarkedCharacter> paragraph);

// For each character, whether a word of the dictionary of Chinese and Japanese starts with it (true at the first, and
// wherever the text leaves those scripts). Only characters of those scripts are told apart.
std::vector<bool> DictionaryWordStarts(std::span<const char32_t> codes);

// A letter or mark of a script that joins its letters into words, as Arabic, Syriac, N'Ko, Mongolian and Adlam do,
// whether or not the letter itself joins its neighbours (a hamza joins neither): a line never breaks inside such a
// word. A mark of no script of its own (most Arabic vowel signs) answers false: it counts with the letter it sits on.
bool JoinsLetters(char32_t code);

// A Chinese character, a kana, or the punctuation and full-width forms that go with them: the scripts that break lines
// between characters.
bool IsHanOrKana(char32_t code);
// Punctuation, spaces and controls: what doesn't count as a character of a word.
bool IsPunctuationOrSpace(char32_t code);

}  // namespace engine
