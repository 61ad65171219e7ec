/*
 * Builds five sample screens from the kit's parts and checks, on a phone's and a tablet's screen
 * size, that their texts fit. Small helpers return nodes with sample values already set, and the
 * page functions put these together into whole screens. The test instantiates one page at a time,
 * goes through the graphics that the canvases show, and measures the texts among them. A page is
 * destroyed before the next is made, so that what the canvases hold belongs to one page. Where
 * pictures are kept, the page is also shot over a neon backdrop.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/dropdown.h"
#include "kit/kit.h"
#include "support/drawing_test.h"
#include "support/neon_backdrop.h"

// Sample screens made of every part of the kit. Their words are fixed, so that one picture shows several scripts.
namespace marvolune {
namespace {

using kit::Scale;
using kit::Tone;
namespace color = kit::color;
namespace space = kit::space;
namespace type = kit::type;

// Sets the words of a text inside a kit part once the part is an object. The name must be the one
// the part was given for its text, as the lookup's result is used unchecked. The lambda copies
// only the pointers, so both strings must outlive the node; literals do.
Node Written(Node node, const char* childName, const char* words) {
  return node.Setup([=](Object& object) { object.GetBelow<Text>(childName)->SetText(words); });
}

// The amount is a share of the whole bar: 0.62 fills 62 hundredths of it.
Node Progress(float amount) {
  return kit::ProgressBar("Progress").Setup([=](Object& bar) { bar.Find<Image>("Fill")->fillAmount = amount; });
}

// Makes five slots, whatever was earned, and shows the first child of the first ones only.
// Stars(3, 26) lights slots 0 to 2, leaves 3 and 4 empty, and sets them 26 / 8 = 3.25 apart. An
// amount of 0 or less lights none, and 5 or more lights them all.
Node Stars(int earned, float side) {
  Node row = kit::Row({}, {.gap = side / 8, .justify = kit::Justify::Start});
  for (int i = 0; i < 5; ++i) {
    row.Add(kit::StarSlot("Earned", side).Setup([=](Object& slot) { slot.Child(0).SetActive(i < earned); }));
  }
  return row;
}

// The three pills grow to share what the small settings button leaves of the row, so their values
// have the least room on the narrow screen.
Node Header() {
  auto pill = [](Icon icon, const char* value) {
    return kit::Grow(Written(kit::CurrencyPill("Pill", icon, "Text"), "Text", value));
  };
  return kit::Row({pill(Icon::Energy, "18/20"), pill(Icon::Coin, "12,480"), pill(Icon::Diamond, "365"),
                   kit::IconButton("SetBtn", Icon::Settings, Tone::Glass, Scale::Small).Add(kit::RedDot())},
                  {.gap = space::kXs});
}

// One row of the song list. The cover, the like button and the action keep their own sizes, and
// the words take the rest, so a long title has to fit between them.
Node Song(const char* title, const char* artist, Color light, int stars, Node action) {
  // The light is captured by value, since the lambda is kept in the node and runs when this
  // function's parameters are gone.
  Node cover = kit::Thumbnail("Cover").Add(kit::Icon(Icon::Music)).With<Image>([light](Image& image) {
    image.shape->fill = Paint::Diagonal(light, color::kRaised);
  });
  Node words = kit::Column({kit::Label("Title", title, type::kHeading.Sized(30).Left()),
                            kit::Label("Artist", artist, type::kNote.Left()), Stars(stars, 26)},
                           {.gap = 2});
  // The same width for whatever button comes in keeps the columns of the list in line, and makes
  // words in several scripts fit one size of button.
  return kit::ListCell("Song", {cover, kit::Grow(words), kit::QuietButton("Like", Icon::HeartOutline, color::kFaint),
                                action.Width(176)});
}

// The busiest page: a header, a featured offer with a badge, filter chips and a scrolling list.
// The songs pair different scripts with different kinds of action button, among them Arabic, which
// runs from right to left, and Thai and Vietnamese, which stack marks above and below their
// letters.
Node MenuPage() {
  Node offer = kit::Row(
      "Offer",
      {kit::Icon(Icon::Experience, 96),
       kit::Grow(kit::Column({kit::Row({kit::Title("Season", "Neon Tide"), kit::Tag("Tag", "NEW", color::kGold)},
                                       {.justify = kit::Justify::Start}),
                              Progress(0.62f)},
                             {.gap = space::kXs})),
       kit::Icon(Icon::Next, kit::size::kIconS)},
      {.gap = space::kM, .padding = Insets::All(space::kM)});
  Node songs = kit::ScrollColumn(
      "Songs", {Song("Glass Comet", "Vela Nine", color::kCyan, 5,
                     kit::PrimaryButton("Play", "Play", {Icon::Play, Scale::Small})),
                Song("月光下的奔跑", "星河乐队", color::kMagenta, 3,
                     kit::PrimaryButton("Play", "开始", {Icon::Play, Scale::Small})),
                Song("ليلة القمر الأزرق", "فرقة النجوم", color::kViolet, 1, kit::AdButton("Ad", "مجانًا", Scale::Small)),
                Song("แสงจันทร์ที่ปลายฟ้า", "วงดาวเหนือ", color::kGreen, 0,
                     Written(kit::PriceButton("Buy", Icon::Coin, "Text", Scale::Small), "Text", "1,200")),
                Song("Полночный экспресс", "Đêm Trăng Vàng", color::kGold, 0,
                     kit::SecondaryButton("Story", "Story", {Icon::Lock, Scale::Small}))});
  // The last inset is the navigation bar's height, which keeps the end of the list clear of the
  // bar that shares the screen with this page.
  Node page = kit::Column({Header(), kit::On(kit::surface::kFeatured, offer).Add(kit::Badge("Badge", "3")),
                           kit::Row({kit::Chip("All", "All", true), kit::Chip("Hot", "热门"), kit::Chip("New", "جديد"),
                                     kit::Chip("Liked", "ที่ชอบ")}),
                           kit::GrowDown(songs)},
                          {.padding = {space::kMargin, space::kMargin, space::kMargin, kit::kNavBarHeight}});
  return kit::Screen("menu",
                     {kit::Backdrop(), kit::Page("Page", {page.Stretch()}),
                      kit::NavBar("Nav", {kit::NavButton("Gear", Icon::Blade, "Equipment"),
                                          kit::NavButton("Songs", Icon::Music, "Songs").Setup([](Object& button) {
                                            // Marks the current tab by hand, as no menu code runs
                                            // here to do it.
                                            button.Find("Select")->SetActive(true);
                                          }),
                                          kit::NavButton("Store", Icon::Store, "Store")})});
}

// The display during a run: one column along the top edge and one along the bottom, with the
// middle left free. It has no backdrop of its own, so a kept picture shows the neon scene there.
Node RunPage() {
  Node top =
      kit::Column({kit::Row({kit::IconButton("Pause", Icon::Pause, Tone::Glass, Scale::Small),
                             kit::Grow(Progress(0.4f)), Written(kit::Amount(Icon::StingProp, "Text"), "Text", "3")}),
                   kit::Label("Score", "128,450", type::kHero),
                   kit::Label("Rank", "PERFECT ×64", type::kTitle.Tinted(color::kGold).Glowing(color::kMagenta))},
                  {.gap = 0, .padding = Insets::All(space::kMargin)});
  Node bottom = kit::Column({kit::Label("Hint", "Drag to steer · 拖动转向 · ลากเพื่อเลี้ยว", type::kLabel.Shadowed()),
                             kit::Panel("Panel", {kit::Body("Arabic", "اقطع المكعبات على إيقاع الموسيقى واجمع 5 نجوم"),
                                                  kit::Row({kit::IconButton("Home", Icon::Home),
                                                            kit::Grow(kit::PrimaryButton("Go", "Continue")),
                                                            kit::IconButton("Restart", Icon::Restart)})})},
                            {.padding = Insets::All(space::kMargin)});
  return kit::Screen("run", {top.AlongTop(0), bottom.AlongBottom(0)});
}

// A popup with the kit's form controls, in both states where they have two: ticked and unticked
// boxes, lit and unlit chips.
Node SettingsPage() {
  Node popup = kit::Popup(
      "Settings", "Settings",
      {kit::Column({kit::SettingRow(Icon::Music, "Music", kit::SliderBar("Music", 0.7f).Width(300)),
                    kit::Checkbox("Vibration", "การสั่น", true), kit::Checkbox("Ambient", "Wechselnde Umgebungsfarben"),
                    kit::SettingRow(Icon::Language, "Language",
                                    kit::Chooser("Language").Width(300).With<Dropdown>([](Dropdown& list) {
                                      // The chooser is made without options, so it gets them here,
                                      // in three languages at once.
                                      list.SetOptions({"日本語", "English", "Español"});
                                    }))},
                   {.gap = space::kXs}),
       kit::Section("Quality", "Graphics"),
       kit::Row({kit::Chip("Low", "Low"), kit::Chip("High", "High", true), kit::Chip("Ultra", "Ultra")}),
       kit::TextField("Search", "Search songs", Icon::Search),
       kit::Row({kit::Checkbox("Owned", "Owned", true), kit::Spacer(), kit::Checkbox("Locked", "잠김"), kit::Spacer(),
                 kit::Spinner("Busy", 48)}),
       kit::Row({kit::Grow(kit::SecondaryButton("Restore", "Käufe wiederherstellen")),
                 kit::Grow(kit::TextButton("Quit", "Give up", Tone::Danger))}),
       kit::PrimaryButton("Sync", "Sync", {Icon::Cloud}).With<Button>([](Button& button) {
         // Shows how a main button looks when it can't be pressed.
         button.SetInteractable(false);
       }),
       kit::Note("Version", "Version 1.0 · <color=#33E6FF><b>up to date</b></color>")});
  return kit::Screen("settings", {kit::Backdrop(), popup});
}

// The popup after a cleared song, with the large, the reward and the link button below each other.
// Four of the five stars are lit, which puts both kinds of slot in the picture.
Node RewardPage() {
  // The height is fixed at 240, less than the 380 given to the rays, so the column makes room by
  // this number and not by theirs.
  Node prize = Node("Prize", {kit::Rays("Rays", 380), kit::Icon(Icon::Coin, kit::size::kIconXl)}).Height(240);
  Node popup = kit::Popup("Reward", "Song cleared!",
                          {prize, kit::Row({Stars(4, 72)}), kit::Label("Amount", "+250", type::kHero),
                           kit::Body("Text", "完成歌曲即可获得金币。连击越高，奖励越丰厚，快去挑战下一首吧！"),
                           kit::AdButton("Double", "Double it", Scale::Large), kit::RewardButton("Claim", "Claim"),
                           kit::LinkButton("Later", "No, thanks")});
  return kit::Screen("reward", {popup});
}

// Lays out the whole icon set, so a new icon appears here without a change. The loop relies on the
// values running from 0 without gaps up to Count. The panel's title is the only wording on the
// page, and the test needs at least one text to measure.
Node IconsPage() {
  Node grid = kit::Grid("Icons", 7, Vec2(80));
  for (int i = 0; i < static_cast<int>(Icon::Count); ++i) grid.Add(Node("Cell", {kit::Icon(static_cast<Icon>(i), 56)}));
  Node panel = kit::Panel("Panel", {kit::Title("Title", "图标 · أيقونات · ไอคอน"), kit::Divider(), grid});
  return kit::Screen("icons", {kit::Backdrop(), panel.Width(kit::size::kPageWidth)});
}

// The parameter is the screen's width and height, handed to the base before a test's body runs.
class KitGallery : public DrawingTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  KitGallery() : DrawingTest(GetParam().first, GetParam().second) {}
};

// Uses expectations that don't stop the test, so one run reports every text that fails, by its
// path, and still reaches the clean-up.
TEST_P(KitGallery, EveryTextIsWholeAndOnTheScreen) {
  // World coordinates start at the screen's corner, so a text is on the screen when both its
  // lowest and its highest corner lie in this rectangle.
  const Rect screen{{0, 0}, ScreenSize()};
  for (const Node& page : {MenuPage(), RunPage(), SettingsPage(), RewardPage(), IconsPage()}) {
    const Ref<Object> root = page.Instantiate();
    // Long steps, so that layout is done and a popup has finished easing in before anything is
    // measured.
    Frames(2, 0.3);
    int texts = 0;
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      const auto* text = dynamic_cast<const Text*>(shown.graphic);
      // Images and other graphics are shown too, but have no words to measure.
      if (!text) continue;
      ++texts;
      const Rect rect = text->Rectangle().WorldRect();
      EXPECT_FALSE(text->Layout().overflows) << text->object.Path();
      EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.Max())) << text->object.Path();
    }
    // Without this, a page that showed no text at all would pass.
    EXPECT_GT(texts, 0);
    if (KeepsPictures()) {
      // Comes after the measuring, so nothing in the scene is counted among the page's texts, and
      // goes before the next page is made.
      const Ref<Object> scene = NeonBackdrop().Instantiate();
      RunFor(1);
      // Five pages at two sizes make ten pictures; the page's name and the screen's width keep
      // them from overwriting each other.
      Shot(fmt::format("kit-{}-{}", page.Name(), host.screenWidth));
      scene->DestroyNow();
    }
    root->DestroyNow();
  }
}

// A narrow 9:16 screen and a wider 3:4 one.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, KitGallery, testing::Values(std::pair(540, 960), std::pair(768, 1024)));

}  // namespace
}  // namespace marvolune
