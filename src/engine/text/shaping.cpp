#include "engine/text/shaping.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/text/face.h"

namespace engine {
namespace {

constexpr int kBoldWeight = 800;

// Neighbouring characters that agree in all of this are shaped together.
struct RunKey {
  const Face* face;
  hb_script_t script;
  int level;
  float size;

  bool operator==(const RunKey&) const = default;
};

// A sign that sits on the letter before it: a vowel, a sukun, a shadda, an accent.
bool IsMark(char32_t code) { return (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_M_MASK) != 0; }

bool IsCurrency(char32_t code) { return u_charType(static_cast<UChar32>(code)) == U_CURRENCY_SYMBOL; }

// Prices, as [begin, end) of characters: a number with a currency sign beside it, or a space away ("$7.99",
// "7,99 €"). A number's inner separators go with it ("1,299.00").
std::vector<std::pair<int, int>> Prices(std::span<const char32_t> codes) {
  const int count = static_cast<int>(codes.size());
  const auto digit = [&](int i) { return i >= 0 && i < count && u_isdigit(static_cast<UChar32>(codes[i])); };
  const auto space = [&](int i) {
    return i >= 0 && i < count && (codes[i] == ' ' || codes[i] == 0xA0 || codes[i] == 0x202F);
  };
  const auto currency = [&](int i) { return i >= 0 && i < count && IsCurrency(codes[i]); };
  std::vector<std::pair<int, int>> prices;
  for (int i = 0; i < count; ++i) {
    if (!digit(i) || digit(i - 1)) continue;
    int end = i;
    const auto separator = [&](int i) { return i < count && (codes[i] == '.' || codes[i] == ',' || space(i)); };
    while (digit(end) || (separator(end) && digit(end + 1) && digit(end - 1))) ++end;
    int begin = i;
    if (currency(begin - 1))
      begin -= 1;
    else if (space(begin - 1) && currency(begin - 2))
      begin -= 2;
    int last = end;
    if (currency(last))
      last += 1;
    else if (space(last) && currency(last + 1))
      last += 2;
    if (begin < i || last > end) prices.emplace_back(begin, last);
    i = end;
  }
  return prices;
}

// Whether the dictionary's word at `begin` holds a Chinese character: a word of its own, not an ending or a particle.
bool StartsContentWord(std::span<const char32_t> codes, const std::vector<bool>& wordStarts, size_t begin) {
  for (size_t i = begin; i < codes.size() && (i == begin || !wordStarts[i]); ++i) {
    if (ScriptOf(codes[i]) == Script::Han) return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> BidiLevels(std::span<const char32_t> codes, ReadingDirection direction, bool& rightToLeft) {
  // Each price between a left-to-right isolate and its end, as `Isolated` would put it.
  constexpr FriBidiChar kIsolate = 0x2066, kEndIsolate = 0x2069;
  std::vector<FriBidiChar> marked;
  std::vector<int> at;  // of each character in `marked`
  marked.reserve(codes.size() + 4);
  at.reserve(codes.size());
  const std::vector<std::pair<int, int>> prices = Prices(codes);
  auto price = prices.begin();
  for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
    if (price != prices.end() && price->first == i) marked.push_back(kIsolate);
    at.push_back(static_cast<int>(marked.size()));
    marked.push_back(codes[i]);
    if (price != prices.end() && price->second == i + 1) {
      marked.push_back(kEndIsolate);
      ++price;
    }
  }
  const auto count = static_cast<FriBidiStrIndex>(marked.size());
  std::vector<FriBidiCharType> types(count);
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count);
  fribidi_get_bidi_types(marked.data(), count, types.data());
  fribidi_get_bracket_types(marked.data(), count, types.data(), brackets.data());
  // Words of the language read its way, whatever comes first; a text with none of its letters reads its own way.
  FriBidiParType base = FRIBIDI_PAR_ON;
  const bool fromTheRight = direction == ReadingDirection::RightToLeft;
  const bool ownLetters =
      direction != ReadingDirection::Own && std::any_of(types.begin(), types.end(), [&](FriBidiCharType type) {
        return FRIBIDI_IS_LETTER(type) && (FRIBIDI_IS_RTL(type) != 0) == fromTheRight;
      });
  if (ownLetters) base = fromTheRight ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  const bool resolved = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, levels.data());
  rightToLeft = resolved && FRIBIDI_IS_RTL(base);
  std::vector<uint8_t> own(codes.size(), rightToLeft ? 1 : 0);
  if (resolved) {
    for (size_t i = 0; i < codes.size(); ++i) own[i] = levels[at[i]];
  }
  return own;
}

namespace {

std::vector<RunKey> RunKeys(std::span<const MarkedCharacter> paragraph, std::span<const uint8_t> levels,
                            const Font& font) {
  std::vector<RunKey> keys;
  keys.reserve(paragraph.size());
  for (const MarkedCharacter& character : paragraph) {
    const Emphasis& emphasis = character.emphasis;
    Font own{font.family, emphasis.bold ? std::max(font.weight, kBoldWeight) : font.weight,
             font.italic || emphasis.italic};
    RunKey key{&Face::For(own, character.code), hb_unicode_script(hb_unicode_funcs_get_default(), character.code),
               levels[keys.size()], emphasis.size};
    // A mark stays with the letter that it sits on; spaces, digits and punctuation go on in the script before them.
    if (!keys.empty()) {
      if (key.script == HB_SCRIPT_INHERITED && keys.back().face->Has(character.code)) key.face = keys.back().face;
      if (key.script == HB_SCRIPT_INHERITED || key.script == HB_SCRIPT_COMMON) key.script = keys.back().script;
    }
    keys.push_back(key);
  }
  return keys;
}

void ShapeRun(std::span<const uint32_t> codes, int begin, int end, const RunKey& key, hb_language_t language,
              bool evenFigures, std::vector<ShapedGlyph>& glyphs) {
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owned(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_t* buffer = owned.get();
  const bool rightToLeft = key.level % 2 == 1;
  hb_buffer_add_utf32(buffer, codes.data(), static_cast<int>(codes.size()), begin, end - begin);
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, key.script);
  hb_buffer_set_language(buffer, language);
  const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(key.face->Shaper(), buffer, &tabular, evenFigures ? 1 : 0);
  if (rightToLeft) hb_buffer_reverse(buffer);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = key.face->UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({key.face, infos[i].codepoint, static_cast<int>(infos[i].cluster), key.level,
                      positions[i].x_advance / em, Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
}

}  // namespace

ShapedParagraph Shape(std::span<const MarkedCharacter> paragraph, const Font& font, std::string_view language,
                      ReadingDirection direction) {
  ShapedParagraph shaped;
  if (paragraph.empty()) return shaped;
  std::vector<uint32_t> codes;
  std::vector<char32_t> characters;
  codes.reserve(paragraph.size());
  characters.reserve(paragraph.size());
  for (const MarkedCharacter& character : paragraph) {
    codes.push_back(character.code);
    characters.push_back(character.code);
  }
  const std::vector<RunKey> keys = RunKeys(paragraph, BidiLevels(characters, direction, shaped.rightToLeft), font);

  const hb_language_t tag = hb_language_from_string(language.data(), static_cast<int>(language.size()));
  const int count = static_cast<int>(keys.size());
  shaped.glyphs.reserve(count);
  for (int begin = 0, end = 0; begin < count; begin = end) {
    while (end < count && keys[end] == keys[begin]) ++end;
    ShapeRun(codes, begin, end, keys[begin], tag, font.evenFigures, shaped.glyphs);
  }
  return shaped;
}

void OrderForDisplay(std::span<ShapedGlyph> line) {
  int deepest = 0;
  for (const ShapedGlyph& glyph : line) deepest = std::max(deepest, glyph.level);
  for (int level = deepest; level > 0; --level) {
    auto embedded = [level](const ShapedGlyph& glyph) { return glyph.level >= level; };
    for (auto end = line.begin(); end != line.end();) {
      auto begin = std::find_if(end, line.end(), embedded);
      end = std::find_if_not(begin, line.end(), embedded);
      std::reverse(begin, end);
    }
  }
}

Script ScriptOf(char32_t character) {
  switch (hb_unicode_script(hb_unicode_funcs_get_default(), character)) {
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INHERITED:
    case HB_SCRIPT_UNKNOWN: return Script::Common;
    case HB_SCRIPT_LATIN: return Script::Latin;
    case HB_SCRIPT_CYRILLIC: return Script::Cyrillic;
    case HB_SCRIPT_GREEK: return Script::Greek;
    case HB_SCRIPT_ARABIC: return Script::Arabic;
    case HB_SCRIPT_HEBREW: return Script::Hebrew;
    case HB_SCRIPT_THAI: return Script::Thai;
    case HB_SCRIPT_DEVANAGARI: return Script::Devanagari;
    case HB_SCRIPT_HAN: return Script::Han;
    case HB_SCRIPT_HIRAGANA: return Script::Hiragana;
    case HB_SCRIPT_KATAKANA: return Script::Katakana;
    case HB_SCRIPT_HANGUL: return Script::Hangul;
    default: return Script::Other;
  }
}

std::vector<LineStart> LineStarts(std::span<const MarkedCharacter> paragraph) {
  // The root rules are the strict ones of Japanese, and know the words of Thai.
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaker(
      ubrk_open(UBRK_LINE, "", nullptr, 0, &status), ubrk_close);
  std::vector<LineStart> starts(paragraph.size(), LineStart::kNever);
  // Even when no word fits, no line starts with a small kana, a long vowel mark or closing punctuation, and none ends
  // with an opening bracket.
  const auto mayStart = [](char32_t code) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK)) {
      case U_LB_CONDITIONAL_JAPANESE_STARTER:
      case U_LB_NONSTARTER:
      case U_LB_CLOSE_PUNCTUATION:
      case U_LB_CLOSE_PARENTHESIS:
      case U_LB_EXCLAMATION:
      case U_LB_INFIX_NUMERIC: return false;
      default: return true;
    }
  };
  const auto mayEnd = [](char32_t code) {
    return u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK) != U_LB_OPEN_PUNCTUATION;
  };
  for (size_t i = 1; i < paragraph.size(); ++i) {
    const char32_t before = paragraph[i - 1].code, code = paragraph[i].code;
    if (IsHanOrKana(before) && IsHanOrKana(code) && mayEnd(before) && mayStart(code)) {
      starts[i] = LineStart::kLastResort;
    }
  }
  if (!breaker) return starts;

  std::u16string units;
  std::vector<int> characterOfUnit;
  for (int index = 0; const MarkedCharacter& character : paragraph) {
    if (U16_LENGTH(character.code) == 2) {
      units += {static_cast<char16_t>(U16_LEAD(character.code)), static_cast<char16_t>(U16_TRAIL(character.code))};
    } else {
      units += static_cast<char16_t>(character.code);
    }
    characterOfUnit.resize(units.size(), index++);
  }
  const int length = static_cast<int>(units.size());
  ubrk_setText(breaker.get(), units.data(), length, &status);
  for (int unit = ubrk_next(breaker.get()); unit != UBRK_DONE && unit < length; unit = ubrk_next(breaker.get())) {
    starts[characterOfUnit[unit]] = LineStart::kWord;
  }
  // Japanese writes its words without spaces. A word of katakana stays whole, and words of kana alone that follow a
  // word belong to it (its endings, then its particle): so a line starts there only when nothing else fits, and
  // otherwise after punctuation, a particle or at a new word, such as one that starts in kana and goes on in a
  // Chinese character ("やり直し").
  const auto katakana = [](char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FF && code != 0x30FB) || (code >= 0xFF66 && code <= 0xFF9F);
  };
  const auto hiragana = [](char32_t code) { return code >= 0x3041 && code <= 0x309F; };
  // Chinese and Japanese break only between the words of their dictionary, a number stays with the Chinese
  // character before it ("星5つ", five stars), and a numeral written in Chinese characters with the counter after it
  // ("一列", one row), which the dictionary may part.
  const auto numeral = [](char32_t code) {
    return std::u32string_view(U"〇一二三四五六七八九十百千万億両").find(code) != std::u32string_view::npos;
  };
  std::vector<char32_t> codes;
  codes.reserve(paragraph.size());
  for (const MarkedCharacter& character : paragraph) codes.push_back(character.code);
  const std::vector<bool> wordStarts = DictionaryWordStarts(codes);
  for (size_t i = 1; i < paragraph.size(); ++i) {
    if (starts[i] != LineStart::kWord) continue;
    const char32_t before = paragraph[i - 1].code, code = paragraph[i].code;
    const bool inWord = IsHanOrKana(before) && IsHanOrKana(code) && !wordStarts[i] && !IsPunctuationOrSpace(before) &&
                        !IsPunctuationOrSpace(code);
    const bool counted = (u_isdigit(static_cast<UChar32>(code)) && ScriptOf(before) == Script::Han) ||
                         (numeral(before) && ScriptOf(code) == Script::Han && !IsPunctuationOrSpace(code));
    if (inWord || counted) starts[i] = LineStart::kLastResort;
  }
  for (size_t i = 1; i < paragraph.size(); ++i) {
    const char32_t before = paragraph[i - 1].code, code = paragraph[i].code;
    if (starts[i] != LineStart::kWord || IsPunctuationOrSpace(before)) continue;
    if ((hiragana(code) && !StartsContentWord(codes, wordStarts, i)) || (katakana(before) && katakana(code))) {
      starts[i] = LineStart::kLastResort;
    } else if (i >= 2 && (before == U'お' || before == U'ご') && hiragana(paragraph[i - 2].code) &&
               ScriptOf(code) == Script::Han) {
      // The polite お and ご go with the word they come before.
      starts[i] = LineStart::kLastResort;
      starts[i - 1] = LineStart::kWord;
    }
  }
  // Nor does a word of a script that joins its letters break, even where a zero-width space stands in it: whether its
  // letters join there or not (a hamza joins neither side), a reader sees one word. A mark counts with the letter it
  // sits on. A word longer than its line stays whole, as a Latin one does.
  const auto between = [](char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || IsMark(code);
  };
  // Of the letter that the character at `at` belongs to: itself, or for a mark or a mark of format, the letter before.
  const auto letterOf = [&](size_t at) {
    while (at > 0 && between(paragraph[at].code)) --at;
    return paragraph[at].code;
  };
  for (size_t i = 1; i < paragraph.size(); ++i) {
    if (JoinsLetters(letterOf(i)) && JoinsLetters(letterOf(i - 1))) starts[i] = LineStart::kNever;
  }
  // A hyphen that leads a word after a space, as the one between a song and its artist ("Orbit Garden  -Perihelion
  // Kids"), ends its line rather than start the next: the line starts after it. A minus before a number stays with it.
  for (size_t i = 1; i + 1 < paragraph.size(); ++i) {
    const char32_t before = paragraph[i - 1].code, code = paragraph[i].code, after = paragraph[i + 1].code;
    const bool hyphen = code == U'-' || code == U'\u2010';
    if (!hyphen || starts[i] != LineStart::kWord || !u_isUWhiteSpace(static_cast<UChar32>(before))) continue;
    if (IsPunctuationOrSpace(after) || u_isdigit(static_cast<UChar32>(after))) continue;
    starts[i] = LineStart::kNever;
    starts[i + 1] = std::max(starts[i + 1], LineStart::kWord);
  }
  return starts;
}

