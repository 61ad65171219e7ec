#include "drive/audit.h"

#include <fmt/format.h>
#include <fribidi.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ures.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <memory>
#include <regex>
#include <set>
#include <unordered_set>

#include "drive/screen.h"
#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"  // kTimesSign
#include "engine/scene/object.h"
#include "engine/script/revealable_text.h"
#include "engine/text/letter_case.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/pointer.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

namespace drive {

using namespace engine;

namespace {

constexpr AuditRule kRules[] = {
    {"overflow", "a text's words don't fit its rectangle: they are cut short with an ellipsis, or spill out"},
    {"overhang",
     "a text's words fit, but the ink of its letters (a slanted one, marks above or below) leaves its rectangle"},
    {"clipped",
     "a text's letters are cut by a mask or the screen's edge, unless a scroll view or a fade has them there"},
    {"uneven", "best fit has set a text more than a step of the type scale below a neighbour in its row"},
    {"overlap", "the letters of two texts overlap"},
    {"crowded", "a text's letters run onto the face of a control that they are not part of"},
    {"undrawn",
     "a character is not drawn: its cluster has no glyph, shows a missing one's box, or stays transparent while what "
     "follows it shows or the text has been typed out"},
    {"torn", "a line breaks inside a word of a script that joins its letters, as Arabic does"},
    {"wordbreak", "a line of Chinese or Japanese breaks inside a word of the dictionary that would fit on one line"},
    {"stranded",
     "a line starts with the \"·\" of a price that belongs to the words before it, or inside one of the phrases that a "
     "\" + \" joins, as a bundle's \"+8.000 Münzen + keine Werbung\", though the phrase would fit on a line"},
    {"bidi",
     "a line that mixes directions (a number, a price, a word of another script among the language's words) is not "
     "in the order that the bidirectional algorithm gives in its reading direction"},
    {"small", "a control takes presses on less than 40x40 px at 540x960, and as much more as the window is larger"},
    {"covered", "a press at a control's centre goes to something else, or to nothing"},
    {"key", "a term's key shows in place of its words"},
    {"placeholder", "a placeholder such as {0} or {times} is left unfilled"},
    {"language", "words in another script or language than the one chosen; names aside"},
    {"mirror", "in a language read from the right, a row, a grid, a strip or a card still runs from the left"},
    {"number",
     "a number grouped, or a decimal or a percentage written, by another language's rule, or times written with a "
     "letter"},
    {"unit",
     "a time's unit left in English in another language, or run into the next count in one read from the right"},
};

constexpr float kSlack = 1;          // pixels, for rounding and hinting
constexpr float kLeastPress = 40;    // pixels on a side, at the size below
constexpr Vec2 kPhone{540, 960};     // pixels
constexpr float kOpaque = 0.99f;     // less is a fade under way
constexpr int kLongestQuote = 40;    // bytes of a text quoted in a finding
constexpr float kMostlyAway = 0.5f;  // of an area, seen
constexpr float kSolid = 0.9f;       // opacity that hides what is behind

std::string_view RuleNamed(std::string_view name) {
  for (const AuditRule& rule : kRules) {
    if (rule.name == name) return rule.name;
  }
  throw std::logic_error(fmt::format("no audit rule {}", name));
}

// The references that lines are judged by come from the algorithms themselves, FriBidi's and ICU's, and not through
// the engine's functions: a fault in those would otherwise be judged right by the same fault.

// Prices, as [begin, end) of characters: a currency sign right before or after a number, or a space away, and the
// number's inner separators ("$1,299.00", "7,99 €").
std::vector<std::pair<int, int>> PricesIn(std::span<const char32_t> codes) {
  const int count = static_cast<int>(codes.size());
  const auto is = [&](int i, auto&& test) { return i >= 0 && i < count && test(codes[i]); };
  const auto digit = [](char32_t code) { return u_isdigit(static_cast<UChar32>(code)) != 0; };
  const auto space = [](char32_t code) { return code == ' ' || code == 0xA0 || code == 0x202F; };
  const auto sign = [](char32_t code) { return u_charType(static_cast<UChar32>(code)) == U_CURRENCY_SYMBOL; };
  const auto inner = [&](int i) {
    return is(i, [&](char32_t code) { return code == '.' || code == ',' || space(code); }) && is(i - 1, digit) &&
           is(i + 1, digit);
  };
  std::vector<std::pair<int, int>> prices;
  for (int first = 0; first < count; ++first) {
    if (!is(first, digit)) continue;
    int last = first;  // past the number
    while (is(last, digit) || inner(last)) ++last;
    int begin = first, end = last;
    if (is(first - 1, sign)) {
      begin = first - 1;
    } else if (is(first - 1, space) && is(first - 2, sign)) {
      begin = first - 2;
    }
    if (is(last, sign)) {
      end = last + 1;
    } else if (is(last, space) && is(last + 1, sign)) {
      end = last + 2;
    }
    if (begin != first || end != last) prices.emplace_back(begin, end);
    first = last;
  }
  return prices;
}

// FriBidi's embedding level of each character of a paragraph, each price isolated from the left, with the reading
// direction as the paragraph's wherever it holds a letter of that direction (else the first strong letter's).
std::vector<uint8_t> ReferenceLevels(std::span<const char32_t> codes, ReadingDirection reading) {
  std::vector<FriBidiChar> marked;
  std::vector<size_t> placeOf;
  const std::vector<std::pair<int, int>> prices = PricesIn(codes);
  for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
    for (const auto& [begin, end] : prices) {
      if (begin == i) marked.push_back(0x2066);
    }
    placeOf.push_back(marked.size());
    marked.push_back(codes[i]);
    for (const auto& [begin, end] : prices) {
      if (end == i + 1) marked.push_back(0x2069);
    }
  }
  const auto count = static_cast<FriBidiStrIndex>(marked.size());
  std::vector<FriBidiCharType> types(count);
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count, 0);
  fribidi_get_bidi_types(marked.data(), count, types.data());
  fribidi_get_bracket_types(marked.data(), count, types.data(), brackets.data());
  const auto holds = [&](bool fromTheRight) {
    for (const char32_t code : codes) {
      const UCharDirection direction = u_charDirection(static_cast<UChar32>(code));
      const bool right = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
      if (fromTheRight ? right : direction == U_LEFT_TO_RIGHT) return true;
    }
    return false;
  };
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (reading == ReadingDirection::RightToLeft && holds(true)) base = FRIBIDI_PAR_RTL;
  if (reading == ReadingDirection::LeftToRight && holds(false)) base = FRIBIDI_PAR_LTR;
  std::vector<uint8_t> own(codes.size(), reading == ReadingDirection::RightToLeft ? 1 : 0);
  if (count == 0 || !fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, levels.data())) {
    return own;
  }
  for (size_t i = 0; i < codes.size(); ++i) own[i] = levels[placeOf[i]];
  return own;
}

// The audit tells the characters of words apart by ICU's properties itself. Its classes have the shape of the engine's
// line breaker's on purpose, and stay apart from them (scripts/check-layers): a fault in the engine's would break a
// line and pass the audit of it alike.

// The scripts that join the letters of a word, each to the next.
constexpr UScriptCode kJoiningScripts[] = {
    USCRIPT_ARABIC,  USCRIPT_SYRIAC,     USCRIPT_NKO,        USCRIPT_MONGOLIAN,       USCRIPT_ADLAM,
    USCRIPT_MANDAIC, USCRIPT_MANICHAEAN, USCRIPT_PHAGS_PA,   USCRIPT_PSALTER_PAHLAVI, USCRIPT_HANIFI_ROHINGYA,
    USCRIPT_SOGDIAN, USCRIPT_CHORASMIAN, USCRIPT_OLD_UYGHUR,
};

// A letter, or a mark set on one, of the scripts that a character is used in: a long vowel mark counts as kana, and
// an Arabic vowel sign as Arabic.
bool LetterOf(char32_t code, std::span<const UScriptCode> scripts) {
  const auto character = static_cast<UChar32>(code);
  if ((U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_NL_MASK)) == 0) return false;
  return std::ranges::any_of(scripts, [&](UScriptCode script) { return uscript_hasScript(character, script); });
}

// A character of a word of a script that joins its letters. The hamza, which joins neither side, and the vowel signs
// stand inside the word all the same.
bool InJoinedWord(char32_t code) { return LetterOf(code, kJoiningScripts); }

// A Chinese character or a kana: between two of them a line breaks only where a word starts. Punctuation and the
// full-width forms of Latin letters and digits are none.
bool Ideographic(char32_t code) {
  static constexpr UScriptCode kIdeographic[] = {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA};
  return LetterOf(code, kIdeographic);
}

