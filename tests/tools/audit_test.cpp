#include "drive/audit.h"

#include <gmock/gmock.h>

#include "drive/script.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/text/font.h"
#include "engine/text/shaping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "support/engine_test.h"

// The audit's rules, each on a small screen of the kit that breaks it and on the same screen made right.
namespace marvolune {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

namespace type = kit::type;

// A screen with a fault, the same screen made right, and what the audit should find on the first: "rule Element".
struct Case {
  const char* what;
  Lang language;
  Node (*faulty)();
  Node (*right)();
  std::vector<std::string> found;
};

void PrintTo(const Case& scene, std::ostream* out) { *out << scene.what; }

Node Column(std::vector<Node> children) { return kit::Column(std::move(children)).Width(400).Anchor(anchor::kTop); }

Node Floating(Node node, Vec2 offset) { return kit::Floating(std::move(node)).Anchor(anchor::kCentre, offset); }

// A button a finger can't miss, or one it may.
Node Key(const char* name, float side) {
  return kit::Pressable(kit::Surface(name, kit::surface::kSecondary).Size(side, side));
}

// A cover and a title, each where its anchors put it.
Node Card() {
  return kit::Surface("Card", {},
                      {kit::Surface("Cover", kit::surface::kSecondary).Size(64, 64).Anchor(anchor::kLeft, {8, 0}),
                       kit::Label("Title", kit::Words::Name("Paper Kites"), type::kLabel.Left())
                           .Size(300, 40)
                           .Anchor(anchor::kLeft, {88, 0})})
      .Size(400, 80)
      .Anchor(anchor::kTop);
}

// Clear, over the middle of the screen.
Node Veil(bool takesPresses) {
  return Floating(Node("Veil").Size(200, 200), {0, 0}).With<Image>([takesPresses](Image& veil) {
    veil.color = kClear;
    veil.raycastTarget = takesPresses;
  });
}

// A list whose first button lies half under something solid that stands over the list's top, as tall as `cover`.
constexpr float kListHeight = 400;
Node ListUnder(float cover) {
  Node list = kit::ScrollColumn("List", {Key("Under", kit::size::kControlL), Key("Next", kit::size::kControlL)})
                  .Size(300, kListHeight)
                  .Anchor(anchor::kCentre);
  Node bar = kit::Surface("Bar", kit::surface::kPanel)
                 .Size(300, cover)
                 .Anchor(anchor::kCentre, {0, (kListHeight - cover) / 2 - kit::size::kControlL / 2 + 1});
  return Node("Screen", {std::move(list), std::move(bar)});
}

const Case kCases[] = {
    {"a label made too long",
     Lang::English,
     [] { return Column({kit::Heading("Title", "The longest title that a song was ever given")}); },
     [] { return Column({kit::Heading("Title", "A short title")}); },
     {"overflow Title"}},
    {"a label squeezed beside its neighbour",
     Lang::English,
     [] {
       return kit::Row({kit::Label("Big", "Play"), kit::Label("Squeezed", "Every song of the season").Width(90)})
           .Anchor(anchor::kTop);
     },
     [] {
       return kit::Row({kit::Label("Big", "Play"), kit::Label("Squeezed", "Songs")}).Anchor(anchor::kTop);
     },
     {"overflow Squeezed", "uneven Squeezed"}},
    {"two texts over each other",
     Lang::English,
     [] {
       return Node("Pair", {Floating(kit::Label("First", "Cubes cut").Size(300, 40), {0, 0}),
                            Floating(kit::Label("Second", "Combo kept").Size(300, 40), {20, 5})});
     },
     [] {
       return Column({kit::Label("First", "Cubes cut"), kit::Label("Second", "Combo kept")});
     },
     {"overlap First"}},
    {"a small button",
     Lang::English,
     [] { return Column({Key("Tiny", 40)}); },
     [] { return Column({Key("Tiny", kit::size::kControlS)}); },
     {"small Tiny"}},
    {"a button under a clear picture that takes its presses",
     Lang::English,
     [] {
       return Node("Stack", {Floating(Key("Under", kit::size::kControlM), {0, 0}), Veil(true)});
     },
     [] {
       return Node("Stack", {Floating(Key("Under", kit::size::kControlM), {0, 0}), Veil(false)});
     },
     {"covered Under"}},
    {"a list's button under a cover over the whole list, or under a bar that stays over its top",
     Lang::English,
     [] { return ListUnder(kListHeight); },
     [] { return ListUnder(kListHeight / 4); },
     {"covered Under", "covered Next"}},
    {"words cut by a mask",
     Lang::English,
     [] {
       return kit::Surface("Window", {}, {kit::Label("Words", "Far out").Size(120, 40).Anchor(anchor::kLeft, {-30, 0})})
           .Size(300, 80)
           .With<Mask>();
     },
     [] {
       return kit::Surface("Window", {}, {kit::Label("Words", "Far out").Size(120, 40).Anchor(anchor::kLeft, {30, 0})})
           .Size(300, 80)
           .With<Mask>();
     },
     {"clipped Words"}},
    {"words cut at the foot of a column that doesn't fade them in",
     Lang::English,
     [] {
       return kit::Surface("Column", {},
                           {kit::Label("Words", "Far out").Size(120, 40).Anchor(anchor::kBottom, {0, -20})})
           .Size(300, 200)
           .With<Mask>();
     },
     [] {
       return kit::Surface("Column", {},
                           {kit::Label("Words", "Far out").Size(120, 40).Anchor(anchor::kBottom, {0, -20})})
           .Size(300, 200)
           .With<Mask>([](Mask& mask) { mask.fade = Insets::Sides(0, 40); });
     },
     {"clipped Words"}},
    {"a term's key shown as words",
     Lang::English,
     [] { return Column({kit::Label("Words", "Tab/All")}); },
     [] { return Column({kit::Label("Words", Term("Tab/All"))}); },
     {"key Words"}},
    {"a term that the game lacks",
     Lang::English,
     [] { return Column({kit::Label("Words", Term("Tab/Nowhere"))}); },
     [] { return Column({kit::Label("Words", Term("Tab/All"))}); },
     {"key Words"}},
    {"a placeholder left unfilled",
     Lang::English,
     [] { return Column({kit::Label("Words", "Cut {times} cubes")}); },
     [] { return Column({kit::Label("Words", "Cut 12 cubes")}); },
     {"placeholder Words"}},
    {"English words on a Chinese screen",
     Lang::Chinese,
     [] {
       return Column({kit::Label("Words", "Unlock now"), kit::Label("Tab", "All")});
     },
     [] {
       return Column({kit::Label("Words", "立即解锁"), kit::Label("Tab", Term("Tab/All"))});
     },
     {"language Words", "language Tab"}},
    {"English words on a French screen",
     Lang::French,
     [] { return Column({kit::Label("Tab", "All")}); },
     [] { return Column({kit::Label("Tab", Term("Tab/All"))}); },
     {"language Tab"}},
    {"a viewer's Latin name among Russian words, left in the sentence, and an English word kept apart as an id",
     Lang::Russian,
     [] {
       return Column({kit::Label("Chat", "Tasher : привет"), kit::Label("Said", IsolatedName("Tasher") + " : hello"),
                      kit::Label("Kept", "Нажмите " + Isolated("Play")),
                      kit::Label("Id", "Код: " + Isolated("Tasher"))});
     },
     [] {
       return Column({kit::Label("Chat", IsolatedName("Tasher") + " : привет"),
                      kit::Label("Kept", "Нажмите " + IsolatedName("Kip99")),
                      kit::Label("Id", "Код: " + Isolated("22197498CF"))});
     },
     {"language Chat", "language Said", "language Kept", "language Id"}},
    {"a song's name on a Chinese screen",
     Lang::Chinese,
     [] { return Column({kit::Label("Song", "Paper Kites")}); },
     [] { return Column({kit::Label("Song", kit::Words::Name("Paper Kites"))}); },
     {"language Song"}},
    {"a ligature left undrawn in the middle of words typed out",
     Lang::Arabic,
     // The "لا" of "ولا", characters 1 and 2, hidden as a reveal that lost it would.
     [] {
       return Column({kit::Label("Words", "ولا كلمات").With<Text>([](Text& text) {
         text.characterOpacity = {1, 0, 0, 1, 1, 1, 1, 1, 1};
       })});
     },
     [] { return Column({kit::Label("Words", "ولا كلمات")}); },
     {"undrawn Words"}},
    {"a character that no font has",
     Lang::English,
     [] { return Column({kit::Label("Words", "Cut \U000F0000 cubes")}); },
     [] { return Column({kit::Label("Words", "Cut the cubes")}); },
     {"undrawn Words"}},
    {"an Arabic word torn across lines",
     Lang::Arabic,
     [] { return Column({kit::Label("Words", "ولا كلم\nات", type::kBody)}); },
     [] { return Column({kit::Label("Words", "ولا كلمات", type::kBody).Size(90, 90)}); },
     {"torn Words"}},
    {"a Japanese word split across lines",
     Lang::Japanese,
     // A zero-width space lets a line break where the dictionary sees none: inside "解約".
     [] { return Column({kit::Label("Words", "前日までに解\u200B約しない限り", type::kBody).Size(170, 120)}); },
     [] { return Column({kit::Label("Words", "前日までに解約しない限り", type::kBody).Size(170, 120)}); },
     {"wordbreak Words"}},
    {"a Chinese word split across lines",
     Lang::Chinese,
     // The same inside "音乐", music, with words after it for the last line.
     [] { return Column({kit::Label("Words", "每晚都来听音\u200B乐的人", type::kBody).Size(185, 120)}); },
     [] { return Column({kit::Label("Words", "每晚都来听音乐的人", type::kBody).Size(185, 120)}); },
     {"wordbreak Words"}},
    {"a price's separator alone at a line's start",
     Lang::German,
     // "Nur ohne Werbung" fills the line; the price must go down with "Werbung".
     [] { return Column({kit::Label("Buy", "Nur ohne Werbung · \u2066$0.99\u2069", type::kBody).Size(280, 120)}); },
     [] { return Column({kit::Label("Buy", WithPrice("Nur ohne Werbung · ", "$0.99"), type::kBody).Size(280, 120)}); },
     {"stranded Buy"}},
    {"a bundle's line that breaks inside its second phrase",
     Lang::German,
     // "+8.000 Münzen + keine" fills the line, and "Werbung" goes down alone.
     [] {
       return Column(
           {kit::Label("Bundle", WithPrice("+8.000 Münzen + keine Werbung · ", "$9.99"), type::kBody).Size(300, 120)});
     },
     [] {
       return Column(
           {kit::Label("Bundle", PhrasesKeptWhole(WithPrice("+8.000 Münzen + keine Werbung · ", "$9.99")), type::kBody)
                .Size(300, 120)});
     },
     {"stranded Bundle"}},
    {"words isolated as a price would be, so that they read from the left in Arabic",
     Lang::Arabic,
     [] { return Column({kit::Label("Words", "الأحرف \u2066من A إلى Z\u2069 فقط")}); },
     [] { return Column({kit::Label("Words", "الأحرف من A إلى Z فقط")}); },
     {"bidi Words"}},
    {"a row left unmirrored in Arabic",
     Lang::Arabic,
     [] {
       return kit::Row("Tools", {Key("Back", 64), Key("Next", 64), Key("End", 64)},
                       {.direction = RowDirection::LeftToRight})
           .Anchor(anchor::kTop);
     },
     [] {
       return kit::Row("Tools", {Key("Back", 64), Key("Next", 64), Key("End", 64)}).Anchor(anchor::kTop);
     },
     {"mirror Tools"}},
    {"a card placed by hand, left unmirrored in Arabic",
     Lang::Arabic,
     // What a row that keeps its order in every language holds keeps it too, unless it says otherwise.
     [] { return kit::Row({Card()}, {.direction = RowDirection::Fixed}).Anchor(anchor::kTop); },
     [] { return kit::Row({kit::Mirrored(Card())}, {.direction = RowDirection::Fixed}).Anchor(anchor::kTop); },
     {"mirror Card"}},
    {"a count grouped and a decimal marked by English rules on a German screen",
     Lang::German,
     [] {
       return Column({kit::Label("Coins", "3,000 Münzen"), kit::Label("Rate", "Treffer 12.50 %")});
     },
     [] {
       return Column({kit::Label("Coins", Grouped(3000, Lang::German) + " Münzen"),
                      kit::Label("Rate", "Treffer " + Decimal(12.5, 2, Lang::German) + " %")});
     },
     {"number Coins", "number Rate"}},
    {"a count left ungrouped, and one grouped by a point in English",
     Lang::English,
     [] {
       return Column({kit::Label("Bonus", "+8000"), kit::Label("Score", "Score 1.250")});
     },
     [] {
       return Column({kit::Label("Bonus", "+8,000"), kit::Label("Score", "Score 1,250")});
     },
     {"number Bonus", "number Score"}},
    {"a percentage written by English rules on a German screen, and one by German rules in Turkish",
     Lang::German,
     [] {
       return Column({kit::Label("Discount", "-30%"), kit::Label("Rate", "Treffer 87,50%")});
     },
     [] {
       return Column({kit::Label("Discount", Percent(-30, 0, Lang::German)),
                      kit::Label("Rate", "Treffer " + Percent(87.5, 2, Lang::German))});
     },
     {"number Discount", "number Rate"}},
    {"a percentage whose sign stands after the number in Turkish",
     Lang::Turkish,
     [] {
       return Column({kit::Label("Discount", "-30 %"), kit::Label("Sale", "İndirim 50%")});
     },
     [] {
       return Column({kit::Label("Discount", Percent(-30, 0, Lang::Turkish)),
                      kit::Label("Sale", "İndirim " + Percent(50, 0, Lang::Turkish))});
     },
     {"number Discount", "number Sale"}},
    {"a percentage whose sign stands before the number in Arabic",
     Lang::Arabic,
     [] { return Column({kit::Label("Sale", "خصم %50")}); },
     [] { return Column({kit::Label("Sale", "خصم " + Percent(50, 0, Lang::Arabic))}); },
     {"number Sale"}},
    {"times written with a letter",
     Lang::English,
     [] {
       return Column({kit::Label("Combo", "x5"), kit::Label("Reward", "X30")});
     },
     [] {
       return Column({kit::Label("Combo", Times(5)), kit::Label("Reward", Times(30))});
     },
     {"number Combo", "number Reward"}},
    {"a countdown's units left in English on a German screen",
     Lang::German,
     [] { return Column({kit::Label("Clock", "Beginnt in 4d 11h")}); },
     [] { return Column({kit::Label("Clock", "Beginnt in 4T 11h")}); },
     {"unit Clock"}},
    {"an Arabic countdown whose minutes run into its seconds",
     Lang::Arabic,
     [] { return Column({kit::Label("Clock", "25د34ث")}); },
     [] { return Column({kit::Label("Clock", "25د 34ث")}); },
     {"unit Clock"}},
    {"a Korean countdown whose minutes run into its seconds",
     Lang::Korean,
     [] { return Column({kit::Label("Clock", "29분44초")}); },
     [] { return Column({kit::Label("Clock", "29분 44초")}); },
     {"unit Clock"}},
};

class AuditTest : public EngineTest, public testing::WithParamInterface<Case> {
 protected:
  AuditTest() {
    Locale& locale = Locale::Get();
    for (const Lang lang : {Lang::English, Lang::Chinese, Lang::French, Lang::Arabic}) {
      constexpr const char* kAll[] = {"All", "全部", "", "", "Tout", "", "", "", "", "", "", "", "", "", "الكل"};
      locale.SetTranslation("Tab/All", lang, kAll[static_cast<int>(lang)]);
    }
    const std::pair<const char*, std::array<const char*, 4>> units[] = {{"time/day", {"d", "T", "ي", "일"}},
                                                                        {"time/hour", {"h", "h", "س", "시간"}},
                                                                        {"time/min", {"m", "m", "د", "분"}},
                                                                        {"time/sec", {"s", "s", "ث", "초"}}};
    for (const auto& [term, words] : units) {
      locale.SetTranslation(term, Lang::English, words[0]);
      locale.SetTranslation(term, Lang::German, words[1]);
      locale.SetTranslation(term, Lang::Arabic, words[2]);
      locale.SetTranslation(term, Lang::Korean, words[3]);
    }
  }

