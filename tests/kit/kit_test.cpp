/*
 * Checks how the kit's controls behave and how their words fit, by putting them on a screen and
 * using them as a player would. A test builds its nodes into the fixture's root, lets frames pass
 * so that layout and easing catch up, and then reads the objects or what the canvases draw.
 * Presses, drags and typing go through the driver, which shares the fixture's host. The later
 * tests change the language or the words and measure the fitted text: its size, its lines, and
 * whether it was cut.
 */
#include "kit/kit.h"

#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/drawing_test.h"
#include "support/layout_checks.h"

namespace marvolune {
namespace {

// Holds the one screen under test and the driver. The helpers look things up by name below the
// root, so names have to be unique within a test's screen where it matters which object is meant.
class KitTest : public DrawingTest {
 protected:
  // Puts the parts in a popup, which becomes the root's first child, and runs two long frames. By
  // then the popup has eased in and is drawn at full strength, so later checks of tint and zoom
  // see only what the test itself does.
  void ShowPopup(std::vector<Node> parts) {
    root = kit::Screen("Screen", {kit::Popup("Pop", "Title", std::move(parts))}).Instantiate();
    Frames(2, 0.3);
  }
  template <class T>
  T& Part(std::string_view name) {
    // The result is used unchecked, so the name must exist below the root and carry this
    // component.
    return *root->GetBelow<T>(name);
  }
  // Gives the zoom and tint that a graphic is drawn with, its parents' effects included, which its
  // own fields wouldn't tell. The name must be that of the object that holds the graphic.
  CanvasScope ScopeOf(std::string_view name) {
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      if (shown.graphic->object.name == name) return shown.scope;
    }
    // A graphic that isn't drawn at all reads as invisible, so asking for it is no error.
    return {.visible = false};
  }
  // As the driver counts points: from the top left.
  Vec2 PointOn(std::string_view name, float across = 0.5f) {
    // World coordinates count up from the bottom, so the height is turned over: on a screen 960
    // high, a centre at 700 becomes 260. The share across picks a point along the width, with 0.5
    // as the middle.
    const Rect rect = Part<RectTransform>(name).WorldRect();
    return {rect.min.x + rect.size.x * across, ScreenSize().y - rect.Centre().y};
  }

  // For controls that keep their words in a child called Text, as the kit's buttons do.
  Text& LabelOf(std::string_view control) { return *root->FindBelow(control)->Find<Text>("Text"); }