// Whether ICU's dictionary of Chinese and Japanese starts a word at each character; only a character that follows one
// of those scripts may stand inside a word. A numeral written in Chinese characters and the counter after it are one
// word ("一列", a row), though the dictionary parts them. It walks the dictionary as the engine's line breaker does, on
// purpose apart from it: a fault there must not hide from the audit that judges its lines (scripts/check-layers).
std::vector<bool> ReferenceWordStarts(std::span<const char32_t> codes) {
  std::vector<bool> starts(codes.size(), true);
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> words(
      ubrk_open(UBRK_WORD, "ja", nullptr, 0, &status), ubrk_close);
  if (!words) return starts;
  std::u16string units;
  std::vector<size_t> characterOfUnit;
  for (size_t i = 0; i < codes.size(); ++i) {
    UChar buffer[U16_MAX_LENGTH];
    int length = 0;
    U16_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(codes[i]));
    units.append(reinterpret_cast<const char16_t*>(buffer), length);
    characterOfUnit.resize(units.size(), i);
  }
  std::vector<bool> boundary(codes.size() + 1, false);
  ubrk_setText(words.get(), reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status)) return starts;
  for (int32_t unit = ubrk_first(words.get()); unit != UBRK_DONE; unit = ubrk_next(words.get())) {
    boundary[unit < static_cast<int32_t>(units.size()) ? characterOfUnit[unit] : codes.size()] = true;
  }
  const auto numeral = [](char32_t code) {
    return std::u32string_view(U"〇一二三四五六七八九十百千万億両").find(code) != std::u32string_view::npos;
  };
  for (size_t i = 1; i < codes.size(); ++i) {
    if (!Ideographic(codes[i - 1]) || !Ideographic(codes[i])) continue;
    const bool counted =
        numeral(codes[i - 1]) && !numeral(codes[i]) && uscript_hasScript(static_cast<UChar32>(codes[i]), USCRIPT_HAN);
    starts[i] = boundary[i] && !counted;
  }
  return starts;
}

// The clusters that start each line after the first, in reading order. The space where a line wraps belongs to no
// line.
std::vector<const TextLayout::Cluster*> WrappedLineStarts(const TextLayout& layout) {
  std::vector<const TextLayout::Cluster*> starts;
  int lineBefore = -1;
  for (const TextLayout::Cluster& cluster : layout.clusters) {
    if (cluster.line < 0) continue;
    if (lineBefore >= 0 && cluster.line > lineBefore) starts.push_back(&cluster);
    lineBefore = cluster.line;
  }
  return starts;
}

// A graphic as it is drawn now.
struct Item {
  Graphic* graphic;
  CanvasScope scope;
};

// The box that holds a rectangle of an object's own space once it is placed in the world, which is the screen's
// pixels, y up.
Rect Placed(const Object& object, const Rect& local) {
  const Mat4& world = object.WorldMatrix();
  Vec2 min(kUnbounded), max(-kUnbounded);
  for (const Vec2 corner :
       {local.min, local.Max(), Vec2(local.min.x, local.Max().y), Vec2(local.Max().x, local.min.y)}) {
    const Vec2 at(world * Vec4(corner, 0, 1));
    min = glm::min(min, at);
    max = glm::max(max, at);
  }
  return {min, max - min};
}

Rect RectOf(const Object& object) {
  const RectTransform* rect = object.FindRectangle();
  return rect ? Placed(object, rect->LocalRect()) : Rect{Vec2(object.Position())};
}

// Where a graphic draws: a text may reach past its rectangle, or have one of no size.
Rect ExtentOf(const Graphic& graphic) {
  const Rect rect = RectOf(graphic.object);
  const auto* text = dynamic_cast<const Text*>(&graphic);
  const Rect ink = text ? text->Fit().ink : Rect{};
  return ink.size.x > 0 && ink.size.y > 0 ? Union(rect, ink) : rect;
}

// Where a graphic takes presses; a mask may hide a part of that for now.
Rect HitArea(const Item& item, bool masked = true) {
  const Graphic& graphic = *item.graphic;
  Rect local = graphic.Rectangle().LocalRect();
  local.min -= graphic.raycastMargin;
  local.size += 2 * graphic.raycastMargin;
  const Rect placed = Placed(graphic.object, local);
  return masked ? Intersection(placed, item.scope.clip) : placed;
}

std::string Utf8(std::u32string_view codes) {
  std::string bytes;
  for (const char32_t code : codes) {
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
      bytes += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                static_cast<char>(0x80 | (code & 0x3F))};
    } else {
      bytes += {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
                static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
  }
  return bytes;
}

bool IsEmpty(const Rect& rect) { return rect.size.x <= 0 || rect.size.y <= 0; }

Rect WholeScreen() { return {{0, 0}, ScreenSize()}; }

// How far `inner` reaches past each side of `outer`: left, right, top, bottom, in pixels.
struct Reach {
  float left, right, top, bottom;

  static Reach Past(const Rect& inner, const Rect& outer) {
    return {outer.min.x - inner.min.x, inner.Max().x - outer.Max().x, inner.Max().y - outer.Max().y,
            outer.min.y - inner.min.y};
  }
  bool Any() const { return std::max({left, right, top, bottom}) > kSlack; }
  // "6 px past its right edge and 2 px past its top"
  std::string Describe(std::string_view whose) const {
    std::vector<std::string> sides;
    const std::pair<float, const char*> all[] = {
        {left, "left edge"}, {right, "right edge"}, {top, "top"}, {bottom, "bottom"}};
    for (const auto& [pixels, side] : all) {
      if (pixels > kSlack) sides.push_back(fmt::format("{} px past {} {}", RoundToInt(pixels), whose, side));
    }
    return fmt::format("{}", fmt::join(sides, " and "));
  }
};

std::string Quoted(std::string_view text) {
  size_t end = std::min(text.size(), static_cast<size_t>(kLongestQuote));
  // Never within a character.
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("\"{}{}\"", ReplaceAll(text.substr(0, end), "\n", " "), end < text.size() ? "…" : "");
}

std::string PixelsOf(const Rect& rect) {
  const Vec2 corner = Flipped({rect.min.x, rect.Max().y});
  return fmt::format("[{} {} {} {}]", RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.size.x),
                     RoundToInt(rect.size.y));
}

// How much of what is behind the whole of a graphic hides: a picture may have clear parts, and words do.
float Opacity(const Graphic& graphic) {
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (!image || image->sprite || image->fillAmount < 1) return 0;
  return image->shape ? std::min(image->shape->fill.from.a, image->shape->fill.to.a) : 1;
}

// A text in front, in pixels.
struct Words {
  const Text* text;
  TextFit fit;
  size_t item;  // its place among the items
  Rect rect, ink;
  std::vector<Rect> glyphs;
};

bool OverflowsOnPurpose(const TextFormat& format) { return format.minSize == 0 && !format.wrap && !format.ellipsis; }

// Names, and what the player has typed, are written as they are in every language.
bool IsName(const Text& text) {
  if (text.showsName) return true;
  const Ref<InputField> field = text.object.GetAbove<InputField>();
  if (field && field->label.Get() == &text) return true;
  const Ref<LocalizedText> localized = text.object.Get<LocalizedText>();
  return localized && !localized->TermKey().empty() && Locale::Get().IsName(localized->TermKey());
}

// The scripts that each language writes its words in.
std::vector<UScriptCode> ScriptsOf(Lang lang) {
  switch (lang) {
    case Lang::Chinese:
    case Lang::Chinese_TW: return {USCRIPT_HAN};
    case Lang::Japanese: return {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA};
    case Lang::Korean: return {USCRIPT_HANGUL, USCRIPT_HAN};
    case Lang::Thai: return {USCRIPT_THAI};
    case Lang::Russian: return {USCRIPT_CYRILLIC};
    case Lang::Arabic: return {USCRIPT_ARABIC};
    default: return {USCRIPT_LATIN};
  }
}

// Digits, punctuation, spaces and the marks that take their base's script belong to no word's script.
bool IsCommon(UScriptCode script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

// The script of a character as Unicode's own data gives it, not as the line breaker sees it.
UScriptCode ScriptOfCode(char32_t code) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
  return U_FAILURE(status) ? USCRIPT_UNKNOWN : script;
}

std::string_view ScriptName(UScriptCode script) {
  const char* name = IsCommon(script) ? "Common" : uscript_getName(script);
  return name ? name : "other";
}

struct ForeignWord {
  UScriptCode script;
  std::string word;
};

// The runs of letters of one script, outside the language's own scripts.
std::vector<ForeignWord> ForeignWords(std::string_view text, bool tags, std::span<const UScriptCode> own) {
  std::vector<ForeignWord> words;
  UScriptCode runScript = USCRIPT_COMMON;
  int runStart = 0, runEnd = 0;  // in bytes of the source
  const auto endRun = [&] {
    if (!IsCommon(runScript) && std::ranges::find(own, runScript) == own.end()) {
      words.push_back({runScript, std::string(text.substr(runStart, runEnd - runStart))});
    }
  };
  for (const MarkedCharacter& character : ParseMarkup(text, tags)) {
    const UScriptCode script = ScriptOfCode(character.code);
    if (script != runScript || IsCommon(script)) {
      endRun();
      runScript = script;
      runStart = character.offset;
    }
    const int bytes = character.code < 0x80 ? 1 : character.code < 0x800 ? 2 : character.code < 0x10000 ? 3 : 4;
    runEnd = std::min(character.offset + bytes, static_cast<int>(text.size()));
  }
  endRun();
  return words;
}