  // "rule Element" for each finding.
  std::vector<std::string> Audit(const Node& node, Lang language) {
    Locale::Get().SetLanguage(language);
    if (_screen) _screen->DestroyNow();
    _screen = kit::Screen("Screen", {kit::Page("Page", {node})}).Instantiate();
    Frames(2);
    std::vector<std::string> found;
    for (const drive::Finding& finding : drive::Audit()) {
      found.push_back(fmt::format("{} {}", finding.rule, finding.element->name));
    }
    return found;
  }

  Ref<Object> _screen;
};

TEST_P(AuditTest, FindsTheFaultAndPassesTheScreenMadeRight) {
  const Case& scene = GetParam();
  EXPECT_THAT(Audit(scene.faulty(), scene.language), UnorderedElementsAreArray(scene.found)) << scene.what;
  EXPECT_THAT(Audit(scene.right(), scene.language), IsEmpty()) << scene.what;
  log.lines.clear();
}

INSTANTIATE_TEST_SUITE_P(Rules, AuditTest, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    if (*c == ' ') name += '_';
  }
  return name;
});

// A list is audited where it opens, and at its top and its end, where a player who scrolls it would see the rest.
class AuditListTest : public EngineTest {
 protected:
  AuditListTest() {
    std::vector<Node> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(kit::Label(fmt::format("Row{}", i), fmt::format("Song {}", i + 1)));
    rows.push_back(kit::Label("Last", "Cut {times} cubes"));
    kit::Screen("Screen", {kit::Page("Page", {kit::ScrollColumn("List", std::move(rows)).Size(300, 200)})})
        .Instantiate();
    driver.Frames(2);
  }

