#include <memory>

#include "app/widgets/christmas_head.h"
#include "catalogue/search/search_part.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "menu/view/guidance_mask.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "menu/view/tab_scroll_view.h"

namespace marvolune {
namespace {

using namespace kit;
constexpr float kStripHeight = size::kControlS;
constexpr float kIndicatorHeight = 6;
constexpr float kOfferHat = 28;  // smaller than a song's, so that it stays below the tabs

// The offer of play without ads, on this platform a button of its own.
Node NoAdButton() {
  return IconButton("AndroidNoAdBtn", marvolune::Icon::NoAds, Tone::Accent, Scale::Small).Inactive();
}

Node Header() {
  // The time to the next energy stands under the count, inside the pill.
  Node power = CurrencyPill("TiliAreaBtn", marvolune::Icon::Energy, "PowerText",
                            Label("TimeText", "", type::kTag.Tinted(color::kGreen)).Inactive());
  power.Add(Floating(kit::Icon("InfinitePowerImg", marvolune::Icon::Infinity, size::kIconS, color::kGreen))
                .Anchor(anchor::kCentre, {space::kS, 0})
                .Inactive());
  // The balances keep their room for millions, and the energy takes what is left.
  return Row("Header",
             {Grow(power), Grow(CurrencyPill("CoinAreaBtn", marvolune::Icon::Coin, "CoinText")),
              Grow(CurrencyPill("DiamondAreaBtn", marvolune::Icon::Diamond, "DiamondText")), NoAdButton()},
             {.gap = space::kXs});
}

// The search tab, the bar under the chosen tab and the left inset stand first; the song tabs follow.
Node TabStripNode() {
  Node search =
      Pressable(Node("LevelSearchBtn",
                     {kit::Icon("SearchIcon", marvolune::Icon::Search, size::kIconS, color::kMuted),
                      kit::Icon("SearchOpenIcon", marvolune::Icon::Search, size::kIconS, color::kCyan).Inactive()}))
          .Anchors(anchor::kLeft, anchor::kLeft)
          .Pivot(anchor::kLeft)
          .Size(size::kControlS + space::kS, kStripHeight);
  Node indicator = Shape("TabIndicatorImg", surface::kProgress)
                       .Anchors(anchor::kBottomLeft, anchor::kBottomLeft)
                       .Pivot(anchor::kBottom)
                       .Size(0, kIndicatorHeight);
  Node inset = Node("TabsStart").Size(0, 0);
  // The content's own set-up hands it to the strip's, which runs after it: a template sets up what lies below first.
  auto madeContent = std::make_shared<Ref<RectTransform>>();
  Node content = Node("Content", {search, indicator, inset})
                     .Anchors(anchor::kBottomLeft, anchor::kTopLeft)
                     .Pivot(anchor::kTopLeft)
                     .Width(size::kPageWidth)
                     .Setup([madeContent](Object& made) { *madeContent = made.Rectangle(); });
  Node viewport = Layer("Viewport", {content}).With<Mask>();
  return Surface("TabScrollView", {}, {viewport})
      .Height(kStripHeight)
      .With<ScrollView>([madeContent](ScrollView& strip) {
        strip.axis = kHorizontal;
        strip.fadeEdges = size::kEdgeFade;
        strip.content = *madeContent;
      })
      .With<TabScrollView>();
}

// The slot machine's button: a dot until the free spin is taken, then the "new" tag while the configuration says so.
Node SlotMachineButton() {
  return IconButton("SlotMachineBtn", marvolune::Icon::Dice, Tone::Accent, Scale::Small)
      .Add(Floating(RedDot("redPoint")).Anchor(anchor::kTopRight).Inactive())
      .Add(Floating(kit::Tag("newBiao", Term("Slot/NewTag"))).Anchor(anchor::kTop, {0, space::kS}).Inactive())
      .Inactive();
}

// The holiday machine of hats, while the holiday lasts: round beside the pass's button, and named across the row while
// it stands there alone, before the pass shows.
Node ChristmasSlotMachineButton() {
  return IconButton("ChristmasSlotMachineBtn", marvolune::Icon::Hat, Tone::Accent, Scale::Small).Inactive();
}
Node ChristmasSlotMachineBanner() {
  return Grow(TextButton("ChristmasSlotMachineBanner", Term("Rolling/Title"), Tone::Accent,
                         {.icon = marvolune::Icon::Hat, .scale = Scale::Small}))
      .Inactive();
}

Node OfferButtons() {
  return Row("BtnGroup",
             {SecondaryButton("SongBoxBtn", Term("Menu/SongBox"), {marvolune::Icon::Box, Scale::Small})
                  .Add(ChristmasHead("christmasHead", kOfferHat)),
              SecondaryButton("DailySongsBtn", Term("Menu/DailySongs"), {marvolune::Icon::Clock, Scale::Small})
                  .Add(ChristmasHead("christmasHead", kOfferHat)),
              Spacer(), IconButton("DebugBtn", marvolune::Icon::Bug, Tone::Secondary, Scale::Small).Inactive(),
              IconButton("StatsBtn", marvolune::Icon::Stats, Tone::Secondary, Scale::Small).Inactive(),
              IconButton("SetBtn", marvolune::Icon::Settings, Tone::Secondary, Scale::Small).Inactive()},
             {.gap = space::kS, .justify = Justify::Start});
}

// The season pass's button: the season, the level reached and the bar toward the next, and how many rewards wait.
Node BattlePassButton() {
  Node level = Surface("LevelDisc", surface::Neon(color::kCyan, radius::kRound),
                       {Floating(Label("LevelText", "0", type::kNumber)).Stretch()})
                   .Size(size::kControlS, size::kControlS);
  Node bar = Column("ExpPanel",
                    {Label("season", Term("Season/Title2"), type::kLabel.Tinted(color::kGold)),
                     ProgressBar("ExpProgress", "ExpProgressImage", space::kS), Label("ExpText", "", type::kNote)},
                    {.gap = space::kXs});
  return Pressable(Surface("BattlePassBtn", surface::kFeatured,
                           {Floating(Shape("RewardBg", surface::Neon(color::kGold))).Stretch().Inactive(),
                            Row({kit::Icon(marvolune::Icon::Ticket, size::kIconM, color::kGold), level, Grow(bar)},
                                {.gap = space::kS,
                                 .padding = Insets::Sides(space::kM, space::kXs),
                                 .direction = RowDirection::Reading})
                                .Stretch(),
                            Badge("RedPoint", "0").Inactive()}))
      .Height(size::kControlM + space::kM)
      .Inactive();
}

// The season pass's button, with the two lucky draws beside it: the offer row above keeps its room for its words.
Node PassRow() {
  return Row(
      "PassRow",
      {Grow(BattlePassButton()), SlotMachineButton(), ChristmasSlotMachineButton(), ChristmasSlotMachineBanner()},
      {.gap = space::kS, .justify = Justify::End, .direction = RowDirection::Reading});
}

// An empty Favourites tab says how a song gets there, rather than show a blank page.
Node FavouritesEmptyNote() {
  return Body("FavouritesEmptyText", Term("Tab/FavouritesEmpty"))
      .AlongTop(size::kControlL, {space::kL, space::kXl, space::kL, 0})
      .Inactive();
}

Node MainPage() {
  Node middle = Column("Middle",
                       {On(surface::kGlass, TabStripNode()), SearchPartTemplate().Named("LevelSearchPart").Inactive(),
                        OfferButtons(), PassRow()},
                       {.gap = space::kS});
  Node list = kit::List("LevelListScrollView", kVertical, 0).With<MenuScrollView>().With<CheckIfDragging>();
  list.Add(FavouritesEmptyNote());
  // The list ends above the bottom bar.
  Node page = Column("Column", {Header(), middle, GrowDown(list)},
                     {.gap = space::kS, .padding = {space::kMargin, space::kM, space::kMargin, kNavBarHeight}});
  return Page("MenuPanel", {page.Stretch()});
}

Node PageCanvas(std::string name, Node sliding) { return Layer(std::move(name), {std::move(sliding)}); }

// Its badge stands at the corner of the icon, clear of the words below it.
Node StoreNavButton() {
  return NavButton("StoreBtn", marvolune::Icon::Store, Term("Menu/Store"))
      .Add(Floating(RedDot("StoreBtnRDImg")).Anchor(anchor::kTop, {size::kIconS, -space::kXs}).Inactive())
      .Inactive();
}

Node BottomBar() {
  // The menu shows the buttons of the pages that the game has.
  return NavBar("BottomPanel", {NavButton("EquipmentBtn", marvolune::Icon::Blade, Term("Menu/Equipment")),
                                NavButton("SongsBtn", marvolune::Icon::Music, Term("Menu/Songs")), StoreNavButton()})
      .Inactive();
}

Node Loading() {
  return Screen("ScenePrepareObj",
                {Backdrop(),
                 Column({Spinner("Spinner"), Label("LoadingText", Term("bp/PrepareScene"))}, {.gap = space::kM})
                     .Anchor(anchor::kCentre)},
                order::kCover)
      .Inactive();
}

}  // namespace

Node MenuCanvasGroupTemplate() {
  Node pages = Layer("MenuTabCanvasContainer",
                     {PageCanvas("EquipmentCanvas", Layer("EquipmentPanel")), PageCanvas("MenuPanelCanvas", MainPage()),
                      PageCanvas("StoreCanvas", Layer("StorePanel"))});
  Node update =
      Floating(On(surface::kGlass, Row("UpdatePanel",
                                       {kit::Icon(marvolune::Icon::Clock, size::kIconS),
                                        Label("UpdateText", Term("Tab/TabUpdate")), Label("NextUpdateText", "")},
                                       {.padding = Insets::Sides(space::kM, space::kXs)})))
          .Anchor(anchor::kBottom, {0, kNavBarHeight})  // right above the bottom bar, below the list
          .Inactive();
  return Screen("MenuCanvasGroup", {Screen("MenuStaticCanvas", {Backdrop("BackgroundEffect")}, order::kBackdrop), pages,
                                    Screen("MenuBottomCanvas", {BottomBar(), GuidanceMaskTemplate()}, order::kBar),
                                    Screen("MenuListPageCanvas", {}, order::kBar).Inactive(),
                                    Screen("MenuTopCanvas", {update}, order::kPopup),
                                    Screen("MenuPrepareCanvas", {}, order::kPopup), Loading()});
}

}  // namespace marvolune