// Words of other scripts that the language's own terms use, such as "VIP" in Chinese.
std::set<std::string> BorrowedWords(Lang lang) {
  const Locale& locale = Locale::Get();
  const std::vector<UScriptCode> own = ScriptsOf(lang);
  std::set<std::string> borrowed;
  for (const std::string_view term : locale.Terms()) {
    if (const std::optional<std::string_view> text = locale.Find(term, lang)) {
      for (const ForeignWord& word : ForeignWords(*text, true, own)) borrowed.insert(ToLower(word.word));
    }
  }
  return borrowed;
}

// A number as it stands in a text: its digits with the marks between them, and what stands either side.
struct WrittenNumber {
  std::u32string written;
  char32_t before = 0, after = 0;  // 0 at an end of the text
  std::u32string unit;             // letters right after its last digit: the "d" of "4d"
  std::u32string lead, trail;      // the few characters either side: the "%" of "30 %" or of "%30"
  std::u32string rest;             // what follows it, up to the end of the text
};

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWideSpace(char32_t c) { return c == U'\u00a0' || c == U'\u202f'; }
// Bidi isolates and marks, which a reader doesn't see.
bool IsInvisible(char32_t c) { return (c >= U'\u2066' && c <= U'\u2069') || c == U'\u200e' || c == U'\u200f'; }
bool IsCurrency(char32_t c) {
  return c == '$' || c == U'\u00a2' || c == U'\u00a3' || c == U'\u00a5' || (c >= U'\u20a0' && c <= U'\u20cf');
}

std::u32string Codes(std::string_view utf8) {
  std::u32string codes;
  for (const MarkedCharacter& character : ParseMarkup(utf8, false)) codes += character.code;
  return codes;
}

// The numbers of a text, as a reader meets them; a plain space joins digits only where the language groups by one.
std::vector<WrittenNumber> NumbersIn(std::string_view text, bool tags, bool spaceGroups) {
  std::u32string codes;
  for (const MarkedCharacter& character : ParseMarkup(text, tags)) {
    if (!IsInvisible(character.code)) codes += character.code;
  }
  const auto joins = [&](char32_t c) { return c == ',' || c == '.' || IsWideSpace(c) || (spaceGroups && c == ' '); };
  std::vector<WrittenNumber> numbers;
  for (size_t at = 0; at < codes.size();) {
    if (!IsDigit(codes[at])) {
      ++at;
      continue;
    }
    size_t end = at + 1;
    while (end < codes.size() &&
           (IsDigit(codes[end]) || (joins(codes[end]) && end + 1 < codes.size() && IsDigit(codes[end + 1])))) {
      ++end;
    }
    WrittenNumber number{codes.substr(at, end - at), at > 0 ? codes[at - 1] : 0, end < codes.size() ? codes[end] : 0};
    for (size_t letter = end; letter < codes.size() && IsAsciiLetter(codes[letter]); ++letter) {
      number.unit += codes[letter];
    }
    constexpr size_t kAround = 3;
    number.lead = codes.substr(at - std::min(at, kAround), std::min(at, kAround));
    number.trail = codes.substr(end, kAround);
    number.rest = codes.substr(end);
    numbers.push_back(std::move(number));
    at = end;
  }
  return numbers;
}

// How a language writes its numbers, as ICU's locale data gives it: the marks between thousands and before decimals,
// from how many digits on it groups thousands, and where its percent sign stands. The audit reads these itself rather
// than from the game's number formatter, so that a wrong mark or threshold there shows up here as a fault.
struct ReaderMarks {
  std::string group, decimal;
  int leastGrouped = 4;  // 5 in Spanish and Polish, which write 8000 but 10.000
  std::string percentBefore, percentAfter;
};