  drive::Driver driver{host};
};

TEST_F(AuditListTest, FindsAFaultAtTheEndOfAListThatOpensAtItsTopAndPutsTheListBack) {
  EXPECT_THAT(drive::Audit(), IsEmpty()) << "the fault is out of sight where the list opens";
  const std::vector<drive::Finding> findings = driver.Audit();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_THAT(findings[0].Line(), AllOf(StartsWith("audit: placeholder: Screen/Page/List/"), HasSubstr("/Last ["),
                                        EndsWith("(at the end of its list)")));
  EXPECT_THAT(drive::Audit(), IsEmpty()) << "the list stands where it stood";
}

// Rows that pass under a solid bar over the list's top, which hides a whole row: at the list's top no scroll brings
// the first row out from under it, while further down the list a player scrolls the hidden row clear first.
class AuditStickyBarTest : public EngineTest {
 protected:
  AuditStickyBarTest() {
    std::vector<Node> rows;
    for (int i = 0; i < 8; ++i) rows.push_back(Key(fmt::format("Row{}", i).c_str(), kit::size::kControlL));
    Node list = kit::ScrollColumn("List", std::move(rows), 0).Size(300, kListHeight).Anchor(anchor::kCentre);
    Node bar = kit::Surface("Bar", kit::surface::kPanel)
                   .Size(300, kBarHeight)
                   .Anchor(anchor::kCentre, {0, (kListHeight - kBarHeight) / 2});
    Ref<Object> screen =
        kit::Screen("Screen", {kit::Page("Page", {Node("Stack", {std::move(list), std::move(bar)})})}).Instantiate();
    _scroller = screen->FindBelow("List")->Get<ScrollView>();
    driver.Frames(2);
  }