std::vector<bool> DictionaryWordStarts(std::span<const char32_t> codes) {
  std::vector<bool> starts(codes.size(), true);
  if (std::none_of(codes.begin(), codes.end(), IsHanOrKana)) return starts;
  // The dictionary of Chinese and Japanese is one, whichever of them the locale names.
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> words(
      ubrk_open(UBRK_WORD, "ja", nullptr, 0, &status), ubrk_close);
  if (!words) return starts;
  std::u16string units;
  std::vector<int> characterOfUnit;
  for (int index = 0; const char32_t code : codes) {
    if (U16_LENGTH(code) == 2) {
      units += {static_cast<char16_t>(U16_LEAD(code)), static_cast<char16_t>(U16_TRAIL(code))};
    } else {
      units += static_cast<char16_t>(code);
    }
    characterOfUnit.resize(units.size(), index++);
  }
  std::vector<bool> boundary(codes.size() + 1, false);
  const int length = static_cast<int>(units.size());
  ubrk_setText(words.get(), units.data(), length, &status);
  if (U_FAILURE(status)) return starts;
  for (int unit = ubrk_first(words.get()); unit != UBRK_DONE; unit = ubrk_next(words.get())) {
    boundary[unit < length ? characterOfUnit[unit] : codes.size()] = true;
  }
  for (size_t i = 1; i < codes.size(); ++i) {
    if (IsHanOrKana(codes[i - 1]) && IsHanOrKana(codes[i])) starts[i] = boundary[i];
  }
  return starts;
}