std::string Utf8Of(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

ReaderMarks ReadMarks(Lang lang) {
  ReaderMarks marks;
  UErrorCode status = U_ZERO_ERROR;
  // The game writes Latin digits in every language, Arabic's too.
  const icu::Locale locale = icu::Locale::forLanguageTag(fmt::format("{}-u-nu-latn", LanguageOf(lang).tag), status);
  if (U_FAILURE(status)) return {",", ".", 4, "", "%"};
  const icu::DecimalFormatSymbols symbols(locale, status);
  marks.group = Utf8Of(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  marks.decimal = Utf8Of(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  // How many digits a language's first group holds at least: 2 in Spanish, which writes 8000 but 10.000. The
  // formatter of ICU's older interface ignores this; it stands in the locale's data, and languages that don't say
  // take the root's 1.
  int minimumGrouping = 1;
  status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(nullptr, locale.getBaseName(), &status);
  UResourceBundle* elements = ures_getByKey(bundle, "NumberElements", nullptr, &status);
  int32_t length = 0;
  const UChar* value = ures_getStringByKey(elements, "minimumGroupingDigits", &length, &status);
  if (U_SUCCESS(status) && length == 1 && value[0] >= '1' && value[0] <= '4') minimumGrouping = value[0] - '0';
  ures_close(elements);
  ures_close(bundle);
  marks.leastGrouped = 3 + minimumGrouping;
  // The percent sign's place, from the language's own percent pattern written out.
  status = U_ZERO_ERROR;
  const std::unique_ptr<icu::NumberFormat> percents(icu::NumberFormat::createPercentInstance(locale, status));
  icu::UnicodeString thirty;
  if (U_SUCCESS(status)) percents->format(0.3, thirty);
  std::string shown;
  for (const MarkedCharacter& character : ParseMarkup(Utf8Of(thirty), false)) {
    const char32_t c = character.code;
    if (c == U'\u200e' || c == U'\u200f' || c == U'\u061c') continue;
    shown += Utf8(std::u32string(1, c));
  }
  const size_t digits = shown.find("30");
  marks.percentBefore = digits == shown.npos ? "" : shown.substr(0, digits);
  marks.percentAfter = digits == shown.npos ? "%" : shown.substr(digits + 2);
  return marks;
}

const ReaderMarks& ReaderMarksOf(Lang lang) {
  static const std::array<ReaderMarks, kLangCount> languages = [] {
    std::array<ReaderMarks, kLangCount> made;
    for (int i = 0; i < kLangCount; ++i) made[i] = ReadMarks(static_cast<Lang>(i));
    return made;
  }();
  return languages[static_cast<int>(LanguageOf(lang).lang)];
}

// The digits of a count with the language's mark between each three, as the reader expects it.
std::string GroupedAs(std::u32string_view digits, const ReaderMarks& marks) {
  std::string written;
  for (size_t at = 0; at < digits.size(); ++at) {
    if (at > 0 && (digits.size() - at) % 3 == 0) written += marks.group;
    written += Utf8(std::u32string(1, digits[at]));
  }
  return written;
}

// Why a number doesn't read as the language writes it, or nothing. Prices keep their store's marks, and times,
// dates and ids ("12:30", "30/12", "#1024", "v2") aren't counts.
std::optional<std::string> NumberFault(const WrittenNumber& number, const ReaderMarks& marks, std::string_view name) {
  const auto near = [&](char32_t c) { return c == ':' || c == '/' || c == '-' || c == '_' || c == '#' || c == '@'; };
  if (near(number.before) || near(number.after) || IsAsciiLetter(number.before)) return std::nullopt;
  const auto beside = [](char32_t c) { return IsCurrency(c); };
  if (beside(number.before) || beside(number.after)) return std::nullopt;
  const std::u32string group = Codes(marks.group), decimal = Codes(marks.decimal);
  const std::u32string& written = number.written;
  // A version, "4.0.2", is an id.
  if (std::ranges::count(written, U'.') >= 2 && !std::ranges::any_of(written, [](char32_t c) { return c == ','; })) {
    bool shortPart = false;
    for (const std::string& part : Split(Utf8(written), '.')) shortPart |= part.size() < 3;
    if (shortPart) return std::nullopt;
  }
  // Where the whole part ends: at the language's decimal mark, if it stands once.
  std::vector<size_t> decimals;
  for (size_t at = written.find(decimal); at != written.npos; at = written.find(decimal, at + 1))
    decimals.push_back(at);
  const std::string quoted = Utf8(written);
  if (decimals.size() > 1) return fmt::format("{} is grouped as {} doesn't group", quoted, name);
  const std::u32string whole = decimals.empty() ? written : written.substr(0, decimals.front());
  const std::u32string after = decimals.empty() ? U"" : written.substr(decimals.front() + decimal.size());
  if (!std::ranges::all_of(after, IsDigit)) return fmt::format("{} is not a number as {} writes one", quoted, name);
  // "3,000" in German reads as three: no count of the game has three decimals.
  if (after.size() == 3 && whole != U"0") {
    return fmt::format("{} reads as a decimal in {}, which groups by \"{}\"", quoted, name, marks.group);
  }
  // The whole part: groups of three after the first, each behind the language's own mark.
  size_t digits = 0, run = 0, groups = 0;
  std::u32string bare;  // the whole part's digits alone
  for (size_t at = 0; at < whole.size();) {
    if (IsDigit(whole[at])) {
      bare += whole[at];
      ++digits, ++run, ++at;
      if (groups > 0 && run > 3) return fmt::format("{} is grouped as {} doesn't group", quoted, name);
      continue;
    }
    const bool own = whole.compare(at, group.size(), group) == 0 ||
                     (IsWideSpace(whole[at]) && group.size() == 1 && IsWideSpace(group[0]));
    if (!own) {
      return fmt::format(
          "{} is written by another language's rule: {} writes \"{}\" for decimals and \"{}\" between "
          "thousands",
          quoted, name, marks.decimal, marks.group);
    }
    if ((groups == 0 && (run == 0 || run > 3)) || (groups > 0 && run != 3)) {
      return fmt::format("{} is grouped as {} doesn't group", quoted, name);
    }
    ++groups, run = 0, at += std::max<size_t>(group.size(), 1);
  }
  if (groups > 0 && run != 3) {
    return fmt::format("{} marks its decimals by another language's rule: {} writes \"{}\" for decimals", quoted, name,
                       marks.decimal);
  }
  // Spanish writes 8000 but 10.000: a mark in a count shorter than that is another language's.
  if (groups > 0 && static_cast<int>(digits) < marks.leastGrouped) {
    return fmt::format("{} is grouped where {} writes it {}", quoted, name, Utf8(bare));
  }
  if (groups == 0 && static_cast<int>(digits) >= marks.leastGrouped && after.empty()) {
    return fmt::format("{} is not grouped: {} writes it {}", quoted, name, GroupedAs(bare, marks));
  }
  return std::nullopt;
}

// Why a percentage doesn't read as the language writes it, or nothing: the sign on the other side of the number
// ("30%" in Turkish, which writes "%30"), or a space where the language leaves none, or none where it leaves one.
std::optional<std::string> PercentFault(const WrittenNumber& number, const ReaderMarks& marks, std::string_view name) {
  const auto space = [](char32_t c) { return c == ' ' || IsWideSpace(c); };
  const auto spaced = [&](const std::u32string& side) {
    std::u32string plain;
    for (const char32_t c : side) plain += space(c) ? U' ' : c;
    return plain;
  };
  // What stands between the number and its sign, with the sign: "%", " %" after it, or "%", "% " before it.
  std::u32string after, before;
  const std::u32string& trail = number.trail;
  if (!trail.empty() && trail[0] == '%') after = U"%";
  if (trail.size() >= 2 && space(trail[0]) && trail[1] == '%') after = U" %";
  const std::u32string lead = spaced(number.lead);
  // A sign that ends another number, "100% 30", isn't this one's.
  const auto ownSign = [&](size_t sign) { return sign == 0 || !IsDigit(lead[sign - 1]); };
  if (lead.ends_with(U"%") && ownSign(lead.size() - 1)) before = U"%";
  if (lead.ends_with(U"% ") && ownSign(lead.size() - 2)) before = U"% ";
  if (after.empty() == before.empty()) return std::nullopt;
  const std::u32string ownBefore = spaced(Codes(marks.percentBefore)), ownAfter = spaced(Codes(marks.percentAfter));
  if (after.empty() ? before == ownBefore : after == ownAfter) return std::nullopt;
  const std::u32string written = after.empty() ? before + number.written : number.written + after;
  return fmt::format("\"{}\" is a percentage by another language's rule: {} writes one as \"{}30{}\"", Utf8(written),
                     name, marks.percentBefore, marks.percentAfter);
}

// The text less the ids and names that it keeps in their own order. An id kept apart (`Isolated`) of letters and
// digits together, as "Cloud ID: ⁦22197498CF…⁩", is neither a word of a language nor a count; a word of letters
// alone kept so is a word, and is checked as one. A name kept apart as a name (`IsolatedName`), as a viewer's in
// "⁨Tasher⁩ : привет", is the name's own, whatever it holds.
std::string WithoutIds(std::string_view text) {
  constexpr std::string_view kOpen = "\u2066", kOpenName = "\u2068", kClose = "\u2069";
  static_assert(kOpen.size() == kOpenName.size());
  std::string kept;
  size_t at = 0;
  for (;;) {
    const size_t open = std::min(text.find(kOpen, at), text.find(kOpenName, at));
    const size_t close = open == text.npos ? text.npos : text.find(kClose, open);
    if (close == text.npos) break;
    const bool name = text.substr(open).starts_with(kOpenName);
    const std::string_view inner = text.substr(open + kOpen.size(), close - open - kOpen.size());
    const bool letters =
        std::ranges::any_of(inner, [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); });
    const bool digits = std::ranges::any_of(inner, [](char c) { return c >= '0' && c <= '9'; });
    const bool id = name || (letters && digits && inner.find(' ') == inner.npos);
    kept.append(text.substr(at, (id ? open : close + kClose.size()) - at));
    at = close + kClose.size();
  }
  kept.append(text.substr(at));
  return kept;
}

// The terms of a countdown's units, largest first.
constexpr std::string_view kUnitTerms[] = {"time/day", "time/hour", "time/min", "time/sec"};

class Auditor {
 public:
  Auditor() : _language(Locale::Get().Current()) {
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      const Graphic& graphic = *shown.graphic;
      const Vec3 scale = graphic.object.WorldScale();
      const bool seen = shown.scope.tint.a * graphic.color.a > 0 || graphic.raycastTarget;
      if (!seen || scale.x * scale.y == 0 || IsEmpty(Intersection(ExtentOf(graphic), shown.scope.clip))) continue;
      _items.push_back({shown.graphic, shown.scope});
    }
    // A cover over the whole screen takes every press meant for what is behind it.
    size_t front = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
      const Item& item = _items[i];
      if (!item.graphic->raycastTarget || !item.scope.blocksRaycasts) continue;
      if (Reach::Past(WholeScreen(), HitArea(item)).Any()) continue;
      front = i;
    }
    _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(front));
    for (const Item& item : _items) {
      for (const Object* object = &item.graphic->object; object; object = object->Parent().Get()) {
        if (!_inFront.insert(object).second) break;
      }
    }
  }

  std::vector<ScrollView*> Lists() const {
    std::vector<ScrollView*> lists;
    for (const Object* object : _inFront) {
      const Ref<ScrollView> list = object->Get<ScrollView>();
      if (list && list->Enabled() && list->content && list->Range() > kSlack &&
          std::ranges::find(lists, list.Get()) == lists.end()) {
        lists.push_back(list.Get());
      }
    }
    return lists;
  }

  std::vector<Finding> Run() {
    GatherWords();
    for (const Words& words : _words) CheckText(words);
    CheckOverlaps();
    CheckControls();
    if (_language.rightToLeft) CheckDirections();
    std::ranges::stable_sort(_findings, {}, [](const Finding& finding) {
      return std::ranges::find(kRules, finding.rule, &AuditRule::name) - std::begin(kRules);
    });
    return std::move(_findings);
  }

 private:
  void Add(std::string_view rule, const Object& element, std::string detail) {
    _findings.push_back({RuleNamed(rule), &element, element.Path(), RectOf(element), std::move(detail)});
  }

  void GatherWords() {
    for (const Item& item : _items) {
      const auto* text = dynamic_cast<const Text*>(item.graphic);
      if (!text || text->GetText().empty() || item.scope.tint.a * text->color.a <= 0) continue;
      Words words{text, text->Fit(), static_cast<size_t>(&item - _items.data()), RectOf(text->object)};
      const Rect local = text->Rectangle().LocalRect();
      const Vec2 topLeft(local.min.x, local.Max().y);
      for (const PlacedGlyph& glyph : text->Layout().glyphs) {
        Rect ink = glyph.Ink();
        if (IsEmpty(ink)) continue;
        ink.min += topLeft;
        words.glyphs.push_back(item.scope.Drawn(Placed(text->object, ink)));
        words.ink = words.glyphs.size() == 1 ? words.glyphs.back() : Union(words.ink, words.glyphs.back());
      }
      words.rect = item.scope.Drawn(words.rect);
      if (!words.glyphs.empty()) _words.push_back(std::move(words));
    }
  }

  void CheckText(const Words& words) {
    const Text& text = *words.text;
    const Object& element = text.object;
    const TextFormat& format = text.GetFormat();
    const TextFit& fit = words.fit;

    if (!OverflowsOnPurpose(format)) {
      Reach past = Reach::Past(words.ink, words.rect);
      // Along a side of no length a text has no edge to keep to.
      if (words.rect.size.x <= 0) past.left = past.right = 0;
      if (words.rect.size.y <= 0) past.top = past.bottom = 0;
      if (fit.cut && format.ellipsis) {
        Add("overflow", element, fmt::format("{} is cut short: its words end in an ellipsis", Quoted(text.GetText())));
      } else if (fit.cut && past.Any()) {
        Add("overflow", element, "its words spill out: they reach " + past.Describe("its"));
      } else if (past.Any()) {
        Add("overhang", element, "its letters reach " + past.Describe("its"));
      }
    }
    CheckClipping(words);

    if (fit.size < fit.styleSize) CheckRow(words);

    const std::string& shown = text.GetText();
    if (const auto key = Locale::Get().KeyIn(shown)) Add("key", element, fmt::format("shows the key {}", *key));
    static const std::regex kPlaceholder(R"(\{\w*\})");
    if (std::smatch hole; std::regex_search(shown, hole, kPlaceholder)) {
      Add("placeholder", element, fmt::format("{} is left unfilled in {}", hole.str(), Quoted(shown)));
    }
    if (!IsName(text)) {
      CheckLanguage(words);
      CheckNumbers(words);
    }
    CheckClusters(words);
  }

  void CheckNumbers(const Words& words) {
    const Text& text = *words.text;
    const Lang lang = _language.lang;
    const ReaderMarks& marks = ReaderMarksOf(lang);
    const bool spaceGroups = marks.group == " " || IsWideSpace(Codes(marks.group).front());
    for (const WrittenNumber& number : NumbersIn(WithoutIds(text.GetText()), text.GetFormat().richText, spaceGroups)) {
      if (const std::optional<std::string> fault = NumberFault(number, marks, _language.name)) {
        Add("number", text.object, *fault);
        return;
      }
      if (const std::optional<std::string> fault = PercentFault(number, marks, _language.name)) {
        Add("number", text.object, *fault);
        return;
      }
      // "x5", "X30": a letter for the sign of times.
      const bool xBefore = (number.before == 'x' || number.before == 'X');
      const bool xAfter = number.unit == U"x" || number.unit == U"X";
      if (xBefore || xAfter) {
        Add("number", text.object,
            fmt::format("{} counts with the letter {}, not the sign {}", Quoted(text.GetText()),
                        xBefore ? Utf8(std::u32string(1, number.before)) : Utf8(number.unit), kTimesSign));
        return;
      }
      const Locale& locale = Locale::Get();
      // Only a one-letter or ideograph unit runs into the next count: "25د 34ث" and "29분 44초", not "25د34ث".
      for (const std::string_view term : kUnitTerms) {
        const std::optional<std::string_view> own = locale.Find(term, lang);
        if (!own || own->empty() || UnitRunsIntoNextCount(*own)) continue;
        const std::u32string unit = Codes(*own);
        if (!number.rest.starts_with(unit) || number.rest.size() <= unit.size() || !IsDigit(number.rest[unit.size()])) {
          continue;
        }
        Add("unit", text.object,
            fmt::format("{} runs the unit \"{}\" into the count after it, where {} leaves a space",
                        Quoted(text.GetText()), *own, _language.name));
        return;
      }
      if (lang == Lang::English || number.unit.empty()) continue;
      // Indonesian's "h" is its day, not the English hour.
      const bool own = std::ranges::any_of(kUnitTerms, [&](std::string_view term) {
        const std::optional<std::string_view> words = locale.Find(term, lang);
        return words && Codes(*words) == number.unit;
      });
      if (own) continue;
      for (const std::string_view term : kUnitTerms) {
        const std::optional<std::string_view> english = locale.Find(term, Lang::English);
        const std::optional<std::string_view> own = locale.Find(term, lang);
        if (!english || !own || *english == *own || Codes(*english) != number.unit) continue;
        Add("unit", text.object,
            fmt::format("{} keeps the English unit \"{}\" where {} writes \"{}\"", Quoted(text.GetText()), *english,
                        _language.name, *own));
        return;
      }
    }
  }

  // What the layout made of the text's characters: each drawn whole, no word torn or split across lines, and mixed
  // directions in the order that the line's reading direction gives.
  void CheckClusters(const Words& words) {
    const Text& text = *words.text;
    const TextLayout& layout = text.Layout();
    if (layout.clusters.empty()) return;
    std::vector<char32_t> codes;
    for (const MarkedCharacter& character : ParseMarkup(text.GetText(), text.GetFormat().richText)) {
      codes.push_back(character.code);
    }
    CheckDrawn(text, layout, codes);
    CheckBreaks(text, layout, codes);
    CheckOrderOfDirections(text, layout, codes);
  }

  static std::string CharactersOf(std::span<const char32_t> codes, const TextLayout::Cluster& cluster) {
    std::u32string own(codes.begin() + cluster.character,
                       codes.begin() + std::min<size_t>(codes.size(), cluster.character + cluster.count));
    return Utf8(own);
  }

  // Spaces, controls and marks of format draw nothing of their own.
  static bool Blank(char32_t code) {
    return u_isUWhiteSpace(static_cast<UChar32>(code)) || u_iscntrl(static_cast<UChar32>(code)) ||
           u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }

  void CheckDrawn(const Text& text, const TextLayout& layout, std::span<const char32_t> codes) {
    enum Seen : uint8_t { kNone, kShown, kMissing };
    std::vector<Seen> seen(layout.clusters.size(), kNone);
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (glyph.cluster < 0 || glyph.cluster >= static_cast<int>(seen.size())) continue;
      Seen& own = seen[glyph.cluster];
      if (glyph.id == 0) {
        own = kMissing;
      } else if (own == kNone && text.OpacityOf(glyph.cluster) > 0) {
        own = kShown;
      }
    }
    // While a text is typed out, only its end may still be hidden.
    const auto* revealed = dynamic_cast<const IRevealableText*>(&text);
    const bool typing = revealed && revealed->Revealing();
    int lastShown = -1;
    for (int c = 0; c < static_cast<int>(seen.size()); ++c) {
      if (seen[c] == kShown) lastShown = c;
    }
    for (int c = 0; c < static_cast<int>(seen.size()); ++c) {
      const TextLayout::Cluster& cluster = layout.clusters[c];
      if (cluster.line < 0 || cluster.character >= static_cast<int>(codes.size()) || Blank(codes[cluster.character])) {
        continue;
      }
      if (seen[c] == kMissing) {
        Add("undrawn", text.object,
            fmt::format("{} has no glyph in any font: it shows as a box in {}", Quoted(CharactersOf(codes, cluster)),
                        Quoted(text.GetText())));
        return;
      }
      if (seen[c] == kNone && (c < lastShown || !typing)) {
        Add("undrawn", text.object,
            fmt::format("{} is not drawn in {}", Quoted(CharactersOf(codes, cluster)), Quoted(text.GetText())));
        return;
      }
    }
  }

  // Line ends and marks of format stand between the characters of a word without parting them.
  static bool Unparting(char32_t code) {
    return code == '\n' || u_charType(static_cast<UChar32>(code)) == U_FORMAT_CHAR;
  }

  // A line that a wrap starts (not a line end of the text's own) with the "·" before a price, marks of format aside:
  // the price has left its words. A price itself never starts a wrapped line, as the line breaker keeps it with the
  // word before it.
  static bool StrandedAt(std::span<const char32_t> codes, int start) {
    if (start > 0 && codes[start - 1] == '\n') return false;
    for (size_t c = start; c < codes.size(); ++c) {
      if (u_charType(static_cast<UChar32>(codes[c])) != U_FORMAT_CHAR) return codes[c] == U'\u00b7';
    }
    return false;
  }

  // Phrases joined by " + ", as [begin, end) of characters; none unless a "+" stands between spaces.
  static std::vector<std::pair<int, int>> JoinedPhrases(std::span<const char32_t> codes) {
    const auto space = [&](size_t i) { return i < codes.size() && (codes[i] == ' ' || codes[i] == 0xA0); };
    std::vector<std::pair<int, int>> phrases;
    int begin = 0;
    for (size_t i = 1; i + 1 < codes.size(); ++i) {
      if (codes[i] != '+' || !space(i - 1) || !space(i + 1)) continue;
      phrases.emplace_back(begin, static_cast<int>(i) - 1);
      begin = static_cast<int>(i) + 2;
    }
    if (!phrases.empty()) phrases.emplace_back(begin, static_cast<int>(codes.size()));
    return phrases;
  }

  // A line that a wrap starts inside a phrase joined to others by " + ", where the phrase would fit on one line.
  bool CheckPhrases(const Text& text, const TextLayout& layout, std::span<const char32_t> codes) {
    const std::vector<std::pair<int, int>> phrases = JoinedPhrases(codes);
    if (phrases.empty()) return false;
    const std::vector<TextLayout::Cluster>& clusters = layout.clusters;
    for (const TextLayout::Cluster* start : WrappedLineStarts(layout)) {
      const int at = start->character;
      if (at <= 0 || at >= static_cast<int>(codes.size()) || codes[at - 1] == '\n') continue;
      for (const auto& [begin, end] : phrases) {
        if (at <= begin || at >= end) continue;
        float width = 0;
        for (const TextLayout::Cluster& inPhrase : clusters) {
          if (inPhrase.character >= begin && inPhrase.character < end) width += inPhrase.right - inPhrase.left;
        }
        if (width > text.Rectangle().Size().x + kSlack) break;
        const std::u32string phrase(codes.begin() + begin, codes.begin() + end);
        Add("stranded", text.object,
            fmt::format("a line starts inside the phrase {}, which would fit on one, in {}", Quoted(Utf8(phrase)),
                        Quoted(text.GetText())));
        return true;
      }
    }
    return false;
  }

  // Where a line starts inside a word: between two letters of a script that joins them, with nothing but a line's end
  // between; or in Chinese and Japanese, inside a word of the dictionary that would fit on a line.
  void CheckBreaks(const Text& text, const TextLayout& layout, std::span<const char32_t> codes) {
    const std::vector<TextLayout::Cluster>& clusters = layout.clusters;
    for (const TextLayout::Cluster* start : WrappedLineStarts(layout)) {
      if (start->character >= static_cast<int>(codes.size()) || !StrandedAt(codes, start->character)) continue;
      Add("stranded", text.object,
          fmt::format("a line starts with {}, parted from the words before it, in {}",
                      Quoted(CharactersOf(codes, *start)), Quoted(text.GetText())));
      return;
    }
    if (CheckPhrases(text, layout, codes)) return;
    const bool dictionary =
        _language.lang == Lang::Japanese || _language.lang == Lang::Chinese || _language.lang == Lang::Chinese_TW;
    std::vector<char32_t> joined;  // without line ends and marks of format
    std::vector<int> placeOf;      // in `joined`, of each character; -1 for one left out
    std::vector<bool> wordStarts;
    for (size_t c = 1; c < clusters.size(); ++c) {
      const TextLayout::Cluster &before = clusters[c - 1], &after = clusters[c];
      if (before.line < 0 || after.line <= before.line || after.character >= static_cast<int>(codes.size())) continue;
      int lastOfLine = after.character - 1;
      while (lastOfLine >= 0 && Unparting(codes[lastOfLine])) --lastOfLine;
      if (lastOfLine < 0) continue;
      const char32_t last = codes[lastOfLine], first = codes[after.character];
      if (InJoinedWord(last) && InJoinedWord(first)) {
        Add("torn", text.object,
            fmt::format("a line ends inside a word: {} stands at its end and {} starts the next, in {}",
                        Quoted(CharactersOf(codes, before)), Quoted(CharactersOf(codes, after)),
                        Quoted(text.GetText())));
        return;
      }
      if (!dictionary || !Ideographic(last) || !Ideographic(first)) continue;
      if (wordStarts.empty()) {
        for (const char32_t code : codes) {
          const bool kept = !Unparting(code);
          placeOf.push_back(kept ? static_cast<int>(joined.size()) : -1);
          if (kept) joined.push_back(code);
        }
        wordStarts = ReferenceWordStarts(joined);
      }
      const int place = placeOf[after.character];
      if (place < 0 || wordStarts[place]) continue;
      // A word longer than a line is split between characters, as it must be.
      int begin = place, end = place + 1;
      while (begin > 0 && !wordStarts[begin]) --begin;
      while (end < static_cast<int>(joined.size()) && !wordStarts[end]) ++end;
      float width = 0;
      for (const TextLayout::Cluster& cluster : clusters) {
        const int at = cluster.character < static_cast<int>(placeOf.size()) ? placeOf[cluster.character] : -1;
        if (at >= begin && at < end) width += cluster.right - cluster.left;
      }
      if (width > text.Rectangle().Size().x + kSlack) continue;
      const std::u32string word(joined.begin() + begin, joined.begin() + end);
      Add("wordbreak", text.object,
          fmt::format("a line ends inside the word {}, in {}", Quoted(Utf8(word)), Quoted(text.GetText())));
      return;
    }
  }

  // Each line of mixed directions in the order that the bidirectional algorithm gives in the line's reading direction:
  // the language's, or a name's own. An isolate meant for a price or a number that holds the language's own words
  // sets them in another order, and so does a paragraph laid out in the other direction.
  void CheckOrderOfDirections(const Text& text, const TextLayout& layout, std::span<const char32_t> codes) {
    const auto rightToLeftLetter = [](char32_t code) {
      const UCharDirection direction = u_charDirection(static_cast<UChar32>(code));
      return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    };
    if (std::none_of(codes.begin(), codes.end(), rightToLeftLetter)) return;
    const ReadingDirection reading = IsName(text)            ? ReadingDirection::Own
                                     : _language.rightToLeft ? ReadingDirection::RightToLeft
                                                             : ReadingDirection::LeftToRight;
    // Leaves out each isolate that runs against the reading direction but holds letters of it.
    std::vector<char32_t> kept;
    std::vector<int> placeOf(codes.size(), -1);
    std::vector<size_t> open;  // in `kept`, of each isolate not yet closed
    for (size_t i = 0; i < codes.size(); ++i) {
      const char32_t code = codes[i];
      if (code == 0x2066 || code == 0x2067 || code == 0x2068) open.push_back(kept.size());
      if (code == 0x2069 && !open.empty()) {
        const size_t begin = open.back();
        open.pop_back();
        const bool againstReading = reading == ReadingDirection::RightToLeft   ? kept[begin] == 0x2066
                                    : reading == ReadingDirection::LeftToRight ? kept[begin] == 0x2067
                                                                               : false;
        const bool holdsOwn = std::any_of(kept.begin() + begin + 1, kept.end(), [&](char32_t inner) {
          return reading == ReadingDirection::RightToLeft
                     ? rightToLeftLetter(inner)
                     : u_charDirection(static_cast<UChar32>(inner)) == U_LEFT_TO_RIGHT;
        });
        if (againstReading && holdsOwn) {
          kept.erase(kept.begin() + begin);
          for (int& place : placeOf) {
            if (place > static_cast<int>(begin))
              --place;
            else if (place == static_cast<int>(begin))
              place = -1;
          }
          continue;
        }
      }
      placeOf[i] = static_cast<int>(kept.size());
      kept.push_back(code);
    }
    // Paragraph by paragraph, as the layout takes them.
    std::vector<uint8_t> levels(codes.size(), 0);
    for (size_t begin = 0; begin < kept.size();) {
      size_t end = std::find(kept.begin() + begin, kept.end(), U'\n') - kept.begin();
      const std::vector<uint8_t> own = ReferenceLevels(std::span(kept).subspan(begin, end - begin), reading);
      for (size_t i = 0; i < codes.size(); ++i) {
        const int place = placeOf[i];
        if (place >= static_cast<int>(begin) && place < static_cast<int>(end)) levels[i] = own[place - begin];
      }
      begin = end + 1;
    }
    const std::vector<TextLayout::Cluster>& clusters = layout.clusters;
    for (int line = 0; line < static_cast<int>(layout.lines.size()); ++line) {
      std::vector<int> logical;
      bool leftToRight = false, fromTheRight = false;
      for (int c = 0; c < static_cast<int>(clusters.size()); ++c) {
        const TextLayout::Cluster& cluster = clusters[c];
        if (cluster.line != line || cluster.character >= static_cast<int>(codes.size())) continue;
        const char32_t code = codes[cluster.character];
        if (Blank(code)) continue;
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(code));
        fromTheRight |= rightToLeftLetter(code);
        leftToRight |= direction == U_LEFT_TO_RIGHT || direction == U_EUROPEAN_NUMBER || direction == U_ARABIC_NUMBER;
        logical.push_back(c);
      }
      if (!leftToRight || !fromTheRight) continue;
      // The line's clusters turned as the algorithm turns them: each run from the deepest level up.
      std::vector<int> expected = logical;
      int deepest = 0;
      for (const int c : expected) deepest = std::max<int>(deepest, levels[clusters[c].character]);
      for (int level = deepest; level > 0; --level) {
        const auto embedded = [&](int c) { return levels[clusters[c].character] >= level; };
        for (auto end = expected.begin(); end != expected.end();) {
          auto begin = std::find_if(end, expected.end(), embedded);
          end = std::find_if_not(begin, expected.end(), embedded);
          std::reverse(begin, end);
        }
      }
      std::vector<int> shown = logical;
      std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return clusters[a].left < clusters[b].left; });
      if (shown == expected) continue;
      std::u32string words;
      for (const TextLayout::Cluster& cluster : clusters) {
        if (cluster.line == line) words += std::u32string_view(codes.data() + cluster.character, cluster.count);
      }
      Add("bidi", text.object,
          fmt::format("its line {} is not in the order that reading from the {} gives", Quoted(Utf8(words)),
                      levels[clusters[logical.front()].character] % 2 == 1 || reading == ReadingDirection::RightToLeft
                          ? "right"
                          : "left"));
      return;
    }
  }

  void CheckClipping(const Words& words) {
    const Text& text = *words.text;
    if (OverflowsOnPurpose(text.GetFormat()) || _items[words.item].scope.tint.a < kOpaque) return;
    Reach past = Reach::Past(words.ink, _items[words.item].scope.clip);
    // Content that scrolls may lie partly outside its viewport.
    for (Ref<Object> above = text.object.Parent(); above; above = above->Parent()) {
      const Ref<ScrollView> scroller = above->Get<ScrollView>();
      if (!scroller || !scroller->Enabled() || !scroller->content || !text.object.IsBelow(scroller->content->object)) {
        continue;
      }
      if (scroller->axis == kVertical) past.top = past.bottom = 0;
      if (scroller->axis == kHorizontal) past.left = past.right = 0;
    }
    // So may one that runs past an end where its mask fades it out: the comments of a stream's column, which come in
    // at its foot and leave at its head.
    for (Ref<Object> above = text.object.Parent(); above; above = above->Parent()) {
      const Ref<Mask> mask = above->Get<Mask>();
      if (!mask || !mask->Enabled()) continue;
      if (mask->fade.left > 0) past.left = 0;
      if (mask->fade.right > 0) past.right = 0;
      if (mask->fade.top > 0) past.top = 0;
      if (mask->fade.bottom > 0) past.bottom = 0;
    }
    if (!past.Any()) return;

    // The nearest mask that it reaches past, else the screen's edge.
    const Object* cutter = nullptr;
    for (Ref<Object> above = text.object.Parent(); above; above = above->Parent()) {
      const Ref<Mask> mask = above->Get<Mask>();
      if (!mask || !mask->Enabled()) continue;
      CanvasScope own{.childClip = WholeScreen()};
      mask->Modify(own);
      if (Reach::Past(words.ink, own.childClip).Any()) {
        cutter = above.Get();
        break;
      }
    }
    // What holds it there has been slid away, mostly out of sight: a page beside the one shown, a marquee's line.
    for (Ref<Object> above = text.object.Parent(); above && above.Get() != cutter && above->Parent();
         above = above->Parent()) {
      const Rect whole = RectOf(*above), seen = Intersection(whole, _items[words.item].scope.clip);
      if (!IsEmpty(whole) && seen.size.x * seen.size.y < kMostlyAway * whole.size.x * whole.size.y) return;
    }
    const std::string culprit = cutter ? "the mask of " + cutter->Path() : "the screen's edge";
    Add("clipped", text.object, fmt::format("{} cuts it: its letters reach {}", culprit, past.Describe("the")));
  }

  // Next to the texts in the other parts of the nearest row that has any.
  void CheckRow(const Words& words) {
    const Object* part = &words.text->object;
    for (const Object* row = part->Parent().Get(); row; part = row, row = row->Parent().Get()) {
      const Ref<HorizontalLayout> layout = row->Get<HorizontalLayout>();
      if (!layout || !layout->Enabled()) continue;
      const Words* largest = nullptr;
      for (const Words& other : _words) {
        const Object& object = other.text->object;
        if (!object.IsBelow(*row) || object.IsBelow(*part)) continue;
        if (!largest || other.fit.size > largest->fit.size) largest = &other;
      }
      if (!largest) continue;
      const float size = words.fit.size, beside = largest->fit.size;
      float stepBelow = 0;
      for (const float step : marvolune::kit::type::kSteps) {
        if (step < beside - 0.01f) stepBelow = step;
      }
      if (size < stepBelow - 0.01f) {
        Add("uneven", words.text->object,
            fmt::format("best fit set it at {:g}, more than a step below the {:g} of {}", size, beside,
                        largest->text->object.Path()));
      }
      return;
    }
  }

  void CheckLanguage(const Words& words) {
    const Text& text = *words.text;
    const std::string shown = WithoutIds(text.GetText());
    const std::vector<UScriptCode> own = ScriptsOf(_language.lang);
    if (!_borrowed) _borrowed = BorrowedWords(_language.lang);
    std::vector<std::string> strays;
    UScriptCode stray = USCRIPT_COMMON;
    for (const ForeignWord& word : ForeignWords(shown, text.GetFormat().richText, own)) {
      // A single letter, as in "x2", is a sign more than a word.
      if (word.word.size() <= 1 || _borrowed->contains(ToLower(word.word))) continue;
      stray = word.script;
      strays.push_back(Quoted(word.word));
    }
    if (!strays.empty()) {
      Add("language", text.object,
          fmt::format("{} words in {}: {}", ScriptName(stray), _language.name, fmt::join(strays, ", ")));
      return;
    }
    if (_language.lang == Lang::English) return;
    const Locale& locale = Locale::Get();
    const std::vector<std::string_view> english = locale.TermsReading(shown, Lang::English);
    if (english.empty() || !locale.TermsReading(shown, _language.lang).empty()) return;
    for (const std::string_view term : english) {
      if (locale.IsName(term)) return;
    }
    Add("language", text.object,
        fmt::format("{} is the English of {}, not its {}", Quoted(shown), english.front(), _language.name));
  }

  void CheckOverlaps() {
    const auto meet = [](const Rect& a, const Rect& b) {
      const Rect shared = Intersection(a, b);
      return shared.size.x > kSlack && shared.size.y > kSlack;
    };
    for (size_t i = 0; i < _words.size(); ++i) {
      for (size_t j = i + 1; j < _words.size(); ++j) {
        const Words &a = _words[i], &b = _words[j];
        // Only what their masks let be seen: a card scrolled under the header is cut where the header begins.
        const Rect &clipA = _items[a.item].scope.clip, &clipB = _items[b.item].scope.clip;
        if (!meet(Intersection(a.ink, clipA), Intersection(b.ink, clipB))) continue;
        const bool touch = std::ranges::any_of(a.glyphs, [&](const Rect& glyph) {
          return std::ranges::any_of(b.glyphs, [&](const Rect& other) {
            return meet(Intersection(glyph, clipA), Intersection(other, clipB));
          });
        });
        // A toast that comes or goes may pass over words for a moment.
        const bool fading = std::min(_items[a.item].scope.tint.a, _items[b.item].scope.tint.a) < kOpaque;
        if (touch && !fading && !Hidden(a, b)) {
          Add("overlap", a.text->object,
              fmt::format("its letters overlap those of {} {}", b.text->object.Path(),
                          PixelsOf(RectOf(b.text->object))));
        }
      }
    }
  }

  // Whether something solid is drawn over the earlier of two texts, where they meet, before the later one: a toast's
  // panel over the words under it.
  bool Hidden(const Words& a, const Words& b) const {
    return SolidBetween(Intersection(a.ink, b.ink), std::min(a.item, b.item), std::max(a.item, b.item));
  }

  // Whether a solid graphic, not a part of `except`, is drawn between two items over the whole of an area.
  bool SolidBetween(const Rect& area, size_t after, size_t before, const Object* except = nullptr) const {
    for (size_t i = after + 1; i < before; ++i) {
      const Item& item = _items[i];
      const Graphic& graphic = *item.graphic;
      if (except && (&graphic.object == except || graphic.object.IsBelow(*except))) continue;
      if (item.scope.tint.a * graphic.color.a * Opacity(graphic) < kSolid) continue;
      const Rect drawn = Intersection(item.scope.Drawn(RectOf(graphic.object)), item.scope.clip);
      if (!Reach::Past(area, drawn).Any()) return true;
    }
    return false;
  }

  void CheckControls() {
    // Where each control takes presses, from the graphics that hand them to it: as far as it shows now, and whole.
    struct Control {
      Object* object;
      Rect shown, whole;
    };
    std::vector<Control> controls;
    for (const Item& item : _items) {
      if (!item.graphic->raycastTarget || !item.scope.blocksRaycasts) continue;
      const Rect shown = HitArea(item), whole = HitArea(item, false);
      const Ref<Object> target = Pointer::PressTarget(&item.graphic->object);
      if (!target || IsEmpty(shown)) continue;
      const auto known = std::ranges::find(controls, target.Get(), &Control::object);
      if (known == controls.end()) {
        controls.push_back({target.Get(), shown, whole});
      } else {
        known->shown = Union(known->shown, shown);
        known->whole = Union(known->whole, whole);
      }
    }
    const Vec2 screen = ScreenSize();
    const float least = kLeastPress * std::min(screen.x / kPhone.x, screen.y / kPhone.y);
    for (const Control& control : controls) {
      const Vec2 size = control.whole.size;
      if (size.x < least - 0.5f || size.y < least - 0.5f) {
        Add("small", *control.object,
            fmt::format("takes presses on {}x{} px, less than {}x{}", RoundToInt(size.x), RoundToInt(size.y),
                        RoundToInt(least), RoundToInt(least)));
      }
      CheckCover(*control.object, control.shown);
      CheckCrowding(*control.object);
    }
  }

  // Letters that run across the edge of a button's face and belong to something else: a hint laid out under a round
  // side button. Only what the control shows counts, not an unseen area that takes presses nor a cover over the whole
  // screen; words wholly on a face are set there on purpose, and a face that a bar or a toast's panel hides there is
  // not seen.
  void CheckCrowding(const Object& control) {
    Rect face{};
    size_t first = _items.size(), last = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
      const Item& item = _items[i];
      const Graphic& graphic = *item.graphic;
      if (dynamic_cast<const Text*>(&graphic) || item.scope.tint.a * graphic.color.a <= 0) continue;
      if (&graphic.object != &control && !graphic.object.IsBelow(control)) continue;
      const Rect drawn = Intersection(item.scope.Drawn(RectOf(graphic.object)), item.scope.clip);
      if (IsEmpty(drawn)) continue;
      face = first == _items.size() ? drawn : Union(face, drawn);
      first = std::min(first, i);
      last = i;
    }
    if (first == _items.size() || !Reach::Past(WholeScreen(), face).Any()) return;
    for (const Words& words : _words) {
      const Object& object = words.text->object;
      if (&object == &control || object.IsBelow(control) || control.IsBelow(object)) continue;
      const Item& own = _items[words.item];
      if (own.scope.tint.a < kOpaque || !Reach::Past(Intersection(words.ink, own.scope.clip), face).Any()) continue;
      Rect shared{};
      for (const Rect& glyph : words.glyphs) {
        shared = Intersection(Intersection(glyph, own.scope.clip), face);
        if (shared.size.x > kSlack && shared.size.y > kSlack) break;
        shared = {};
      }
      if (IsEmpty(shared) ||
          SolidBetween(shared, words.item < first ? words.item : last, std::max(words.item, first), &control)) {
        continue;
      }
      const Ref<Object> hit = Pointer::Raycast(shared.Centre());
      const Ref<Object> target = hit ? Pointer::PressTarget(hit) : nullptr;
      if (!target || (target.Get() != &control && !target->IsBelow(control))) continue;
      Add("crowded", object, fmt::format("its letters run onto the face of {} {}", control.Path(), PixelsOf(face)));
    }
  }

  // A bar that stays over the list that the control scrolls in, as a heading that sticks, and covers less than half of
  // its viewport: a player would scroll the control clear of it first. One that the bar hides whole, as the rows that
  // pass under the pass's experience panel at the end of their list, is clear only where the list can still move it
  // that far away from the bar's edge: under a bar over a list's top, at that top, no scroll brings it out.
  static bool UnderBarOfItsList(const Object& control, const Object& bar) {
    for (Ref<Object> above = control.Parent(); above; above = above->Parent()) {
      const Ref<ScrollView> scroller = above->Get<ScrollView>();
      if (!scroller || !scroller->content || !control.IsBelow(scroller->content->object)) continue;
      if (bar.IsBelow(scroller->content->object)) return false;
      const Rect viewport = RectOf(*above), covers = Intersection(RectOf(bar), viewport);
      const Rect own = RectOf(control), hidden = Intersection(own, covers);
      const bool smallBar = covers.size.x * covers.size.y < 0.5f * viewport.size.x * viewport.size.y;
      if (IsEmpty(covers) || !smallBar) return false;
      if (hidden.size.x * hidden.size.y < own.size.x * own.size.y) return true;
      return scroller->axis == kVertical && CanScrollClear(*scroller, *above, own, covers, viewport);
    }
    return false;
  }

  // Whether the vertical list can move the control, hidden whole under a bar at one edge of its viewport, out from
  // under it: towards its start under a bar over its top, towards its end under one at its foot.
  static bool CanScrollClear(const ScrollView& scroller, const Object& viewportObject, const Rect& own,
                             const Rect& covers, const Rect& viewport) {
    const RectTransform* units = viewportObject.FindRectangle();
    if (!units || units->LocalRect().size.y <= 0) return false;
    const float pixelsPerUnit = viewport.size.y / units->LocalRect().size.y;
    // The screen's pixels run up.
    const bool overTop = covers.Centre().y > viewport.Centre().y;
    const float needed = overTop ? own.Max().y - covers.min.y : covers.Max().y - own.min.y;
    const float room = (overTop ? scroller.Position() : scroller.Range() - scroller.Position()) * pixelsPerUnit;
    return room >= needed;
  }

  void CheckCover(Object& control, const Rect& area) {
    const Ref<Selectable> selectable = control.Get<Selectable>();
    if ((selectable && !selectable->AcceptsInput()) || !CanvasGroup::AllowsInteraction(control)) return;
    const Vec2 centre = RectOf(control).Centre();
    // Scrolled partly out of its viewport, or off the screen: a player would bring it in first.
    if (!area.Contains(centre) || !WholeScreen().Contains(centre)) return;
    const Ref<Object> hit = Pointer::Raycast(centre);
    const Ref<Object> target = hit ? Pointer::PressTarget(hit) : nullptr;
    if (target && target->IsBelow(control)) return;
    if (hit && UnderBarOfItsList(control, *hit)) return;
    Add("covered", control,
        target ? fmt::format("a press at its centre goes to {}", target->Path())
               : fmt::format("a press at its centre reaches nothing{}", hit ? " but " + hit->Path() : ""));
  }

  // Whether the row would look the same in the other order: lines either side of a heading, five empty stars.
  bool LooksAlikeBothWays(const std::vector<const Object*>& parts) const {
    const auto look = [&](const Object* part) {
      std::string shown = fmt::format("{}x{}", RoundToInt(RectOf(*part).size.x), RoundToInt(RectOf(*part).size.y));
      for (const Item& item : _items) {
        const Graphic& graphic = *item.graphic;
        if (!graphic.object.IsBelow(*part)) continue;
        const auto* text = dynamic_cast<const Text*>(&graphic);
        const auto* image = dynamic_cast<const Image*>(&graphic);
        shown += fmt::format("/{} {} {}", graphic.object.name, text ? text->GetText() : "",
                             fmt::ptr(image ? image->sprite.get() : nullptr));
      }
      return shown;
    };
    for (size_t i = 0, j = parts.size() - 1; i < j; ++i, --j) {
      if (look(parts[i]) != look(parts[j])) return false;
    }
    return true;
  }

  // In a language read from the right, what comes first stands at the right.
  void CheckDirections() {
    std::set<const Object*> seen;
    for (const Item& item : _items) {
      for (const Object* object = &item.graphic->object; object; object = object->Parent().Get()) {
        if (seen.insert(object).second) CheckOrder(*object);
      }
    }
  }

  void CheckOrder(const Object& object) {
    std::vector<const Object*> parts;
    std::string_view kind;
    const Ref<LayoutGroup> group = object.Get<LayoutGroup>();
    if (group && group->Enabled() && group->direction == RowDirection::Fixed) return;
    if (const Ref<HorizontalLayout> row = object.Get<HorizontalLayout>(); row && row->Enabled()) {
      kind = "row";
      for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (child.ActiveSelf() && !(element && element->ignoreLayout) && _inFront.contains(&child)) {
          parts.push_back(&child);
        }
      }
    } else if (const Ref<GridLayout> grid = object.Get<GridLayout>(); grid && grid->Enabled()) {
      kind = "grid";
      for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (child.ActiveSelf() && _inFront.contains(&child)) parts.push_back(&child);
      }
      // Its first line.
      const float top = parts.empty() ? 0 : RectOf(*parts.front()).Max().y;
      std::erase_if(parts, [&](const Object* part) { return std::abs(RectOf(*part).Max().y - top) > kSlack; });
    } else if (const Ref<RecyclingList> list = object.Get<RecyclingList>(); list && list->axis == kHorizontal) {
      kind = "strip";
      for (int i = 0; i < list->Count(); ++i) {
        if (const Ref<Object> cell = list->CellAt(i); cell && _inFront.contains(cell.Get())) {
          parts.push_back(cell.Get());
        }
      }
    }
    if (kind.empty()) return CheckCard(object);
    if (parts.size() < 2 || LooksAlikeBothWays(parts)) return;
    for (size_t i = 1; i < parts.size(); ++i) {
      if (RectOf(*parts[i]).Centre().x <= RectOf(*parts[i - 1]).Centre().x + kSlack) return;
    }
    Add("mirror", object, fmt::format("the {} parts of this {} run from the left", parts.size(), kind));
  }

  // Parts that stand where their anchors put them, as on a song's card: of those that stand side by side, words
  // beside something else, the earlier stands at the right, at least once. Pictures alone may stand either way.
  void CheckCard(const Object& card) {
    if (card.Get<ScrollView>()) return;
    std::vector<std::pair<const Object*, Rect>> parts;
    for (int i = 0; i < card.ChildCount(); ++i) {
      const Object& child = card.Child(i);
      if (!child.ActiveSelf() || !child.FindRectangle() || !_inFront.contains(&child)) continue;
      const Rect rect = RectOf(child);
      if (!IsEmpty(rect)) parts.emplace_back(&child, rect);
    }
    int sideBySide = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const Rect &a = parts[i].second, &b = parts[j].second;
        if (!HoldsWords(*parts[i].first) && !HoldsWords(*parts[j].first)) continue;
        const float across = std::min(a.Max().y, b.Max().y) - std::max(a.min.y, b.min.y);
        if (across < std::min(a.size.y, b.size.y) / 2) continue;
        if (a.min.x >= b.Max().x - kSlack) return;  // the earlier at the right: it is mirrored
        if (b.min.x >= a.Max().x - kSlack) ++sideBySide;
      }
    }
    if (sideBySide > 0) {
      Add("mirror", card, fmt::format("the parts of this card that stand side by side run from the left"));
    }
  }

  bool HoldsWords(const Object& part) const {
    return std::ranges::any_of(
        _words, [&](const Words& words) { return &words.text->object == &part || words.text->object.IsBelow(part); });
  }

  const Language& _language;
  std::vector<Item> _items;  // from the back to the front
  std::unordered_set<const Object*> _inFront;
  std::vector<Words> _words;
  std::optional<std::set<std::string>> _borrowed;
  std::vector<Finding> _findings;
};

}  // namespace

std::string Finding::Line() const { return fmt::format("audit: {}: {} {}: {}", rule, path, PixelsOf(pixels), detail); }

std::span<const AuditRule> AuditRules() { return kRules; }

std::vector<Finding> Audit() { return Auditor().Run(); }

std::vector<ScrollView*> ListsInFront() { return Auditor().Lists(); }

}  // namespace drive
