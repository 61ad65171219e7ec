#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/text/glyph_raster.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOpen{kUnbounded, kUnbounded};
constexpr TextFormat kFormat{.size = 20, .align = TextAlign::TopLeft};

float Width(std::string_view text, float size = kFormat.size) { return TextAdvance(text, kFormat.font, size); }

// The source, cut where its lines start (a line that reads from the right starts at its right).
std::vector<std::string> Lines(const std::string& text, float width) {
  std::map<float, int, std::greater<>> starts;
  for (const TextLayout::Stop& stop : LayOutText(text, kFormat, {width, kUnbounded}).stops) {
    const auto [line, added] = starts.try_emplace(stop.caret.min.y, stop.offset);
    line->second = std::min(line->second, stop.offset);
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

TEST(TextLayout, WordsReadInTheirLanguagesDirectionAndAPriceKeepsItsSignFirst) {
  constexpr ReadingDirection kArabic = ReadingDirection::RightToLeft;
  auto x = [](const TextLayout& layout, int offset) { return layout.CaretAt(offset).min.x; };
  // A line that starts with a borrowed word still reads from the right; as a name it reads its own way.
  const TextLayout weekly = LayOutText("VIP أسبوعي", kFormat, kOpen, "ar", kUnbounded, kArabic);
  EXPECT_GT(x(weekly, 0), x(weekly, 4));
  const TextLayout named = LayOutText("VIP أسبوعي", kFormat, kOpen, "ar", kUnbounded, ReadingDirection::Own);
  EXPECT_LT(x(named, 0), x(named, 4));
  // "then $7.99/week": the sign before the number, and "then" first from the right.
  const std::string price = "ثم $7.99/أسبوع";
  const TextLayout then = LayOutText(price, kFormat, kOpen, "ar", kUnbounded, kArabic);
  EXPECT_LT(x(then, price.find('$')), x(then, price.find('7')));
  EXPECT_GT(x(then, 0), x(then, price.find('$')));
  EXPECT_LT(x(then, price.find("أسبوع")), x(then, price.find('$')));
  // Without letters, a count reads from the left.
  const TextLayout count = LayOutText("+8,000", kFormat, kOpen, "ar", kUnbounded, kArabic);
  EXPECT_LT(x(count, 0), x(count, 1));
}

TEST(TextLayout, ArabicReadsACountdownLargestUnitFirstAndKeepsAPercentagesSignsInPlace) {
  constexpr ReadingDirection kArabic = ReadingDirection::RightToLeft;
  auto x = [](const TextLayout& layout, size_t offset) { return layout.CaretAt(static_cast<int>(offset)).min.x; };
  // One day and eleven hours: the days at the right, read first, each count before its unit.
  const std::string left = "1ي 11س";
  const TextLayout clock = LayOutText(left, kFormat, kOpen, "ar", kUnbounded, kArabic);
  EXPECT_GT(x(clock, 0), x(clock, left.find("11")));
  // A unit's caret is at its right edge, which the count's left edge meets when the count stands to its right.
  EXPECT_GE(x(clock, 0), x(clock, left.find("ي")));
  EXPECT_GE(x(clock, left.find("11")), x(clock, left.find("س")));
  // "Sale -30%" as Arabic writes a percentage in Latin digits: the minus before the digits and the sign after them.
  const std::string sale = "خصم " + Percent(-30, 0, Lang::Arabic);
  const TextLayout tag = LayOutText(sale, kFormat, kOpen, "ar", kUnbounded, kArabic);
  EXPECT_LT(x(tag, sale.find('-')), x(tag, sale.find('3')));
  EXPECT_GT(x(tag, sale.find('%')), x(tag, sale.find('0')));
  EXPECT_GT(x(tag, 0), x(tag, sale.find('%'))) << "the word first, from the right";
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes) {
  struct Case {
    const char* text;
    const char* widthOf;  // the width of the box
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A line starts at a word, and one that is too long for any line stays whole.
      {"cut the cubes\nrun", "cut the cub", {"cut the ", "cubes\n", "run"}},
      {"mmmmm", "mm", {"mmmmm"}},
      {"Score 1,200 x2", "Score 1,2", {"Score ", "1,200 x2"}},
      // A short word isn't left alone on the last line while the line before can give it company in the box.
      {"Hold on, it is coming soon.", "Hold on, it is coming", {"Hold on, it is ", "coming soon."}},
      {"go wwwwwwwwww mm", "go wwwwwwwwww", {"go wwwwwwwwww ", "mm"}},
      {"cut the cubes", "cut the cub", {"cut the ", "cubes"}},
      // German
      {"Einstellungen speichern", "Einstellungen spei", {"Einstellungen ", "speichern"}},
      {"Einstellungen", "Einst", {"Einstellungen"}},
      {"Hip-Hop-Klassiker", "Hip-Hop-Klas", {"Hip-Hop-", "Klassiker"}},
      // A hyphen that leads a word, as between a song and its artist, ends a line and doesn't start one; a minus
      // stays with its number.
      {"Orbit Garden  -Perihelion Kids", "Orbit Garden  -Peri", {"Orbit Garden  -", "Perihelion Kids"}},
      {"Orbit Garden  -Perihelion Kids", "Orbit Gar", {"Orbit ", "Garden  -", "Perihelion ", "Kids"}},
      {"Score -500 now", "Score -50", {"Score ", "-500 now"}},
      {"轨道花园  -近日点乐队", "轨道花园  -", {"轨道花园  -", "近日点", "乐队"}},
      {"حديقة المدار  -فرقة الحضيض", "حديقة المدار  -فر", {"حديقة المدار  -", "فرقة الحضيض"}},
      // Russian
      {"Полное комбо", "Полное ком", {"Полное ", "комбо"}},
      {"Разминка", "Разм", {"Разминка"}},
      // Japanese: between the words of its dictionary, but never a lone character or word of two on the last line, a
      // small kana or closing punctuation at the start of a line, an opening bracket at its end, or a break in a run of
      // Latin letters or digits.
      {"シーズンパス報酬", "シーズンパス報", {"シーズンパス", "報酬"}},
      {"ストーリーで解放", "ストーリーで解", {"ストーリーで", "解放"}},
      {"ヒップホップ", "ヒップホ", {"ヒップ", "ホップ"}},
      {"新曲が出ました。今すぐ", "新曲が出ました", {"新曲が", "出ました。", "今すぐ"}},
      {"今日は「新曲」です", "今日は「", {"今日は", "「新曲」", "です"}},
      {"LUMI9の新曲です", "LUM", {"LUMI9", "の", "新曲", "です"}},
      {"気分が悪くなったら", "気分が悪くな", {"気分が", "悪くなったら"}},
      {"星5つ未満ならやり直し", "星5つ未満なら", {"星5つ未満なら", "やり直し"}},
      {"期間終了の1日前までに解約しない限り、",
       "期間終了の1日前までに解",
       {"期間終了の1日前までに", "解約しない限り、"}},
      {"曲の結果をシェアで入手", "曲の結果をシェアで", {"曲の結果を", "シェアで入手"}},
      {"シーズン中ずっと報酬がもう一列：曲、コイン",
       "シーズン中ずっと報酬がもう一",
       {"シーズン中ずっと報酬がもう", "一列：曲、コイン"}},
      // A word of katakana stays whole, and kana stay with the word before them: a line starts after a particle or
      // punctuation, or at a new word (the polite お with the word it comes before).
      {"アイテムでトゲを斬る", "アイテムでト", {"アイテムで", "トゲを斬る"}},
      {"今日のソングボックス", "今日のソングボッ", {"今日の", "ソングボックス"}},
      {"しばらくしてからお試しください。", "しばらくしてからお試", {"しばらくしてから", "お試しください。"}},
      {"アイテム、トゲを斬る", "アイテム、ト", {"アイテム、", "トゲを斬る"}},
      // Nor when no word fits and characters are split.
      {"ジャンプ", "ジ", {"ジャ", "ン", "プ"}},
      {"ボーナス", "ボ", {"ボー", "ナ", "ス"}},
      // Chinese, between the words of its dictionary
      {"选择歌曲。开始", "选择歌曲", {"选择", "歌曲。", "开始"}},
      {"剧情中解锁", "剧情中解", {"剧情中", "解锁"}},
      {"季票奖励", "季票奖", {"季票", "奖励"}},
      {"《新歌》上线", "《新歌》", {"《新歌》", "上线"}},
      // Thai has no spaces, and breaks only between the words of its dictionary.
      {"เลือกเพลงใหม่", "เลือกเพลงให", {"เลือกเพลง", "ใหม่"}},
      {"ภาษาไทย", "ภา", {"ภาษา", "ไทย"}},
      // Arabic breaks at its spaces, from the first word it reads, and never inside a word, even at a zero-width space.
      {"ولا\u200Bكلمات بذيئة", "ولا", {"ولا\u200Bكلمات ", "بذيئة"}},
      {"تجدها في القصة", "تجدها في الق", {"تجدها في ", "القصة"}},
      {"جائزة تذكرة الموسم", "جائزة تذكرة", {"جائزة تذكرة ", "الموسم"}},
      // A hamza joins neither side, yet stands inside its word.
      {"وقت القراء\u200Bة الآن", "وقت القراء", {"وقت ", "القراء\u200Bة ", "الآن"}},
      {"القراء\u200Bة", "القر", {"القراء\u200Bة"}},
  };
  for (const auto& [text, widthOf, lines] : cases) EXPECT_EQ(Lines(text, Width(widthOf)), lines) << text;
}

// Where a zero-width space offers a break inside a word of a script that joins its letters, whether or not the two
// letters beside it join each other, and whatever marks sit on them.
TEST(TextLayout, NoLineStartsInsideAWordOfAJoiningScript) {
  struct Case {
    const char* text;
    int at;  // the character after the zero-width space (or the space)
    LineStart start;
  };
  const Case cases[] = {
      {"وقت القراء\u200Bة الآن", 11, LineStart::kNever},     // after a hamza, which joins neither side
      {"شي\u200Bء", 3, LineStart::kNever},                   // before a hamza
      {"شُكْ\u200Bرًا", 5, LineStart::kNever},                  // after a sukun
      {"شُك\u200Bْرًا", 4, LineStart::kNever},                  // before a sukun: a line never starts with a mark
      {"الل\u200Bّه", 4, LineStart::kNever},                  // before a shadda
      {"ܫܠ\u200Bܡܐ", 3, LineStart::kNever},                  // Syriac
      {"ܫ\u200Bܲܠܡܐ", 2, LineStart::kNever},                  // a Syriac vowel sign
      {"ߒ\u200Bߞߏ", 2, LineStart::kNever},                   // N'Ko
      {"ᠮᠣ\u200Bᠩᠭᠣᠯ", 3, LineStart::kNever},                // Mongolian
      {"𞤀𞤣\u200B𞤤𞤢𞤥", 3, LineStart::kNever},  // Adlam
      // Between words, or where a word of another script starts, the break stands.
      {"وقت القراءة", 4, LineStart::kWord},
      {"سلام\u200BHello", 5, LineStart::kWord},
      {"Hello\u200Bسلام", 6, LineStart::kWord},
      {"play\u200Bnow", 5, LineStart::kWord},
      {"١٢\u200B٣٤", 3, LineStart::kWord},  // digits are no letters
  };
  for (const auto& [text, at, start] : cases) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(text, false);
    ASSERT_LT(at, static_cast<int>(characters.size())) << text;
    ASSERT_TRUE(characters[at - 1].code == U'\u200B' || characters[at - 1].code == U' ') << text;
    EXPECT_EQ(LineStarts(characters)[at], start) << text;
  }
}

TEST(TextLayout, ABundlesPhrasesStayWholeAndALineBreaksAfterAPlus) {
  const std::string bundle = PhrasesKeptWhole("+8.000 Münzen + keine Werbung + 3 Songs");
  EXPECT_THAT(Lines(bundle, Width("+8.000 Münzen + keine")),
              ElementsAre("+8.000\u00a0Münzen\u00a0+ ", "keine\u00a0Werbung\u00a0+ ", "3\u00a0Songs"));
  // Nor is a short last phrase left alone where the line before can give it company.
  EXPECT_THAT(Lines(bundle, Width("+8.000 Münzen + keine Werbung + 3")),
              ElementsAre("+8.000\u00a0Münzen\u00a0+ ", "keine\u00a0Werbung\u00a0+ 3\u00a0Songs"));
  // A price after the last phrase stays with it, and words with no "+" between spaces are left as they are.
  EXPECT_THAT(Lines(PhrasesKeptWhole(WithPrice("+800 Münzen + keine Werbung · ", "$9.99")), Width("+800 Münzen + kei")),
              ElementsAre("+800\u00a0Münzen\u00a0+ ", "keine\u00a0Werbung\u00a0·\u00a0" + Isolated("$9.99")));
  EXPECT_EQ(PhrasesKeptWhole("1+1 gratis"), "1+1 gratis");
}

TEST(TextLayout, LinesThatReadFromTheRightAreBrokenFirstAndThenEachIsTurned) {
  const std::string text = "تجدها في القصة 12";
  const TextLayout layout = LayOutText(text, kFormat, {Width("تجدها في القص"), kUnbounded});
  ASSERT_EQ(layout.lineCount, 2);
  auto x = [&](int offset) { return layout.CaretAt(offset).Centre().x; };
  auto y = [&](int offset) { return layout.CaretAt(offset).Centre().y; };
  const int first = 0, next = static_cast<int>(text.find("في")), second = static_cast<int>(text.find("القصة"));
  const int number = static_cast<int>(text.find("12"));
  EXPECT_EQ(y(first), y(next));
  EXPECT_GT(y(first), y(second));
  EXPECT_EQ(y(second), y(number));
  EXPECT_GT(x(first), x(next)) << "the first word stands at the right of its line";
  EXPECT_GT(x(second), x(second + 4));
  EXPECT_LT(x(number), x(second + 4)) << "and the number at the left of the last, read from its left";
  EXPECT_LT(x(number), x(number + 1));
}

TEST(TextLayout, BestFitShrinksToFourFifthsAndThenWrapsOrCuts) {
  const TextFormat format{.size = 40, .minSize = 10};
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 40}).fontSize, 40);
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 34}).fontSize, 34);
  TextLayout narrow = LayOutText("Einstellungen", format, {Width("Einstellungen", 35.5f), 500});
  EXPECT_EQ(narrow.fontSize, 35);
  EXPECT_EQ(narrow.lineCount, 1);
  EXPECT_FALSE(narrow.overflows);

  // Below four fifths of its size a text no longer shrinks, whatever its own least size.
  for (Vec2 box : {Vec2(1000, 25), Vec2(Width("Einstellungen", 20), 500)}) {
    TextLayout hopeless = LayOutText("Einstellungen", format, box);
    EXPECT_EQ(hopeless.fontSize, 32);
    EXPECT_TRUE(hopeless.overflows);
  }
  EXPECT_EQ(LayOutText("Einstellungen", {.size = 40, .minSize = 36}, {20, 500}).fontSize, 36);

  // At its least size a wrapped text takes a second line, if its box has room for one.
  TextFormat wrapped = format;
  wrapped.wrap = wrapped.ellipsis = true;
  TextLayout twoLines = LayOutText("Volle Kombo", wrapped, {Width("Volle Kombo", 30), 2.3f * 32});
  EXPECT_EQ(twoLines.fontSize, 32);
  EXPECT_EQ(twoLines.lineCount, 2);
  EXPECT_FALSE(twoLines.overflows);
  TextLayout cut = LayOutText("Volle Kombo", wrapped, {Width("Volle Kombo", 30), 2.2f * 32});
  EXPECT_EQ(cut.fontSize, 32);
  EXPECT_EQ(cut.lineCount, 1);
  EXPECT_TRUE(cut.overflows);

  // A text that shrinks with its neighbours starts lower, but not below its own least size.
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 40}, "de", 36).fontSize, 36);
  EXPECT_EQ(LayOutText("Einstellungen", format, {1000, 40}, "de", 20).fontSize, 32);
  EXPECT_EQ(LayOutText("Einstellungen", {.size = 40}, {1000, 40}, "de", 20).fontSize, 40);
}