  // The host belongs to the base class, which is built before this member.
  drive::Driver driver{host};
  Ref<Object> root;
};

// A failure prints the icon's number, its place in the enum.
TEST_F(KitTest, EveryIconHasItsPicture) {
  for (int i = 0; i < static_cast<int>(Icon::Count); ++i) EXPECT_TRUE(kit::IconSprite(static_cast<Icon>(i))) << i;
}

// Counts clicks through the kit's shared signal. Of four attempts two must be heard: the press on
// the live button and the tap on the box. The tap on the disabled button and the change made in
// code must stay silent.
TEST_F(KitTest, AButtonDipsUnderAPressAndAnnouncesOnlyThePlayersClicks) {
  ShowPopup({kit::PrimaryButton("Go", "Go"), kit::Checkbox("Box", "Box")});
  Owner listener;
  std::vector<std::string> clicks;
  listener.Listen(Engine::Get<kit::ControlClicked>(), [&](Ref<Object> control) { clicks.push_back(control->name); });

  driver.PointerDown(PointOn("Go"));
  // The dip is eased, so it needs frames to show while the pointer is still down.
  Frames(2);
  EXPECT_LT(ScopeOf("Go").zoom, 1);
  driver.PointerUp(PointOn("Go"));
  RunFor(0.5);
  // Compared exactly: the easing has to end at full size, not merely near it.
  EXPECT_EQ(ScopeOf("Go").zoom, 1);

  Part<Button>("Go").SetInteractable(false);
  EXPECT_LT(ScopeOf("Go").tint.a, 1);
  driver.TapAt(PointOn("Go"));
  // Turns the box on from code; the tap that follows is the player's, and adds the only "Box" to
  // the list.
  Part<Toggle>("Box").SetOn(true);
  driver.Tap("Box");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Box"}));
}

TEST_F(KitTest, APopupEasesInEachTimeItIsShown) {
  ShowPopup({});
  EXPECT_EQ(ScopeOf("Frame").tint.a, 1);
  // Hides and shows the popup itself, the root's only child. Showing it has to start the easing
  // again from the beginning.
  root->Child(0).SetActive(false);
  root->Child(0).SetActive(true);
  Frames(1);
  // After a single frame the popup must still be faint and small. If the easing ran only the first
  // time, it would be at full strength here.
  EXPECT_LT(ScopeOf("Frame").tint.a, 0.5f);
  EXPECT_LT(ScopeOf("Frame").zoom, 1);
}

// One popup with several controls, used one after another. It shows that the kit connects each
// control's component to the children that it draws with.
TEST_F(KitTest, ControlsAreWiredToTheirParts) {
  ShowPopup(
      {kit::Chooser("Chooser"), kit::SliderBar("Slider"), kit::TextField("Field", "Search", Icon::Search),
       kit::Row({kit::Chip("A", "A", true), kit::Chip("B", "B")}),
       kit::ScrollColumn("Scroll", {kit::ListCell("One", {}), kit::ListCell("Two", {}), kit::ListCell("Three", {})})
           .Height(240)});
  // Three quarters along the slider's track must give about 0.75; the hundredth allows for
  // rounding to points on the screen.
  driver.TapAt(PointOn("Travel", 0.75f));
  EXPECT_NEAR(Part<Slider>("Slider").Value(), 0.75f, 0.01f);

  // A starts lit and B unlit. After one tap on each they have changed places, and the wait lets
  // the light finish fading, as the checks want exactly 0 and 1.
  driver.Tap("A");
  driver.Tap("B");
  RunFor(0.3);
  EXPECT_EQ(root->FindBelow("A")->Find<CanvasGroup>("Lit")->alpha, 0);
  EXPECT_EQ(root->FindBelow("B")->Find<CanvasGroup>("Lit")->alpha, 1);

  // Dragging from the second cell up to the first scrolls the list on. The list's height of 240 is
  // set so that its three cells don't all fit.
  driver.Drag(PointOn("Two"), PointOn("One"), 0.5);
  EXPECT_GT(Part<ScrollView>("Scroll").Position(), 50);

  driver.Tap("Field");
  // What a player types is kept letter for letter, so a tag stays plain text in the field's value.
  driver.Type("<b>moon");
  Frames(1);
  EXPECT_EQ(Part<InputField>("Field").GetText(), "<b>moon");
  EXPECT_TRUE(driver.IsVisible("Focus"));
  EXPECT_FALSE(driver.IsVisible("Placeholder"));
  if (KeepsPictures()) Shot("kit-typing");

  Part<Dropdown>("Chooser").SetOptions({"One", "Two", "Three"});
  driver.Tap("Chooser");
  if (KeepsPictures()) Shot("kit-choosing");
  // Options count from 0, so Option2 is the third.
  driver.Tap("Option2");
  EXPECT_EQ(driver.TextOf("Chooser"), "Three");
}

// Covers three labels with the same term: one shown throughout, one hidden while the language
// changes, and one whose words code has replaced.
TEST_F(KitTest, ATermFollowsTheLanguageUntilCodeWritesOverIt) {
  ShowPopup({kit::Label("Kept", Term("Common/Cancel")), kit::Label("Hidden", Term("Common/Cancel")).Inactive(),
             kit::Label("Taken", Term("Common/Cancel"))});
  Part<Text>("Taken").SetText("42");
  Locale::Get().SetLanguage(Lang::German);
  // The hidden label must have the new language's words as soon as it is shown, with no frame in
  // between.
  Part<Text>("Hidden").SetActive(true);
  EXPECT_EQ(Part<Text>("Kept").GetText(), "Abbrechen");
  EXPECT_EQ(Part<Text>("Hidden").GetText(), "Abbrechen");
  EXPECT_EQ(Part<Text>("Taken").GetText(), "42");
  // Setting a term again hands the label back to the translations and replaces the 42.
  Part<LocalizedText>("Taken").SetTerm("Common/Cancel");
  EXPECT_EQ(Part<Text>("Taken").GetText(), "Abbrechen");
}

// Turns "Tab/HipHop" into "Tab.HipHop". Chips are made and looked up by this name, so both have to
// go through here.
std::string ChipName(std::string term) {
  std::ranges::replace(term, '/', '.');
  return term;
}

TEST_F(KitTest, ChipsHoldTheirWordsWholeInEveryLanguage) {
  // The search panel's rows, the longest of which are the styles in Japanese.
  const std::vector<std::vector<const char*>> rows = {
      {"Tab/Electro", "Tab/HipHop", "Tab/Pop", "Tab/Rock", "Tab/Anime", "Tab/KPop"},
      {"Leveltem/EASY", "Leveltem/MEDIUM", "Leveltem/HARD", "Leveltem/EXPERT", "Leveltem/INSANE"},
      {"Tab/Favourites", "Tab/FullCombo", "Tab/NotFullCombo"}};
  std::vector<Node> lines;
  for (const std::vector<const char*>& row : rows) {
    std::vector<Node> chips;
    for (const char* term : row) chips.push_back(kit::Chip(ChipName(term), Term(term)));
    lines.push_back(kit::Row(std::move(chips), {.gap = kit::space::kXs}));
  }
  // The rows share a column as wide as the page, so a row's chips get the room they would have on
  // a real screen.
  root = kit::Screen("Screen", {kit::Page("Page", {kit::Column(std::move(lines)).Stretch()})}).Instantiate();

  for (const Language& language : kLanguages) {
    Locale::Get().SetLanguage(language.lang);
    // The new words are fitted during this frame; measured earlier, the chips could still show the
    // last language.
    Frames(1);
    for (const std::vector<const char*>& row : rows) {
      // Holds the size of the chip before. The first of a row is compared with itself and passes;
      // after 22 and 22, a chip at 20 would fail.
      std::optional<float> rowSize;
      for (const char* term : row) {
        Object& chip = *root->FindBelow(ChipName(term));
        const Text& label = *chip.Find<Text>("Text");
        const TextFit fit = label.Fit();
        EXPECT_FALSE(fit.cut) << language.name << " " << label.GetText();
        // Measures the drawn letters against the chip and not the label, so words may leave their
        // label's box but not the chip's shape.
        EXPECT_TRUE(Inside(fit.ink, chip.Rectangle().WorldRect())) << language.name << " " << label.GetText();
        EXPECT_GE(fit.size, fit.styleSize * kLeastFit);
        EXPECT_EQ(fit.size, rowSize.value_or(fit.size)) << language.name << ": a row's chips shrink together";
        rowSize = fit.size;
      }
    }
  }
  // The loop ends on whichever language comes last, so Japanese is set again for this check and
  // the picture.
  Locale::Get().SetLanguage(Lang::Japanese);
  Frames(1);
  EXPECT_EQ(LabelOf("Tab.HipHop").Fit().size, 24) << "ヒップホップ fits at its full size";
  if (KeepsPictures()) Shot("kit-chips-ja");
}

// Takes one pair of buttons through three states: words slightly too long, words far too long, and
// the long button gone. The short one has ample room throughout, so its size changes only because
// of its neighbour.
TEST_F(KitTest, ButtonsSideBySideShrinkTogetherAndNoFurtherThanFourFifths) {
  // Room for nine tenths of the long one's words.
  const float width = TextAdvance("Einstellungen", kit::font::kHeavy, 32) * 0.9f + 2 * 28;
  root = kit::Screen("Screen", {kit::Row({kit::SecondaryButton("Long", "Einstellungen").Width(width),
                                          kit::SecondaryButton("Short", "OK").Width(width)})
                                    .Anchor(anchor::kCentre)})
             .Instantiate();
  Frames(1);
  const TextFit longFit = LabelOf("Long").Fit(), shortFit = LabelOf("Short").Fit();
  EXPECT_LT(longFit.size, longFit.styleSize);
  EXPECT_FALSE(longFit.cut);
  EXPECT_EQ(shortFit.size, longFit.size);

  // Far too long for the width even when shrunk, which drives the fit to its lower limit.
  LabelOf("Long").SetText("Einstellungen speichern und weiter");
  Frames(1);
  const TextFit twoLines = LabelOf("Long").Fit();
  EXPECT_EQ(twoLines.size, twoLines.styleSize * kLeastFit);
  EXPECT_EQ(twoLines.lineCount, 2) << "at its least size, a button's words take two lines";
  EXPECT_TRUE(twoLines.cut) << "and what still doesn't fit is cut";
  EXPECT_EQ(LabelOf("Short").Fit().size, twoLines.size);

  // A hidden button no longer counts for the row's common size.
  root->FindBelow("Long")->SetActive(false);
  Frames(1);
  EXPECT_EQ(LabelOf("Short").Fit().size, shortFit.styleSize) << "alone again, it takes its own size";
}

// Fills the three pills with a short count, a balance in the millions and a single digit. The
// digit would fit at any size, so it shows whether the balances follow each other.
TEST_F(KitTest, BalancePillsKeepRoomForMillionsAndGiveWayTogetherWhereTheRowIsShort) {
  // As wide as a page, and as a popup's row.
  for (const float width : {kit::size::kPageWidth, kit::size::kPopupWidth - 2 * kit::space::kL}) {
    root = kit::Screen("Screen", {kit::Row("Head",
                                           {kit::Grow(kit::CurrencyPill("Power", Icon::Energy, "Count")),
                                            kit::Grow(kit::CurrencyPill("Coins", Icon::Coin, "Count")),
                                            kit::Grow(kit::CurrencyPill("Diamonds", Icon::Diamond, "Count"))},
                                           {.gap = kit::space::kXs})
                                      .Width(width)
                                      .Anchor(anchor::kCentre)})
               .Instantiate();
    // The energy count is checked for being whole, but its size isn't compared with the balances'.
    root->FindBelow("Power")->Find<Text>("Count")->SetText("30/30");
    root->FindBelow("Coins")->Find<Text>("Count")->SetText("1,234,567");
    root->FindBelow("Diamonds")->Find<Text>("Count")->SetText("9");
    Frames(1);
    const Rect row = Part<RectTransform>("Head").WorldRect();
    std::vector<float> sizes;
    for (const char* pill : {"Power", "Coins", "Diamonds"}) {
      Object& own = *root->FindBelow(pill);
      sizes.push_back(CheckWhole(own, *own.Find<Text>("Count"), row, "row", fmt::format("{} wide", width)));
    }
    EXPECT_EQ(sizes[1], sizes[2]) << width << ": the balances shrink together";
    // An exact comparison is right here, as the width is a copy of that same constant.
    const bool roomy = width == kit::size::kPageWidth;
    // Works both ways: full size is required in the wide row, and a smaller size in the narrow
    // one. The check of the pill's width below does the same.
    EXPECT_EQ(sizes[1] == kit::pill::kCount, roomy) << width << ": millions at full size where the row has room";
    EXPECT_EQ(Part<RectTransform>("Coins").Size().x >= kit::pill::kBalanceWidth, roomy) << width;
  }
}

// The first letter must start at the anchor itself and hang below it. Heights count upwards, so at
// a font size of 20 its baseline has to lie lower than -10.
TEST_F(KitTest, ALabelWithoutASizeGrowsFromItsAnchor) {
  root = kit::Screen("Screen", {kit::Label("Corner", "A long line").Anchor(anchor::kTopLeft)}).Instantiate();
  const TextLayout& layout = Part<Text>("Corner").Layout();
  EXPECT_FALSE(layout.overflows);
  EXPECT_EQ(layout.glyphs[0].position.x, 0);
  EXPECT_LT(layout.glyphs[0].position.y, -layout.fontSize / 2);
}

TEST_F(KitTest, AButtonsWordsOnTwoLinesKeepTheirTailsInsideTheirLabel) {
  // The ad-free bundles: best fit sets the words and the price on two lines, and the lower one hangs its letters
  // ("g", "p") below the baseline. "Nur ohne Werbung" fits one line, and must read at its neighbours' size.
  struct Case {
    Lang lang;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {Lang::German,
       {PhrasesKeptWhole(WithPrice("+8.000 Münzen + keine Werbung · ", "$9.99")),
        PhrasesKeptWhole(WithPrice("+2.000 Münzen + keine Werbung · ", "$1.99")),
        WithPrice("Nur ohne Werbung · ", "$0.99")}},
      {Lang::Italian,
       {PhrasesKeptWhole(WithPrice("+8.000 monete + niente pubblicità · ", "$9.99")),
        PhrasesKeptWhole(WithPrice("+2.000 monete + niente pubblicità · ", "$1.99")),
        WithPrice("Solo senza pubblicità · ", "$0.99")}},
  };
  std::vector<Node> bundles;
  // The buttons start without words and are reused for both languages. The third is of another
  // kind, yet must still settle on the same size as the first two.
  for (int i = 0; i < 3; ++i) {
    bundles.push_back(i < 2 ? kit::RewardButton(fmt::format("Bundle{}", i), "", {.icon = Icon::Coin})
                            : kit::SecondaryButton(fmt::format("Bundle{}", i), ""));
  }
  ShowPopup({kit::Column("Bundles", std::move(bundles), {.gap = kit::space::kS})});
  for (const Case& test : cases) {
    Locale::Get().SetLanguage(test.lang);
    // These words are set from code, so the change of language alone wouldn't replace them.
    for (int i = 0; i < 3; ++i) LabelOf(fmt::format("Bundle{}", i)).SetText(test.words[i]);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
      const Text& label = LabelOf(fmt::format("Bundle{}", i));
      const TextFit fit = label.Fit();
      EXPECT_EQ(fit.lineCount, i < 2 ? 2 : 1) << label.GetText();
      EXPECT_FALSE(fit.cut) << label.GetText();
      const Rect box = label.Rectangle().WorldRect();
      // Lets a letter's edge pass the box by a twentieth of a pixel, so that float rounding
      // doesn't fail the test.
      constexpr float kRounding = 0.05f;  // pixels
      EXPECT_GE(fit.ink.min.y, box.min.y - kRounding) << label.GetText() << ": its lowest letters stay inside";
      EXPECT_LE(fit.ink.Max().y, box.Max().y + kRounding) << label.GetText() << ": and so do its highest";
      // The short third line could be larger on its own; the column's common size holds it to the
      // first button's.
      EXPECT_EQ(fit.size, LabelOf("Bundle0").Fit().size) << label.GetText() << " reads at its neighbours' size";
    }
  }
}

}  // namespace
}  // namespace marvolune
