#include "kit/kit.h"

#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/drawing_test.h"

namespace marvolune {
namespace {

class KitTest : public DrawingTest {
 protected:
  void ShowPopup(std::vector<Node> parts) {
    root = kit::Screen("Screen", {kit::Popup("Pop", "Title", std::move(parts))}).Instantiate();
    Frames(2, 0.3);
  }
  template <class T>
  T& Part(std::string_view name) {
    return *root->GetBelow<T>(name);
  }
  CanvasScope ScopeOf(std::string_view name) {
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      if (shown.graphic->object.name == name) return shown.scope;
    }
    return {.visible = false};
  }
  // As the driver counts points: from the top left.
  Vec2 PointOn(std::string_view name, float across = 0.5f) {
    const Rect rect = Part<RectTransform>(name).WorldRect();
    return {rect.min.x + rect.size.x * across, ScreenSize().y - rect.Centre().y};
  }

  drive::Driver driver{host};
  Ref<Object> root;
};

TEST_F(KitTest, EveryIconHasItsPicture) {
  for (int i = 0; i < static_cast<int>(Icon::Count); ++i) EXPECT_TRUE(kit::IconSprite(static_cast<Icon>(i))) << i;
}

TEST_F(KitTest, AButtonDipsUnderAPressAndAnnouncesOnlyThePlayersClicks) {
  ShowPopup({kit::PrimaryButton("Go", "Go"), kit::Checkbox("Box", "Box")});
  Owner listener;
  std::vector<std::string> clicks;
  listener.Listen(Engine::Get<kit::ControlClicked>(), [&](Ref<Object> control) { clicks.push_back(control->name); });

  driver.PointerDown(PointOn("Go"));
  Frames(2);
  EXPECT_LT(ScopeOf("Go").zoom, 1);
  driver.PointerUp(PointOn("Go"));
  RunFor(0.5);
  EXPECT_EQ(ScopeOf("Go").zoom, 1);

  Part<Button>("Go").SetInteractable(false);
  EXPECT_LT(ScopeOf("Go").tint.a, 1);
  driver.TapAt(PointOn("Go"));
  Part<Toggle>("Box").SetOn(true);
  driver.Tap("Box");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Box"}));
}

TEST_F(KitTest, APopupEasesInEachTimeItIsShown) {
  ShowPopup({});
  EXPECT_EQ(ScopeOf("Frame").tint.a, 1);
  root->Child(0).SetActive(false);
  root->Child(0).SetActive(true);
  Frames(1);
  EXPECT_LT(ScopeOf("Frame").tint.a, 0.5f);
  EXPECT_LT(ScopeOf("Frame").zoom, 1);
}

TEST_F(KitTest, ControlsAreWiredToTheirParts) {
  ShowPopup(
      {kit::Chooser("Chooser"), kit::SliderBar("Slider"), kit::TextField("Field", "Search", Icon::Search),
       kit::Row({kit::Chip("A", "A", true), kit::Chip("B", "B")}),
       kit::ScrollColumn("Scroll", {kit::ListCell("One", {}), kit::ListCell("Two", {}), kit::ListCell("Three", {})})
           .Height(240)});
  driver.TapAt(PointOn("Travel", 0.75f));
  EXPECT_NEAR(Part<Slider>("Slider").Value(), 0.75f, 0.01f);

  driver.Tap("A");
  driver.Tap("B");
  RunFor(0.3);
  EXPECT_EQ(root->FindBelow("A")->Find<CanvasGroup>("Lit")->alpha, 0);
  EXPECT_EQ(root->FindBelow("B")->Find<CanvasGroup>("Lit")->alpha, 1);

  driver.Drag(PointOn("Two"), PointOn("One"), 0.5);
  EXPECT_GT(Part<ScrollView>("Scroll").Position(), 50);

  driver.Tap("Field");
  driver.Type("<b>moon");
  Frames(1);
  EXPECT_EQ(Part<InputField>("Field").GetText(), "<b>moon");
  EXPECT_TRUE(driver.IsVisible("Focus"));
  EXPECT_FALSE(driver.IsVisible("Placeholder"));
  if (KeepsPictures()) Shot("kit-typing");

  Part<Dropdown>("Chooser").SetOptions({"One", "Two", "Three"});
  driver.Tap("Chooser");
  if (KeepsPictures()) Shot("kit-choosing");
  driver.Tap("Option2");
  EXPECT_EQ(driver.TextOf("Chooser"), "Three");
}

TEST_F(KitTest, ATermFollowsTheLanguageUntilCodeWritesOverIt) {
  ShowPopup({kit::Label("Kept", Term("Common/Cancel")), kit::Label("Hidden", Term("Common/Cancel")).Inactive(),
             kit::Label("Taken", Term("Common/Cancel"))});
  Part<Text>("Taken").SetText("42");
  Locale::Get().SetLanguage(Lang::German);
  Part<Text>("Hidden").SetActive(true);
  EXPECT_EQ(Part<Text>("Kept").GetText(), "Abbrechen");
  EXPECT_EQ(Part<Text>("Hidden").GetText(), "Abbrechen");
  EXPECT_EQ(Part<Text>("Taken").GetText(), "42");
  Part<LocalizedText>("Taken").SetTerm("Common/Cancel");
  EXPECT_EQ(Part<Text>("Taken").GetText(), "Abbrechen");
}

TEST_F(KitTest, ALabelWithoutASizeGrowsFromItsAnchor) {
  root = kit::Screen("Screen", {kit::Label("Corner", "A long line").Anchor(anchor::kTopLeft)}).Instantiate();
  const TextLayout& layout = Part<Text>("Corner").Layout();
  EXPECT_FALSE(layout.overflows);
  EXPECT_EQ(layout.glyphs[0].position.x, 0);
  EXPECT_LT(layout.glyphs[0].position.y, -layout.fontSize / 2);
}

}  // namespace
}  // namespace marvolune