TEST(TextLayout, InkLiesAroundTheLetters) {
  const TextLayout layout = LayOutText("Hg", kFormat, {200, 100});
  const Rect ink = layout.Ink();
  EXPECT_GT(ink.size.x, 0.5f * Width("Hg"));
  EXPECT_LE(ink.size.x, Width("Hg"));
  EXPECT_GT(ink.size.y, 0.9f * kFormat.size) << "from the top of the H to the foot of the g";
  EXPECT_LT(ink.Max().y, 0);
  EXPECT_GT(ink.min.y, -layout.size.y);
  EXPECT_EQ(LayOutText("  ", kFormat, kOpen).Ink().size, Vec2(0));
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

TEST(TextLayout, InkLiesOnTheLettersAndALineIsAsHighAsTheyNeed) {
  const TextLayout plain = LayOutText("ace", kFormat, kOpen);
  const Rect ink = plain.Ink();
  EXPECT_GT(ink.size.x, Width("ace") * 0.8f);
  EXPECT_GE(ink.min.x, 0);
  EXPECT_LE(ink.Max().x, plain.size.x);
  EXPECT_LT(ink.Max().y, -plain.size.y * 0.2f) << "small letters stay well below the top";
  EXPECT_GT(ink.min.y, -plain.size.y);
  EXPECT_EQ(LayOutText(" ", kFormat, kOpen).Ink(), Rect{}) << "a space leaves none";

  // Its tails sink below a line as high as Latin letters: its line is as high as they need, and no higher.
  const TextLayout arabic = LayOutText("يجري", kFormat, kOpen);
  EXPECT_GT(arabic.size.y, plain.size.y);
  EXPECT_GE(arabic.Ink().min.y, -arabic.size.y - 0.01f);
  EXPECT_LE(arabic.Ink().Max().y, 0.01f);
  EXPECT_NEAR(arabic.Ink().Max().y, -arabic.size.y - arabic.Ink().min.y, 0.01f) << "its letters in the middle";
  EXPECT_EQ(LayOutText("ace\nace", kFormat, kOpen).size.y, 2 * plain.size.y) << "Latin lines keep their height";
}

TEST(TextLayout, LineSpacingSpreadsTheLinesBySoMuchOfTheirHeight) {
  TextFormat spread = kFormat;
  const float height = LayOutText("ace\nace", kFormat, kOpen).size.y;
  for (const float spacing : {1.1f, 1.5f}) {
    spread.lineSpacing = spacing;
    const TextLayout layout = LayOutText("ace\nace", spread, kOpen);
    EXPECT_NEAR(layout.size.y, height * spacing, 0.01f) << spacing;
    EXPECT_EQ(layout.lineCount, 2);
  }
}

// A slanted face leans its first letter left of its pen and its last right of its advance: the measure holds them, so
// that a box sized from it keeps all the ink, at whichever side the text is set.
TEST(TextLayout, SlantedLettersStayInTheMeasure) {
  const TextFormat slanted{.font = {"Inter", 900, true}, .size = 48, .wrap = false};
  for (const char* text : {"/30", "Got it", "Aj", "يجري"}) {
    const TextLayout open = LayOutText(text, slanted, kOpen);
    EXPECT_GE(open.Ink().min.x, -0.01f) << text;
    EXPECT_LE(open.Ink().Max().x, open.size.x + 0.01f) << text;
    for (TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
      TextFormat aligned = slanted;
      aligned.align = align;
      const TextLayout boxed = LayOutText(text, aligned, {open.size.x, 80});
      EXPECT_FALSE(boxed.overflows) << text;
      EXPECT_GE(boxed.Ink().min.x, -0.01f) << text;
      EXPECT_LE(boxed.Ink().Max().x, open.size.x + 0.01f) << text;
    }
  }
  const TextLayout upright = LayOutText("ace", kFormat, kOpen);
  EXPECT_NEAR(upright.size.x, Width("ace"), 0.01f) << "upright letters inside their advances add nothing";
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
