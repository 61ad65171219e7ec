#pragma once

#include <span>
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

// `language` is a tag such as "ja" or "zh-TW"; it chooses between regional forms of a character.
ShapedParagraph Shape(std::span<const MarkedCharacter> paragraph, const Font& font, std::string_view language);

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

// For each character, whether a line may start with it. Knows the words of Thai and the punctuation of Japanese.
std::vector<bool> LineBreaks(std::span<const MarkedCharacter> paragraph);

}  // namespace engine