  std::vector<std::string> Covered() {
    driver.Frames(1);
    std::vector<std::string> found;
    for (const drive::Finding& finding : drive::Audit()) {
      if (finding.rule == std::string("covered")) found.push_back(finding.element->name);
    }
    return found;
  }

  // Taller than a row and the list's padding over it.
  static constexpr float kBarHeight = kit::size::kControlL + 32;
  drive::Driver driver{host};
  Ref<ScrollView> _scroller;
};

TEST_F(AuditStickyBarTest, RefusesARowHiddenWholeAtTheListsTopAndLetsOneBeThatAScrollBringsOut) {
  EXPECT_THAT(Covered(), testing::ElementsAre("Row0")) << "at its top, the list can't bring its first row out";
  // The third row lies whole under the bar, where the first lay.
  _scroller->SetPosition(2 * kit::size::kControlL);
  EXPECT_THAT(Covered(), IsEmpty()) << "the row under the bar comes out as the list goes back up";
}

// The audit judges line breaks and the order of directions by FriBidi's and ICU's own answers, not by the engine's
// functions that lay the text out: a layout made wrong after the engine gave it, as a fault in those functions would
// make it, is refused.
class AuditPlantedLayoutTest : public EngineTest {
 protected:
  // A label as the engine lays it out, `width` wide.
  Text& Lay(Lang language, const std::string& words, float width) {
    Locale::Get().SetLanguage(language);
    if (_screen) _screen->DestroyNow();
    _screen =
        kit::Screen("Screen", {kit::Page("Page", {Column({kit::Label("Words", words, type::kBody).Size(width, 200)})})})
            .Instantiate();
    Frames(2);
    return *_screen->FindBelow("Words")->Get<Text>();
  }

