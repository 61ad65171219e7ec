/*
 * Builds small trees of nodes, lets them lay themselves out and compares the resulting rectangles
 * with numbers worked out by hand. A test shows its tree with Show and reads it back by object
 * name, mostly through RectOf. Several then change a width, a text, the order of children or the
 * language, and let that settle with LayOutNow or Frames before measuring again. Going back to the
 * first state is often checked too, since a layout that only grows or mirrors twice would pass the
 * first half. Coordinates count y upwards, so the first row of a grid has the larger y.
 */
#include "engine/locale/locale.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

// The words are captured by value because the returned Node keeps the setup, which may run after
// this call has ended, when a reference to the parameter would dangle.
Node Label(std::string name, std::string words) {
  return Node(std::move(name)).With<Text>([words](Text& text) { text.SetText(words); });
}

// Sets a share and no width: shares of 1 and 2 split what the fixed children leave into one third
// and two thirds.
Node Flexible(std::string name, float share) {
  return Node(std::move(name)).With<LayoutElement>([share](LayoutElement& element) { element.flexibleWidth = share; });
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndFollowsItsChildren) {
  Object& row = Show(Node("Row", {Node("Fixed").Size(100, 20), Flexible("One", 1), Flexible("Two", 2)})
                         .Anchor(anchor::kBottomLeft)
                         .Size(440, 60)
                         .With<HorizontalLayout>([](LineLayout& line) {
                           line.padding = Insets::All(10);
                           line.spacing = 10;
                         }));
  // Fixed keeps its height of 20 and stands in the middle of the 40 that the padding leaves: 10 +
  // (40 - 20) / 2 = 20. The flexible children fill the 40 instead.
  EXPECT_EQ(RectOf("Fixed"), (Rect{{10, 20}, {100, 20}}));
  // Of 440 the padding takes 20, the two gaps 20 and Fixed 100, so 300 is left for shares of 100
  // and 200.
  EXPECT_EQ(RectOf("One"), (Rect{{120, 10}, {100, 40}}));
  EXPECT_EQ(RectOf("Two"), (Rect{{230, 10}, {200, 40}}));

  // Now 150 is left, shared as 50 and 100, and Two starts at 10 + 250 + 10 + 50 + 10 = 330.
  row.Find("Fixed")->Rectangle().SetWidth(250);
  LayOutNow();
  EXPECT_EQ(RectOf("Two"), (Rect{{330, 10}, {100, 40}})) << "a share shrinks again";

  // An inactive child takes up neither a share nor a gap, so one gap remains between the other
  // two.
  row.Find("One")->SetActive(false);
  // The child count is one past the last index and puts Fixed at the end. Two then comes first,
  // with 420 - 10 - 250 = 160.
  row.Find("Fixed")->SetSiblingIndex(row.ChildCount());
  Frames(1);
  EXPECT_EQ(RectOf("Two"), (Rect{{10, 10}, {160, 40}}));
}

TEST_F(LayoutTest, ARowThatFollowsTheReadingDirectionStartsAtTheRightInArabic) {
  // The two rows differ in direction alone, so the Fixed one is the control: whatever the language
  // moves in it is wrong.
  const auto row = [](std::string name, RowDirection direction) {
    return Node(name, {Node(name + "A").Size(100, 20), Node(name + "B").Size(50, 20)})
        .Anchor(anchor::kBottomLeft)
        .Size(440, 60)
        .With<HorizontalLayout>([direction](LineLayout& line) {
          line.padding = {10, 30, 0, 0};
          line.spacing = 10;
          line.alignment = anchor::kLeft;
          line.direction = direction;
        });
  };
  Show(Node("Rows", {row("Reading", RowDirection::Reading), row("Fixed", RowDirection::Fixed)}).Stretch());
  const auto lefts = [] {
    return std::vector<float>{RectOf("ReadingA").min.x, RectOf("ReadingB").min.x, RectOf("FixedA").min.x,
                              RectOf("FixedB").min.x};
  };
  // A starts after the padding of 10, B after A and the gap: 10 + 100 + 10 = 120.
  EXPECT_EQ(lefts(), (std::vector<float>{10, 120, 10, 120}));
  Locale::Get().SetLanguage(Lang::Arabic);
  Frames(1);
  // Measured from the right edge, A starts at 440 - 10 - 100 = 330 and B at 330 - 10 - 50 = 270.
  EXPECT_EQ(lefts(), (std::vector<float>{330, 270, 10, 120})) << "mirrored whole, padding and all";
  Locale::Get().SetLanguage(Lang::English);
  Frames(1);
  EXPECT_EQ(lefts(), (std::vector<float>{10, 120, 10, 120}));
}

