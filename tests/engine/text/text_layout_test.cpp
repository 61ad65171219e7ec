#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/text/glyph_raster.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOpen{kUnbounded, kUnbounded};
constexpr TextFormat kFormat{.size = 20, .align = TextAlign::TopLeft};

float Width(std::string_view text, float size = kFormat.size) { return TextAdvance(text, kFormat.font, size); }

// The source, cut where its lines start.
std::vector<std::string> Lines(const std::string& text, float width) {
  std::map<float, int, std::greater<>> starts;
  for (const TextLayout::Stop& stop : LayOutText(text, kFormat, {width, kUnbounded}).stops) {
    starts.try_emplace(stop.caret.min.y, stop.offset);
  }
  std::vector<std::string> lines;
  for (auto line = starts.begin(); line != starts.end(); ++line) {
    auto next = std::next(line);
    lines.push_back(text.substr(line->second, next == starts.end() ? text.npos : next->second - line->second));
  }
  return lines;
}

TEST(TextLayout, EveryScriptFindsItsGlyphs) {
  for (const char* text : {"Play", "Играть", "Tiếng Việt", "İğş", "العربية", "ภาษาไทย", "简体繁體", "ひらがなカナ",
                           "한국어", "हिन्दी", "★♪×"}) {
    TextLayout layout = LayOutText(text, {.font = {"Inter", 900, true}}, kOpen);
    ASSERT_FALSE(layout.glyphs.empty()) << text;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      EXPECT_NE(glyph.id, 0u) << text;
      EXPECT_GT(Rasterise({glyph.face, glyph.id, 20}).width, 0) << text;
    }
  }
}

TEST(TextLayout, ArabicJoinsAndReadsFromTheRightButItsNumbersDoNot) {
  TextLayout layout = LayOutText("ببب 12", kFormat, kOpen);
  auto x = [&](int offset) { return layout.CaretAt(offset).min.x; };
  EXPECT_FLOAT_EQ(x(0), layout.size.x);
  EXPECT_GT(x(2), x(4));
  EXPECT_LT(x(7), x(8));
  EXPECT_LT(x(8), x(4));
  EXPECT_LT(Width("ببب"), 2.5f * Width("ب"));
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  EXPECT_THAT(Lines("cut the cubes\nrun", Width("cut the cub")), ElementsAre("cut the ", "cubes\n", "run"));
  EXPECT_THAT(Lines("mmmmm", Width("mm")), ElementsAre("mm", "mm", "m"));
  EXPECT_THAT(Lines("ab", 1), ElementsAre("a", "b"));
  EXPECT_THAT(Lines("选择歌曲。开始", Width("选择歌曲")), ElementsAre("选择歌", "曲。开始"));
  EXPECT_THAT(Lines("เลือกเพลงใหม่", Width("เลือกเพลงให")), ElementsAre("เลือกเพลง", "ใหม่"));
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  TextFormat format{.size = 40, .minSize = 10};
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 40}).fontSize, 40);
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 25}).fontSize, 25);
  TextLayout narrow = LayOutText("Einstellungen", format, {Width("Einstellungen", 23.5f), 500});
  EXPECT_EQ(narrow.fontSize, 23);
  EXPECT_EQ(narrow.lineCount, 1);
  EXPECT_FALSE(narrow.overflows);
  TextLayout hopeless = LayOutText("Einstellungen", format, {20, 12});
  EXPECT_EQ(hopeless.fontSize, 10);
  EXPECT_TRUE(hopeless.overflows);
}

TEST(TextLayout, CutsWhatDoesNotFitWithAnEllipsis) {
  const uint32_t ellipsis = LayOutText("…", kFormat, kOpen).glyphs[0].id;
  for (bool wrap : {false, true}) {
    TextLayout layout = LayOutText("a long title of a song that goes on and on",
                                   {.size = 20, .wrap = wrap, .ellipsis = true}, {100, 55});
    EXPECT_EQ(layout.lineCount, wrap ? 2 : 1);
    EXPECT_LE(layout.size.x, 100);
    EXPECT_EQ(layout.glyphs.back().id, ellipsis);
    EXPECT_TRUE(layout.overflows);
  }
}

TEST(TextLayout, InkLiesOnTheLettersAndMayReachPastTheLineBox) {
  const TextLayout plain = LayOutText("ace", kFormat, kOpen);
  const Rect ink = plain.Ink();
  EXPECT_GT(ink.size.x, Width("ace") * 0.8f);
  EXPECT_GE(ink.min.x, 0);
  EXPECT_LE(ink.Max().x, plain.size.x);
  EXPECT_LT(ink.Max().y, -plain.size.y * 0.2f) << "small letters stay well below the top";
  EXPECT_GT(ink.min.y, -plain.size.y);
  EXPECT_EQ(LayOutText(" ", kFormat, kOpen).Ink(), Rect{}) << "a space leaves none";

  const TextLayout arabic = LayOutText("يجري", kFormat, kOpen);
  EXPECT_LT(arabic.Ink().min.y, -arabic.size.y) << "its tails sink below a line as high as Latin letters";
}

TEST(TextLayout, EachCharacterHasItsScript) {
  const std::pair<char32_t, Script> cases[] = {
      {U'a', Script::Latin},  {U'ж', Script::Cyrillic},  {U'ج', Script::Arabic},      {U'ก', Script::Thai},
      {U'中', Script::Han},   {U'あ', Script::Hiragana}, {U'カ', Script::Katakana},   {U'한', Script::Hangul},
      {U'5', Script::Common}, {U'!', Script::Common},    {U'\u0301', Script::Common}, {U'א', Script::Hebrew}};
  for (const auto& [character, script] : cases) EXPECT_EQ(ScriptOf(character), script) << static_cast<int>(character);
}

TEST(TextLayout, TagsNestAndAnythingElseIsText) {
  TextLayout layout = LayOutText("a<color=#ff0000>a<size=40><b>a</b></size></color>a", kFormat, kOpen);
  ASSERT_EQ(layout.glyphs.size(), 4u);
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xFF0000));
  EXPECT_EQ(layout.glyphs[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(layout.glyphs[2].size, 40);
  EXPECT_NE(layout.glyphs[2].face, layout.glyphs[0].face);
  EXPECT_FALSE(layout.glyphs[3].color);

  for (std::string_view plain : {"<3", "a<x>b", "<color=#12>", "<size=big>", "<", "\xFF\xC3"}) {
    EXPECT_EQ(ParseMarkup(plain, true).size(), plain.size()) << plain;
  }
  EXPECT_EQ(ParseMarkup("<b>", false).size(), 3u);
  EXPECT_EQ(ParseColor("#1af"), Color::Hex(0x11AAFF));
  EXPECT_EQ(ParseColor("#11AAFF00"), Color::Hex(0x11AAFF, 0));
}

TEST(TextLayout, CaretsAndPointsAgree) {
  const TextFormat centred{.size = 20};
  EXPECT_EQ(LayOutText("", centred, {100, 60}).CaretAt(0).Centre(), Vec2(50, -30));
  TextLayout layout = LayOutText("né \nx", centred, {100, 60});
  for (int offset : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Centre()), offset);
}

}  // namespace
}  // namespace engine