bool JoinsLetters(char32_t code) {
  // Its joining tells how a letter is drawn, not whether it stands in a word: the script does. The long stroke that
  // stretches a word (U+0640) is shared by these scripts.
  const UChar32 character = static_cast<UChar32>(code);
  if (u_getIntPropertyValue(character, UCHAR_JOINING_TYPE) == U_JT_JOIN_CAUSING) return u_isalpha(character);
  if (!u_isalpha(character) && !IsMark(code)) return false;
  switch (hb_unicode_script(hb_unicode_funcs_get_default(), code)) {
    case HB_SCRIPT_ARABIC:
    case HB_SCRIPT_SYRIAC:
    case HB_SCRIPT_NKO:
    case HB_SCRIPT_MONGOLIAN:
    case HB_SCRIPT_ADLAM:
    case HB_SCRIPT_MANDAIC:
    case HB_SCRIPT_MANICHAEAN:
    case HB_SCRIPT_PSALTER_PAHLAVI:
    case HB_SCRIPT_HANIFI_ROHINGYA:
    case HB_SCRIPT_SOGDIAN:
    case HB_SCRIPT_OLD_UYGHUR:
    case HB_SCRIPT_CHORASMIAN:
    case HB_SCRIPT_PHAGS_PA: return true;
    default: return false;
  }
}

bool IsHanOrKana(char32_t code) {
  return (code >= 0x2E80 && code <= 0x2FDF) ||  // radicals
         (code >= 0x3000 && code <= 0x312F) ||  // punctuation, kana, bopomofo
         (code >= 0x3190 && code <= 0x9FFF) ||  // kanbun to the unified ideographs
         (code >= 0xF900 && code <= 0xFAFF) ||  // compatibility ideographs
         (code >= 0xFE30 && code <= 0xFE4F) ||  // compatibility forms
         (code >= 0xFF00 && code <= 0xFFEF) ||  // full-width and half-width forms
         (code >= 0x20000 && code <= 0x3FFFF);  // the supplementary ideographs
}

bool IsPunctuationOrSpace(char32_t code) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return true;
    default: return false;
  }
}

}  // namespace engine