// A cover at the left, a title beside it and a row of two tags below; the title's words keep to its start.
TEST_F(LayoutTest, ACardPlacedByHandAndItsWordsChangeSidesWhenTheLanguageReadsFromTheRight) {
  const Node card =
      Node("Card", {Node("Cover").Size(80, 80).Anchor(anchor::kLeft, {10, 0}),
                    Node("Title").Size(300, 30).Anchor(anchor::kTopLeft, {100, -10}).With<Text>([](Text& text) {
                      text.SetFormat({.size = 20, .align = TextAlign::Left});
                      text.SetText("Paper");
                    }),
                    Node("Tags", {Node("TagA").Size(60, 20), Node("TagB").Size(40, 20)})
                        .Size(300, 20)
                        .Anchor(anchor::kBottomLeft, {100, 10})
                        .With<HorizontalLayout>([](LineLayout& line) { line.alignment = anchor::kLeft; })})
          .Anchor(anchor::kBottomLeft)
          .Size(500, 100)
          .With<ReadingMirror>();
  Object& shown = Show(Node("Cards", {card}).Stretch());
  // Gives the left edges of the four parts and, last, how far the title's ink starts from its
  // rectangle's left. That distance is rounded so that whole vectors can be compared for equality.
  // The card is looked up by name at each call, so the same lambda measures the copy.
  const auto lefts = [&shown](const char* card) {
    const Ref<Object> at = shown.Find(card);
    const auto left = [&at](const char* part) { return at->FindBelow(part)->Rectangle().WorldRect().min.x; };
    const Text& title = *at->FindBelow("Title")->Get<Text>();
    return std::vector<float>{left("Cover"), left("Title"), left("TagA"), left("TagB"),
                              std::round(title.Fit().ink.min.x - left("Title"))};
  };
  const std::vector<float> english = lefts("Card");
  // The last value depends on the font and is left out here, to be checked by a bound instead.
  EXPECT_EQ(std::vector(english.begin(), english.end() - 1), (std::vector<float>{10, 100, 100, 160}));
  EXPECT_LT(english.back(), 5) << "the words start at the left";

  Locale::Get().SetLanguage(Lang::Arabic);
  Frames(1);
  const std::vector<float> arabic = lefts("Card");
  // Each part keeps its distance from the other edge of the 500: Cover goes to 500 - 10 - 80 =
  // 410, while Title, with 100 free on both sides, stays at 100. The tags' row also covers 100 to
  // 400 as before, but TagA now comes first from the right, at 340, and TagB at 300.
  EXPECT_EQ(std::vector(arabic.begin(), arabic.end() - 1), (std::vector<float>{410, 100, 340, 300}));
  EXPECT_GT(arabic.back(), 200) << "the words start at the right";

  // The copy is taken while the card stands mirrored. If it took those places for the unmirrored
  // ones, its Cover would turn back to 500 - 410 - 80 = 10. The new name lets the two be told
  // apart.
  shown.Find("Card")->Clone(shown.Find("Card")->Parent())->name = "Copy";
  Frames(1);
  EXPECT_EQ(lefts("Copy"), arabic) << "a copy of a mirrored card is not mirrored again";

  Locale::Get().SetLanguage(Lang::English);
  Frames(1);
  // The copy has not been shown in English before, so it must have taken over the original places
  // along with the mirrored ones.
  EXPECT_EQ(lefts("Card"), english);
  EXPECT_EQ(lefts("Copy"), english);
}

// The side of its rectangle, left or right, that each line of a text reaches with its letters.
std::vector<std::pair<float, float>> LineSides(const Text& text) {
  const TextLayout& layout = text.Layout();
  // Each line starts inside out, so its first letter sets both sides; a line without letters stays
  // that way.
  std::vector<std::pair<float, float>> sides(layout.lineCount, {kUnbounded, -kUnbounded});
  for (const TextLayout::Cluster& cluster : layout.clusters) {
    // A cluster with a negative line belongs to none and would index before the vector. Spaces are
    // skipped because one at a wrap would push a side past the letters.
    if (cluster.line < 0 || text.GetText()[cluster.offset] == ' ') continue;
    // Bound by reference, so that the new sides are written into the vector.
    auto& [left, right] = sides[cluster.line];
    left = std::min(left, cluster.left);
    right = std::max(right, cluster.right);
  }
  return sides;
}