  // In bytes of the source, where each line after the first starts.
  static std::vector<int> LineStarts(const Text& text) {
    std::vector<int> starts;
    int line = 0;
    for (const TextLayout::Cluster& cluster : text.Layout().clusters) {
      if (cluster.line > line) starts.push_back(cluster.offset);
      line = std::max(line, cluster.line);
    }
    return starts;
  }

  static TextLayout& Planted(const Text& text) { return const_cast<TextLayout&>(text.Layout()); }

  std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const drive::Finding& finding : drive::Audit()) {
      found.push_back(fmt::format("{} {}", finding.rule, finding.element->name));
    }
    return found;
  }

  Ref<Object> _screen;
};

TEST_F(AuditPlantedLayoutTest, RefusesALineBrokenInsideAWordOfTheDictionary) {
  struct Case {
    Lang language;
    std::string words;
    std::string firstLine;  // where the engine breaks it; the character after it goes up onto it
  };
  const Case cases[] = {
      {Lang::Japanese, "期間終了の1日前までに解約しない限り", "期間終了の1日前までに"},
      // The dictionary parts a numeral from its counter ("一列", one row); a reader doesn't.
      {Lang::Japanese, "報酬がもう一列：曲、コイン", "報酬がもう"},
      {Lang::Chinese, "每晚都来听音乐的人", "每晚都来听"},
  };
  for (const auto& [language, words, firstLine] : cases) {
    const TextFormat format = Lay(language, words, 1000).GetFormat();
    const Text& text = Lay(language, words, TextAdvance(firstLine, format.font, format.size) + 2);
    const int broken = static_cast<int>(firstLine.size());
    ASSERT_THAT(LineStarts(text), testing::Contains(broken)) << words;
    EXPECT_THAT(Found(), IsEmpty()) << words;
    for (TextLayout::Cluster& cluster : Planted(text).clusters) {
      if (cluster.offset == broken) cluster.line = 0;
    }
    EXPECT_THAT(Found(), testing::ElementsAre("wordbreak Words")) << words;
  }
  // The engine's own dictionary parts "一列": an audit that asked it would have let that line be.
  const std::u32string_view row = U"もう一列";
  EXPECT_TRUE(DictionaryWordStarts(row)[3]);
}