// A text set at its start or its end keeps every line there, however many lines it wraps to, so that a wrapped note
// and a one-line title above it share an edge. In Arabic the start is the right and the end the left.
TEST_F(LayoutTest, EveryLineOfATextKeepsToItsStartOrItsEndInEitherDirection) {
  constexpr float kWidth = 160;
  const auto text = [](std::string name, TextAlign align) {
    return Node(std::move(name)).Size(kWidth, 120).With<Text>([align](Text& text) {
      text.SetFormat({.size = 20, .align = align, .wrap = true});
    });
  };
  Object& shown = Show(Node("Texts", {text("StartLine", TextAlign::TopLeft), text("EndLine", TextAlign::TopRight),
                                      text("StartNote", TextAlign::TopLeft), text("EndNote", TextAlign::TopRight)})
                           .Stretch());
  // Puts the words into all four texts, then checks every line of each. The names carry what is
  // expected: the ending tells how many lines, the beginning which side.
  const auto check = [&](const char* line, const char* note, bool fromTheRight) {
    for (const char* name : {"StartLine", "EndLine", "StartNote", "EndNote"}) {
      const bool wrapped = std::string_view(name).ends_with("Note");
      shown.FindBelow(name)->Get<Text>()->SetText(wrapped ? note : line);
    }
    Frames(1);
    for (const char* name : {"StartLine", "EndLine", "StartNote", "EndNote"}) {
      const std::string_view which(name);
      const std::vector<std::pair<float, float>> sides = LineSides(*shown.FindBelow(name)->Get<Text>());
      // Within this lambda a failed ASSERT leaves just the lambda, so the test goes on to the next
      // language and still sets English back.
      ASSERT_EQ(sides.size(), which.ends_with("Note") ? 2u : 1u) << name;
      // In English a Start text gives true == false, the left, and an End text false == false, the
      // right; in Arabic both turn round.
      const bool atTheRight = which.starts_with("Start") == fromTheRight;
      for (const auto& [left, right] : sides) {
        // The tolerance of 1 allows for the small space that a glyph may keep beside its ink.
        EXPECT_NEAR(atTheRight ? right : left, atTheRight ? kWidth : 0, 1) << name << " in " << line;
      }
      if (sides.size() == 2) {
        const float shorter = std::min(sides[0].second - sides[0].first, sides[1].second - sides[1].first);
        const float longer = std::max(sides[0].second - sides[0].first, sides[1].second - sides[1].first);
        // With two lines equally long, moving the block as a whole would look the same as aligning
        // each line, and the check above would prove nothing.
        ASSERT_GT(longer - shorter, 5) << name << " in " << line << ": lines of one length hide their side";
      }
    }
  };
  check("In a pack", "In a pack in the store", false);
  Locale::Get().SetLanguage(Lang::Arabic);
  check("ضمن حزمة", "ضمن حزمة في المتجر", true);
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(LayoutTest, SharesThatKeepTheirContentComeOutAsEqualAsItAllows) {
  // The inner row makes the content's width the element's own, and atLeastContent makes that width
  // a floor for its share. The flag goes onto the element that Flexible has already given a share
  // of 1.
  auto keeping = [](std::string name, float content) {
    return Flexible(std::move(name), 1)
        .Add(Node("Content").Size(content, 10))
        .With<HorizontalLayout>()
        .With<LayoutElement>([](LayoutElement& element) { element.atLeastContent = true; });
  };
  Object& row = Show(Node("Row", {keeping("Long", 200), keeping("Short", 20), Flexible("Plain", 1)})
                         .Anchor(anchor::kBottomLeft)
                         .Size(440, 40)
                         .With<HorizontalLayout>());
  // An equal third of 440 would be about 147, less than Long's 200. Long therefore keeps 200, and
  // the other two halve the remaining 240.
  EXPECT_EQ(RectOf("Long").size.x, 200) << "no squeezing into a third";
  EXPECT_EQ(RectOf("Short").size.x, 120);
  EXPECT_EQ(RectOf("Plain").size.x, 120);

  row.Rectangle().SetWidth(600);
  LayOutNow();
  // A third of 600 is just Long's 200, so the floor no longer holds anything back.
  for (const char* name : {"Long", "Short", "Plain"}) EXPECT_EQ(RectOf(name).size.x, 200) << name;

  row.Rectangle().SetWidth(110);
  LayOutNow();
  // The contents ask for 200 + 20 + 0 = 220 and there is half of that, so each gets half of its
  // content; Plain has none and gets nothing.
  EXPECT_EQ(RectOf("Long").size.x, 100) << "short of room, they give way in proportion";
  EXPECT_EQ(RectOf("Short").size.x, 10);
  EXPECT_EQ(RectOf("Plain").size.x, 0);
}

TEST_F(LayoutTest, NestedGroupsGrowAndShrinkWithWrappedTextAndSoDoTheirCopies) {
  const Node row = Node("Row", {Node("Icon").Size(100, 10), Label("Words", "short")}).With<HorizontalLayout>();
  Object& original = Show(Node("Column", {row, Node("Foot").Height(30)}).Width(300).With<VerticalLayout>());
  // Both entries are evaluated before the loop starts, so the copy is taken while the words are
  // still short.
  for (Object* column : {&original, original.Clone(original.Parent()).Get()}) {
    Text& words = *column->GetBelow<Text>();
    Frames(1);
    const float oneLine = column->Rectangle().Size().y;
    // One short word needs the same height at any width that holds it, so asking at 300 is as good
    // as at its real 200.
    EXPECT_FLOAT_EQ(oneLine, words.PreferredHeight(300) + 30);

    words.SetText("far too many words for a single line of this width");
    Frames(1);
    // The column's 300 less the icon's 100.
    EXPECT_NEAR(words.Rectangle().Size().x, 200, 0.01);
    EXPECT_GT(words.Layout().lineCount, 2);
    // Without overflow, the height has followed the wrapped lines up through the row.
    EXPECT_FALSE(words.Layout().overflows);

    words.SetText("short");
    Frames(1);
    EXPECT_FLOAT_EQ(column->Rectangle().Size().y, oneLine);
  }
}

TEST_F(LayoutTest, AGridWrapsAndTakesTheHeightOfItsRows) {
  Node grid("Grid", {Node("A"), Node("B"), Node("C")});
  // Counted as a fourth cell, the badge would fill the gap beside C and leave the grid's height as
  // it is, so its kept size of 5 is what shows that it is left out.
  grid.Add(Node("Badge").Size(5, 5).With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout = true; }));
  Show(grid.Anchor(anchor::kBottomLeft).Width(210).With<GridLayout>([](GridLayout& own) { own.spacing = {10, 20}; }));
  // Two columns fit exactly, 100 + 10 + 100 = 210, so C wraps, and two rows with their gap make
  // 100 + 20 + 100 = 220.
  EXPECT_EQ(RectOf("Grid").size, Vec2(210, 220));
  EXPECT_EQ(RectOf("B"), (Rect{{110, 120}, {100, 100}}));
  EXPECT_EQ(RectOf("C"), (Rect{{0, 0}, {100, 100}}));
  EXPECT_EQ(RectOf("Badge").size, Vec2(5));
}

TEST_F(LayoutTest, AGroupBehindAPlainPanelSettlesInTheSameFrameAndThenRests) {
  struct Counting : HorizontalLayout {
    // Counts each call, then hands it on so that the group still arranges its children.
    void Arrange(Axis axis) override {
      ++passes;
      HorizontalLayout::Arrange(axis);
    }
    int passes = 0;
  };
  // The panel has no group of its own: Inner gets its size by stretching, after Outer has sized
  // the panel.
  const Node panel = Flexible("Panel", 1).Add(Node("Inner", {Flexible("Leaf", 1)}).Stretch().With<Counting>());
  Object& outer = Show(Node("Outer", {panel}).Size(300, 50).With<HorizontalLayout>());
  EXPECT_EQ(RectOf("Leaf").size, Vec2(300, 50));

  // The passes of the first layout are dropped, so that just those caused by the move count. A
  // move changes no size and should cause none.
  outer.GetBelow<Counting>()->passes = 0;
  outer.Rectangle().SetAnchoredPosition({5, 5});
  Frames(5);
  EXPECT_EQ(outer.GetBelow<Counting>()->passes, 0);
}

}  // namespace
}  // namespace engine