// Breaks where no letters join across them: after a hamza, which joins neither side, and after a vowel sign. A word of
// Arabic is one word all the same.
TEST_F(AuditPlantedLayoutTest, RefusesALineTornInsideAnArabicWordWhereItsLettersDontJoin) {
  struct Case {
    std::string words;
    int torn;  // the character that a planted break takes down to the next line, with all after it
  };
  const Case cases[] = {
      {"وقت القراءة الآن", 10},  // "reading": between its hamza and its last letter
      {"شُكْرًا لكم", 4},           // "thanks": between the sukun over its kaf and its ra
  };
  for (const auto& [words, torn] : cases) {
    const Text& text = Lay(Lang::Arabic, words, 1000);
    EXPECT_THAT(Found(), IsEmpty()) << words;
    for (TextLayout::Cluster& cluster : Planted(text).clusters) {
      if (cluster.character >= torn) cluster.line = 1;
    }
    EXPECT_THAT(Found(), testing::ElementsAre("torn Words")) << words;
  }
}

// The engine's levels are right for these lines, so an audit that asked the engine for them would refuse the spoilt
// layouts as well: scripts/check-layers keeps the audit's code from naming the engine's function.
TEST_F(AuditPlantedLayoutTest, RefusesAMixedLineNotInTheOrderOfItsReadingDirection) {
  // "then $7.99/week": from the right "then" comes first, and the price keeps its sign first.
  const std::string words = "ثم $7.99/أسبوع";
  const auto price = [&](const TextLayout::Cluster& cluster) {
    return cluster.character >= 3 && cluster.character < 8;
  };
  const Text& shown = Lay(Lang::Arabic, words, 400);
  EXPECT_THAT(Found(), IsEmpty());
  // The whole line laid out from the left, as a paragraph given the wrong direction would be.
  float width = 0;
  for (const TextLayout::Cluster& cluster : shown.Layout().clusters) width = std::max(width, cluster.right);
  for (TextLayout::Cluster& cluster : Planted(shown).clusters) {
    cluster = {cluster.character, cluster.count,         cluster.offset,
               cluster.line,      width - cluster.right, width - cluster.left};
  }
  EXPECT_THAT(Found(), testing::ElementsAre("bidi Words"));
  // The price's sign after its number, as one left without its isolate would stand.
  const Text& unisolated = Lay(Lang::Arabic, words, 400);
  EXPECT_THAT(Found(), IsEmpty());
  float left = kUnbounded, right = -kUnbounded;
  for (const TextLayout::Cluster& cluster : unisolated.Layout().clusters) {
    if (price(cluster)) left = std::min(left, cluster.left), right = std::max(right, cluster.right);
  }
  for (TextLayout::Cluster& cluster : Planted(unisolated).clusters) {
    if (price(cluster))
      cluster = {cluster.character,          cluster.count, cluster.offset, cluster.line, left + right - cluster.right,
                 left + right - cluster.left};
  }
  EXPECT_THAT(Found(), testing::ElementsAre("bidi Words"));
}

class AuditScriptTest : public EngineTest {
 protected:
  AuditScriptTest() {
    kit::Screen(
        "Screen",
        {kit::Page("Page", {Column({Key("Tiny", 40), Key("Wee", 40), kit::Label("Words", "Cut {times} cubes")})})})
        .Instantiate();
    driver.Frames(2);
  }

  std::string Run(std::string_view line) {
    try {
      drive::RunLine(session, line);
      return {};
    } catch (const drive::DriveError& error) {
      return error.what();
    }
  }

  drive::Driver driver{host};
  drive::Session session{driver};
};

TEST_F(AuditScriptTest, FailsWithALineForEachFindingButForWhatIsSkipped) {
  EXPECT_THAT(Run("audit"),
              AllOf(HasSubstr("3 findings"),
                    HasSubstr("\naudit: small: Screen/Page/Column/Tiny [256 0 29 29]: takes presses on 29x29 px, less "
                              "than 40x40"),
                    HasSubstr("\naudit: placeholder: Screen/Page/Column/Words [")));
  EXPECT_EQ(Run("audit small placeholder  # the screen of a test"), "");
  EXPECT_THAT(Run("audit small:Wee placeholder"), AllOf(HasSubstr("1 finding\n"), HasSubstr("Tiny")));
  EXPECT_EQ(Run("audit-print small:Tiny small:Wee"), "");
  EXPECT_THAT(session.output, AllOf(StartsWith("audit: placeholder: "), EndsWith("\naudit: 1 finding\n")));
}

TEST_F(AuditScriptTest, RefusesASkipOfNoRuleOrOfWhatIsNoLongerFound) {
  EXPECT_THAT(Run("audit small placeholder tiny"), HasSubstr("there is no audit rule tiny"));
  EXPECT_THAT(Run("audit small placeholder overlap"), HasSubstr("nothing to skip for overlap any more"));
  EXPECT_THAT(Run("audit small placeholder small:Words"), HasSubstr("nothing to skip for small:Words any more"));
}

}  // namespace
}  // namespace marvolune
