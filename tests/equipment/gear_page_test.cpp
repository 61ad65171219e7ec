#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/clock/time_tool.h"
#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/locale/locale.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "equipment/gear/shop_tab.h"
#include "equipment/preview/load_mono.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/unlock_panels.h"
#include "store/assembly_model.h"
#include "store/item_data.h"
#include "store/store_model.h"
#include "store/store_signals.h"
#include "support/game_test.h"
#include "support/layout_checks.h"

namespace marvolune {
namespace {

// The Gear page's weapon shop as a player finds it after two runs, pressed through the driver.
class GearPageTest : public GameTest {
 protected:
  void SetUp() override {
    StoreSave(save);
    if (date) options.date = *date;
    Boot();
    christmas.emplace(Get<WeaponChristmasViewSignal>());
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    while (driver->IsVisible("NoticePop")) {
      driver->WaitReady("NoticePop/CloseBtn");
      driver->Tap("NoticePop/CloseBtn");
      driver->Seconds(0.5);
    }
    if (early) {
      // At once, while the menu's pages still build what they show, the pass's previews among them.
      driver->Wait("EquipmentBtn");
    } else {
      driver->WaitReady("@All");
      driver->Seconds(1);
    }
    driver->Tap("EquipmentBtn");
    driver->WaitReady("WeaponPage/Cell[1]");
  }

  // The item previews that are switched on, and so draw: the tap's sparkle has a camera of its own.
  static int Drawing() {
    int cameras = 0;
    for (const Camera* camera : Engine::Get<RenderScene>().cameras) {
      cameras += camera->object.Parent() == LoadMono::Instance()->cameraParent;
    }
    return cameras;
  }

  std::optional<drive::Driver> driver;
  std::optional<Heard<>> christmas;
  bool early = false;
  std::optional<DateTime> date;  // the day the game starts on, if not the usual one
  std::string save = R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true,
                         "passMusicStyleChoose": true, "gamesCount": 2})";
};

// The holiday packs sell in their season only.
const DateTime kSummer = DateTime::Of(2027, 7, 5, 12), kHalloween = DateTime::Of(2027, 10, 18, 12);

class SummerGearPageTest : public GearPageTest {
 protected:
  SummerGearPageTest() { date = kSummer; }
};

class HalloweenGearPageTest : public GearPageTest {
 protected:
  HalloweenGearPageTest() { date = kHalloween; }
};

// A player who has the witch hat on, whose offer is on sale.
class GearPageInWitchHatTest : public GearPageTest {
 protected:
  GearPageInWitchHatTest() {
    date = kHalloween;
    save = R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true,
               "gamesCount": 2, "curDecoration": "WitchHat",
               "usrOwnedDecorationDic": {"_keys": ["WitchHat"], "_values": [true]}})";
  }
};

// Opened as soon as the menu shows.
class EarlyGearPageTest : public GearPageTest {
 protected:
  void SetUp() override {
    early = true;
    GearPageTest::SetUp();
  }
};

// Each lucky draw goes by one name, on its popup and on the Gear page's buttons, in every language; and an item's
// line of where it was to be had doesn't say again, or contradict, what the panel of its way of unlocking says.
TEST_F(GearPageTest, EachDrawHasOneNameAndAnItemNamesItsWayOnce) {
  std::vector<std::pair<std::string, std::string>> lines;  // the limit line's term, and the panel's
  const auto add = [&](const ItemData& item, const std::string& id) {
    const std::string limit = LimitInfoTerm(item.name);
    if (item.unlock == Unlock::SlotMachine) lines.emplace_back(limit, "GearStore/SlotMachineHint");
    if (item.unlock == Unlock::RollingMachine) lines.emplace_back(limit, "GearStore/RollingMachineHint");
    if (item.unlock == Unlock::LevelReward) lines.emplace_back(limit, "LevelReward/" + id);
  };
  for (const WeaponPtr& weapon : Get<IStoreModel>().Weapons) add(*weapon, weapon->id);
  for (const DecorationPtr& decoration : Get<IAssemblyModel>().DecorationList) add(*decoration, decoration->id);
  ASSERT_GE(lines.size(), 6u);
  const std::pair<const char*, const char*> draws[] = {{"Slot/Title", "Gear/SlotMachine"},
                                                       {"Rolling/Title", "Gear/RollingMachine"}};
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    Locale::Get().SetLanguage(language.lang);
    for (const auto& [title, button] : draws) EXPECT_EQ(Translate(title), Translate(button));
    for (const auto& [limit, panel] : lines) {
      EXPECT_NE(Translate(limit), Translate(panel)) << limit;
      // Nor does it name a draw, which the panel already does.
      for (const auto& [title, button] : draws) {
        EXPECT_EQ(Translate(limit).find(Translate(title)), std::string::npos) << limit;
      }
    }
  }
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(GearPageTest, ALockedWeaponPreviewsDarkAndTurnsOnlyUnderAFingerThatBeganAboveTheGrid) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), "Ember");
  EXPECT_EQ(OnScreen("WeaponPage/ShowImage").Get<Image>()->color, Color(0.31f, 0.31f, 0.31f, 1));
  const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->name, "Ember");

  // In pixels from the top left: the grid's first row, and the preview above it.
  const Quat rested = model->LocalRotation();
  driver->Drag({60, 650}, {60, 300}, 0.5);
  EXPECT_EQ(model->LocalRotation(), rested);
  // It turns in place, about the middle of its blade: the grip it hangs from swings round.
  const Vec3 middle = PreviewCentre(*model), grip = model->Position();
  ASSERT_GT(glm::distance(middle, grip), 0.05f);
  driver->Drag({150, 300}, {390, 300}, 0.5);
  EXPECT_NE(model->LocalRotation(), rested);
  EXPECT_LT(glm::distance(PreviewCentre(*model), middle), 1e-3f);
  EXPECT_GT(glm::distance(model->Position(), grip), 0.05f);

  // The owned weapon shows in white.
  driver->Tap("WeaponPage/Cell[0]");
  driver->Seconds(1);
  EXPECT_EQ(OnScreen("WeaponPage/ShowImage").Get<Image>()->color, Color(1, 1, 1, 1));
}

// A selection slides everything beside the preview out of sight, controls past the line's end and words before its
// start, and brings in what the item shows; the grid has come up from below the page.
// A model of two parts, as the devil's horns with their wings, turns about the middle of both, not of its first.
struct PreviewTurnTest : GameTest {
  void SetUp() override { BootRoot(); }
};

TEST_F(PreviewTurnTest, AModelOfPartsTurnsAboutTheMiddleOfThemAll) {
  const MeshPtr cube = shapes::Box(Vec3(1)).Build();
  const Ref<Object> model =
      Node("Parts", {MeshNode("Horns", cube, nullptr), MeshNode("Wings", cube, nullptr)}).Instantiate();
  model->Child(1).SetLocalPosition({2, 0, 0});
  EXPECT_LT(glm::distance(PreviewCentre(*model), Vec3(1, 0, 0)), 1e-5f);
  TurnAboutCentre(*model, 90);
  EXPECT_LT(glm::distance(PreviewCentre(*model), Vec3(1, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(model->Position(), Vec3(1, 0, 1)), 1e-5f);
  model->DestroyNow();
}

TEST_F(GearPageTest, ASelectionSlidesThePanelsOutAndWhatTheItemShowsIn) {
  Object& page = OnScreen("WeaponPage");
  const Rect pageRect = page.Rectangle().WorldRect();
  EXPECT_NEAR(OnScreen("WeaponPage/GridList").Rectangle().AnchoredPosition().y, 0, 1e-3) << "come up by its offset";
  driver->Tap("WeaponPage/Cell[1]");
  // Frame by frame through the slides: the farthest that the words and the coin button stood from their places.
  float titleEnd = pageRect.Max().x, coinStart = 0;
  for (int frame = 0; frame < 40; ++frame) {
    driver->Frames(1);
    titleEnd = std::min(titleEnd, OnScreen("WeaponPage/TitleText").Rectangle().WorldRect().Max().x);
    if (driver->IsVisible("WeaponPage/CoinBtn"))
      coinStart = std::max(coinStart, OnScreen("WeaponPage/CoinBtn").Rectangle().WorldRect().min.x);
  }
  driver->Seconds(0.5);
  EXPECT_LT(titleEnd, pageRect.min.x + pageRect.size.x / 2) << "the words waited before the line's start";
  EXPECT_GT(coinStart, OnScreen("WeaponPage/CoinBtn").Rectangle().WorldRect().min.x + pageRect.size.x / 3)
      << "the coin button came in from beyond the line's end";
  for (const char* part : {"WeaponPage/TitleText", "WeaponPage/CoinBtn", "WeaponPage/Theme"}) {
    const Rect at = OnScreen(part).Rectangle().WorldRect();
    EXPECT_GE(at.min.x, pageRect.min.x - 1) << part;
    EXPECT_LE(at.Max().x, pageRect.Max().x + 1) << part;
  }
}

// A locked item shows its theme's icon beside the preview, from the theme's own sprite; an owned one shows none.
TEST_F(GearPageTest, ALockedItemShowsItsThemesIcon) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  ASSERT_TRUE(driver->IsVisible("WeaponPage/ShowPanel/Theme"));
  const std::shared_ptr<ItemData> ember = *Get<IStoreModel>().WeaponDic.Find("Ember");
  EXPECT_EQ(OnScreen("WeaponPage/ShowPanel/Theme").Get<Image>()->sprite,
            ResFinder::spriteUsing()->themeSprites.GetSprite(ember->theme));
  driver->Tap("WeaponPage/Cell[0]");
  driver->Seconds(1);
  EXPECT_FALSE(driver->IsVisible("WeaponPage/ShowPanel/Theme"));
}

// An item of a limited theme whose window ends in 20 s shows that it can't be had 21.5 s after its panels came in,
// by the game's clock, whatever is shown by then; one whose window has ended starts no count.
TEST_F(GearPageTest, ALimitedItemsWindowEndsAndThePageSaysItCantBeHad) {
  const std::shared_ptr<ItemData> ember = *Get<IStoreModel>().WeaponDic.Find("Ember");
  ember->theme = Theme::Summer;
  for (const auto& [endsIn, shows] : {std::pair{20, true}, std::pair{-5, false}}) {
    // At the turn of a second, so that the count reads the window as the test set it.
    const int64_t second = TimeTool::CurTotleSecond();
    while (TimeTool::CurTotleSecond() == second) driver->Frames(1);
    const int64_t end = TimeTool::CurTotleSecond() + endsIn;
    ember->rangeTime = {end - 100, end};
    driver->Tap("WeaponPage/Cell[1]");
    // The count starts as the panels come in.
    const Ref<Object> coins = OnScreen("WeaponPage").FindBelow("CoinBtn");
    while (!coins->ActiveInHierarchy()) driver->Frames(1);
    ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), "Ember");
    EXPECT_FALSE(driver->IsVisible("WeaponPage/LimitedText"));
    // Another selection doesn't stop the count.
    driver->Seconds(5);
    driver->Tap("WeaponPage/Cell[0]");
    driver->Seconds(21.3 - 5);
    EXPECT_FALSE(driver->IsVisible("WeaponPage/LimitedText")) << endsIn;
    driver->Seconds(0.4);
    EXPECT_EQ(driver->IsVisible("WeaponPage/LimitedText"), shows) << endsIn;
    driver->Tap("WeaponPage/Cell[0]");
    driver->Seconds(1);
  }
}

// The Gear page made with the menu lets the run, where there is one, play its festive clip; leaving the page stops
// its previews and gives the runner in view the equipped weapon back.
TEST_F(GearPageTest, TheGearPageTellsTheRunWhenItIsMadeAndTheStoresWhenItCloses) {
  EXPECT_EQ(christmas->Count(), 1);
  Heard closed(Get<CloseStoreSignal>());
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  ASSERT_EQ(closed.Count(), 1);
  EXPECT_EQ(closed.all[0], std::tuple(StoreOpenFrom::Menu, OpenUi::WeaponStore));
}

// The debug panel's drag factor sets how far one drag turns the preview: none at 0, twice as far at twice the factor.
TEST_F(GearPageTest, TheSessionsDragFactorScalesThePreviewsTurn) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
  ASSERT_TRUE(model);
  const Quat rested = model->LocalRotation();
  const auto turnFor = [&](float factor) {
    model->SetLocalRotation(rested);
    Get<ISessionModel>().WeaponDragOffset = factor;
    driver->Drag({150, 300}, {270, 300}, 0.5);
    return glm::degrees(glm::angle(glm::inverse(rested) * model->LocalRotation()));
  };
  EXPECT_NEAR(turnFor(0), 0, 1e-3);
  const float once = turnFor(0.001f);
  EXPECT_GT(once, 0.5f);
  EXPECT_NEAR(turnFor(0.002f), 2 * once, 0.05f * once);
}

TEST_F(GearPageTest, CellsShowTheirItemsPicturesAndOnlyTheLargePreviewDraws) {
  driver->Seconds(1);
  for (const auto& [cell, id] : {std::pair{"WeaponPage/Cell[0]/WeaponImage", "Moonblade"},
                                 {"WeaponPage/Cell[1]/WeaponImage", "Ember"},
                                 {"WeaponPage/Cell#rainbowflag/WeaponImage", "rainbowflag"}}) {
    const Ref<Image> picture = OnScreen(cell).Get<Image>();
    ASSERT_TRUE(picture && picture->sprite) << cell;
    EXPECT_EQ(picture->sprite->name, id) << cell;
    EXPECT_FALSE(dynamic_cast<const RenderTexture*>(picture->sprite->texture.get())) << cell;
  }
  EXPECT_EQ(Drawing(), 1);

  // The bare head has a drawn picture of its own: the sign for no hat, not an empty cell.
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell[0]");
  const Ref<Image> none = OnScreen("DecorationPage/Cell[0]/WeaponImage").Get<Image>();
  ASSERT_TRUE(none && none->sprite);
  EXPECT_TRUE(none->Enabled());
  EXPECT_EQ(none->sprite->name, "Null");
  EXPECT_FALSE(dynamic_cast<const RenderTexture*>(none->sprite->texture.get()));
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  EXPECT_EQ(Drawing(), 0);
}

// A popup opened from the page draws the previews it asks for, though the page lets only its large preview draw:
// the starter pack shows its weapon, and the slot machine its weapon and hat, not an empty glow; and once it has
// closed, they stop drawing.
TEST_F(GearPageTest, APopupOpenedFromThePageDrawsItsItemsPreviews) {
  struct Case {
    const char* item;
    const char* button;
    const char* close;
    std::vector<std::string> previews;
  };
  const Case cases[] = {
      {"Dawn", "WeaponPage/BeginnerPackBtn", "BeginnerPackPop/CloseBtn", {"Dawn"}},
      {"Jackpot", "WeaponPage/SlotMachineBtn", "SlotMachinePop/Close", {"Jackpot", "Crown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    OnScreen("WeaponPage").Get<ShopTabView>()->grid.ScrollTo(c.item, 0.3f);
    driver->Seconds(1);
    driver->Tap(std::string("WeaponPage/Cell#") + c.item);
    driver->WaitReady(c.button);
    driver->Tap(c.button);
    driver->WaitReady(c.close);
    driver->Seconds(1);
    for (const std::string& id : c.previews) {
      const auto found = LoadMono::Instance()->GridTupleDic.find(id);
      ASSERT_NE(found, LoadMono::Instance()->GridTupleDic.end()) << id;
      ASSERT_TRUE(found->second->IsLoadFinished) << id;
      EXPECT_TRUE(found->second->Item1()->ActiveInHierarchy()) << id;
    }
    driver->Tap(c.close);
    driver->WaitGone(c.close);
    // Closed, its previews stop drawing: the page's large preview alone goes on.
    driver->Seconds(0.5);
    EXPECT_EQ(Drawing(), 1);
  }
}

// Rings and round crowns, the halo, the visor's band and the top hat, preview from a little above, as a hat held in a
// hand is looked at: seen level, a ring shows as a bar and the top hat as a black box.
TEST_F(GearPageTest, RoundHatsPreviewFromAboveSoTheirRoundsShow) {
  constexpr float kLeastDegrees = 15;
  for (const char* id : {"Halo", "Visor", "TopHat"}) {
    const auto* found = Get<IAssemblyModel>().DecorationDic.Find(id);
    ASSERT_TRUE(found) << id;
    for (const Vec3 rotation : {(*found)->gridViewRotation, (*found)->showViewRotation}) {
      // The preview cameras look along z: a top turned towards them leans the model's up back along -z.
      const Vec3 up = Quat(glm::radians(rotation)) * Vec3(0, 1, 0);
      EXPECT_GT(glm::degrees(std::asin(-up.z)), kLeastDegrees) << id;
    }
  }
}

// The words that an item can't be had any more make room for its offer's name under them, and keep their place as
// the page lays itself out; the offer's button shows its name while in time, and after it the offer's name under the
// words that it is over, as on a page that watched it end, where the time panel's take their place.
TEST_F(GearPageTest, TheGiftAreaNamesTheOfferAndTheLimitedWordsMakeRoomForIt) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  const Ref<ShopTabView> tab = OnScreen("WeaponPage").Get<ShopTabView>();
  ASSERT_TRUE(tab);
  const Ref<Object> limited = tab->object.FindBelow("LimitedText");
  const Ref<Object> timeOut = tab->object.FindBelow("GiftTimeOutText"), over = tab->object.FindBelow("TimeOutWords");
  ASSERT_TRUE(limited && timeOut && over);
  tab->SetGift({true, "Gift/GiftNormal_Unstart"}, true);
  EXPECT_FALSE(over->ActiveSelf()) << "an offer on sale is not over";
  for (const auto& [term, named] : {std::pair{"Gift/GiftNormal_Unstart", true}, std::pair{"", false}}) {
    tab->SetGift({false, term}, true);
    driver->Seconds(0.2);
    const RectTransform& rect = limited->Rectangle();
    const Vec2 min = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
    const Vec2 max = rect.AnchoredPosition() + rect.SizeDelta() * (Vec2(1) - rect.Pivot());
    const ShopLayout::LimitedPlace expected = ShopLayout::PlaceLimitedText(false, !named);
    EXPECT_NEAR(min.y, expected.bottom, 1e-3) << term;
    EXPECT_NEAR(max.y, expected.top, 1e-3) << term;
    EXPECT_EQ(timeOut->ActiveSelf(), named) << term;
    EXPECT_EQ(over->ActiveSelf(), named) << term;
    EXPECT_EQ(limited->GetBelow<Text>("GiftNameText")->GetText().empty(), !named) << term;
  }
  // A weekend offer between its weekends isn't over, and says when it sells again; an offer that is over says so.
  for (const auto& [weekends, words] :
       {std::pair{true, "On sale Saturday and Sunday"}, std::pair{false, "No longer available"}}) {
    tab->SetGift({false, "Gift/GiftNormal_Unstart", weekends}, true);
    driver->Seconds(0.2);
    EXPECT_TRUE(over->ActiveSelf());
    EXPECT_EQ(over->Get<Text>()->GetText(), words);
  }
  tab->SetGift({false, "Gift/GiftNormal_Unstart"}, true);
  tab->ShowLimited();
  EXPECT_FALSE(timeOut->ActiveSelf() || over->ActiveSelf()) << "the time panel names the offer, once";
}

// A weapon's offer on sale opens by itself at the first press on the weapon, and later only from its button. Left
// unbought, the offer changes only the panels; bought, its weapon is the player's and goes on.
TEST_F(SummerGearPageTest, AWeaponsOfferOpensByItselfOnceAndOnceBoughtItsWeaponGoesOn) {
  driver->Drag({300, 700}, {20, 700}, 0.3);
  driver->Seconds(1);
  const auto press = [&](const char* cell, const char* title) {
    driver->Tap(cell);
    driver->Seconds(1);
    ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), title);
  };
  press("WeaponPage/Cell#Tidecaller", "Tidecaller");
  driver->WaitReady("Summer_GiftPop/CloseBtn");
  driver->Tap("Summer_GiftPop/CloseBtn");
  driver->WaitGone("Summer_GiftPop");
  for (int again = 0; again < 2; ++again) {
    press("WeaponPage/Cell#Starfall", "Starfall");
    press("WeaponPage/Cell#Tidecaller", "Tidecaller");
    EXPECT_FALSE(driver->IsVisible("Summer_GiftPop")) << "opened again on press " << again + 2;
  }
  driver->WaitReady("WeaponPage/GiftBtn");
  driver->Tap("WeaponPage/GiftBtn");
  driver->WaitReady("Summer_GiftPop/CloseBtn");
  driver->Tap("Summer_GiftPop/CloseBtn");
  driver->WaitGone("Summer_GiftPop");

  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr tidecaller = gifts.FullGiftDic.Get(3), sunflare = gifts.FullGiftDic.Get(1);
  ASSERT_TRUE(tidecaller && sunflare);
  ASSERT_EQ(tidecaller->weapon, "Tidecaller");
  // Its sale over unbought, an offer leaves the equipped weapon and what the player owns as they were.
  gifts.RemoveGiftsNumber(sunflare);
  driver->Seconds(0.5);
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, "Moonblade");
  EXPECT_FALSE(Get<IDataModel>().CheckOwned(PassRewardType::Weapon, "Sunflare"));
  EXPECT_EQ(driver->TextOf("WeaponPage/TitleText"), "Tidecaller");
  EXPECT_FALSE(driver->IsVisible("WeaponPage/EquipBtn"));
  EXPECT_FALSE(driver->IsVisible("WeaponPage/EquippedImg"));

  // Bought: the pack's grant, then the offer leaves the sale.
  gifts.GetGiftById(3, true);
  gifts.RemoveGiftsNumber(tidecaller);
  driver->Seconds(0.5);
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, "Tidecaller");
  EXPECT_TRUE(driver->IsVisible("WeaponPage/EquippedImg"));
  EXPECT_FALSE(driver->IsVisible("WeaponPage/GiftBtn"));
  EXPECT_FALSE(driver->IsVisible("WeaponPage/Cell#Tidecaller/GridUnlockBG"));
  EXPECT_TRUE(driver->IsVisible("WeaponPage/Cell#Tidecaller/GridCheckLogo"));
}

// A hat's offer is the one that names it by its id: it opens by itself at the hat's first press, then from its button.
TEST_F(HalloweenGearPageTest, AHatsOfferOpensByItselfOnceThenFromItsButton) {
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell[1]");
  for (int i = 0; i < 2; ++i) driver->Drag({500, 700}, {20, 700}, 0.3);
  driver->Seconds(1);
  const Ref<ShopTabView> tab = OnScreen("DecorationPage").Get<ShopTabView>();
  ASSERT_TRUE(tab);
  driver->Tap("DecorationPage/Cell#WitchHat");
  driver->WaitReady("Halloween2_GiftPop/CloseBtn");
  ASSERT_EQ(tab->currentShowID, "WitchHat");
  driver->Tap("Halloween2_GiftPop/CloseBtn");
  driver->WaitGone("Halloween2_GiftPop");
  driver->Tap("DecorationPage/Cell#TopHat");
  driver->Seconds(1);
  driver->Tap("DecorationPage/Cell#WitchHat");
  driver->Seconds(1);
  EXPECT_FALSE(driver->IsVisible("Halloween2_GiftPop"));
  driver->WaitReady("DecorationPage/GiftBtn");
  driver->Tap("DecorationPage/GiftBtn");
  driver->WaitReady("Halloween2_GiftPop/CloseBtn");
}

// Shown for the first time the head-decoration page is as it was made. Once left, it shows again as a press on the
// equipped hat shows it: the runner in view takes the hat, and the hat's offer, which has yet to open by itself, opens
// over the page, once. A hat that the hat machine gives is selected and put on in the same way.
TEST_F(GearPageInWitchHatTest, TheHatPageShowsAgainAsAPressOnTheEquippedHat) {
  Heard selected(Get<SelcetDecorationSignal>());
  const auto show = [&] {
    driver->Tap("WeaponTab");
    driver->WaitReady("WeaponPage/Cell[1]");
    driver->Tap("DecorationTab");
  };
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/EquippedImg");
  EXPECT_EQ(driver->TextOf("DecorationPage/TitleText"), "Witch hat");
  EXPECT_FALSE(driver->IsVisible("Halloween2_GiftPop"));
  EXPECT_EQ(selected.Count(), 0);

  show();
  driver->WaitReady("Halloween2_GiftPop/CloseBtn");
  EXPECT_EQ(selected.Values(), std::vector<std::string>{"WitchHat"});
  driver->Tap("Halloween2_GiftPop/CloseBtn");
  driver->WaitGone("Halloween2_GiftPop");
  driver->WaitReady("DecorationPage/EquippedImg");
  EXPECT_EQ(driver->TextOf("DecorationPage/TitleText"), "Witch hat");
  EXPECT_TRUE(driver->IsVisible("DecorationPage/Cell#WitchHat/GridCheckFrame"));

  show();
  driver->WaitReady("DecorationPage/EquippedImg");
  driver->Seconds(1);
  EXPECT_FALSE(driver->IsVisible("Halloween2_GiftPop")) << "an offer opens by itself only once";
  EXPECT_EQ(selected.Count(), 2);

  // The wheel records the hat and puts it on, then tells the page.
  Get<IDataModel>().GetReward(PassRewardType::Decoration, "Headphones", false, true);
  Get<IUsrDataModel>().CurDecoration = "Headphones";
  Get<ReflashEquipDecSignal>().Dispatch("Headphones");
  driver->Seconds(1);
  EXPECT_EQ(driver->TextOf("DecorationPage/TitleText"), "Headphones");
  EXPECT_TRUE(driver->IsVisible("DecorationPage/EquippedImg"));
  EXPECT_TRUE(driver->IsVisible("DecorationPage/Cell#Headphones/GridCheckLogo"));
  EXPECT_FALSE(OnScreen("DecorationPage/Cell#WitchHat").FindBelow("GridCheckLogo")->ActiveSelf());
  EXPECT_EQ(selected.Values().back(), "Headphones");
}

// The grid's far end, where the season-pass weapons stand: the free row's first, then the paid row's.
TEST_F(GearPageTest, ASeasonPassWeaponShowsTheButtonOfItsOwnRowOnly) {
  for (int i = 0; i < 3; ++i) driver->Drag({500, 700}, {50, 700}, 0.3);
  driver->Seconds(1);
  struct Case {
    const char* cell;
    const char* title;
    bool paid;
  };
  for (const Case& c :
       {Case{"WeaponPage/Cell#Comet", "Comet", false}, Case{"WeaponPage/Cell#Eclipse", "Eclipse", true}}) {
    driver->Tap(c.cell);
    driver->Seconds(1);
    ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), c.title);
    EXPECT_EQ(driver->IsVisible("WeaponPage/BPbtn"), c.paid) << c.title;
    EXPECT_EQ(driver->IsVisible("WeaponPage/BPFreebtn"), !c.paid) << c.title;
    // The running season's rewards say nothing of having been on offer.
    EXPECT_FALSE(driver->IsVisible("WeaponPage/BpLimitedOffer")) << c.title;
    EXPECT_FALSE(driver->IsVisible("WeaponPage/LimitInfo")) << c.title;
  }

  // The pass not bought, the paid row's button sells it.
  driver->Tap("WeaponPage/BPbtn");
  driver->WaitReady("BpPurchasePop");
  EXPECT_TRUE(driver->IsVisible("EquipmentPop"));
}

TEST_F(GearPageTest, TheFreeRowsButtonLeadsToThePassInPlaceOfTheGearPage) {
  for (int i = 0; i < 3; ++i) driver->Drag({500, 700}, {50, 700}, 0.3);
  driver->Seconds(1);
  driver->Tap("WeaponPage/Cell#Comet");
  driver->Seconds(1);
  ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), "Comet");
  driver->Tap("WeaponPage/BPFreebtn");
  driver->WaitGone("EquipmentPop");
  driver->Wait("BattlePassPage");
}

// Out of the wheel's season its hat can't be had: no button, and the line that says so.
TEST_F(GearPageTest, ALuckyWheelHatOutOfSeasonShowsItCantBeHad) {
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell#TopHat");
  driver->Tap("DecorationPage/Cell#TopHat");
  driver->Seconds(1);
  ASSERT_EQ(driver->TextOf("DecorationPage/TitleText"), "Top hat");
  EXPECT_FALSE(driver->IsVisible("DecorationPage/RollingMachineBtn"));
  EXPECT_TRUE(driver->IsVisible("DecorationPage/LimitedText"));
  EXPECT_TRUE(driver->IsVisible("DecorationPage/LimitInfo"));
}

// The day's coin stands in a cell's lower corner at the side where reading starts.
TEST_F(GearPageTest, TheDaysCoinChangesCornersWhenTheLanguageReadsFromTheRight) {
  const auto offset = [] {
    for (const Ref<Object>& cell : OnScreen("WeaponPage/Cells").Children()) {
      const Ref<Object> coin = cell->FindBelow("FreeCoinBtn");
      if (!coin || !coin->ActiveInHierarchy()) continue;
      const Rect at = coin->Rectangle().WorldRect(), in = cell->Rectangle().WorldRect();
      return (at.min.x + at.size.x / 2) - (in.min.x + in.size.x / 2);
    }
    throw std::runtime_error("no cell shows the day's coin");
  };
  EXPECT_LT(offset(), 0);
  Locale::Get().SetLanguage(Lang::Arabic);
  driver->Frames(2);
  EXPECT_GT(offset(), 0);
  Locale::Get().SetLanguage(Lang::English);
  driver->Frames(2);
  EXPECT_LT(offset(), 0);
}

// A language that reads from the right, chosen in the settings after the page has been seen, rebuilds the weapons'
// grid from the right: the equipped blade, the first of them, stands whole in the grid's window, not half past its
// edge where the grid of the old language would have it.
TEST_F(GearPageTest, AGridRebuiltForALanguageReadFromTheRightShowsTheEquippedBladeWhole) {
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  driver->WaitReady("SetBtn");
  driver->Tap("SetBtn");
  driver->WaitReady("SettingPop/CloseBtn");
  driver->Tap("LanguageBtn");
  driver->WaitReady("LanguageSetPop/CloseButton");
  driver->Wheel({270, 500}, -10);
  driver->Seconds(0.5);
  driver->Tap("LanguageContent15");  // Arabic
  driver->Tap("LanguageSetPop/CloseButton");
  driver->WaitGone("LanguageSetPop");
  driver->Tap("SettingPop/CloseBtn");
  driver->WaitGone("SettingPop");
  driver->Tap("EquipmentBtn");
  driver->WaitReady("WeaponPage/Cell#Moonblade");
  driver->Seconds(1);
  const Rect window = OnScreen("WeaponPage/Grid/Viewport").Rectangle().WorldRect();
  const Rect blade = OnScreen("WeaponPage/Cell#Moonblade").Rectangle().WorldRect();
  EXPECT_GE(blade.min.x, window.min.x - 0.5f);
  EXPECT_LE(blade.Max().x, window.Max().x + 0.5f) << "the blade runs past the window's right edge";
}

// Every item that the game's catalogues list has the words that its cell and panels ask for, so that none shows a
// bare key: its name and description, the line that tells where an item is to be had (translated whole), and a
// song's reward's own words.
TEST_F(GearPageTest, EveryListedItemHasTheWordsItsPanelsAskFor) {
  const Locale& words = Locale::Get();
  const auto listed = [&](const std::shared_ptr<ShopItems>& items) {
    std::vector<std::shared_ptr<ItemData>> all = items->Listed();
    EXPECT_GT(all.size(), 5u);
    return all;
  };
  int checked = 0;
  for (const auto& items :
       {std::shared_ptr<ShopItems>(WeaponItems(Get<IStoreModel>(), Get<IUsrDataModel>(), Get<IDataModel>())),
        std::shared_ptr<ShopItems>(DecorationItems(Get<IAssemblyModel>(), Get<IUsrDataModel>(), Get<IDataModel>()))}) {
    for (const std::shared_ptr<ItemData>& item : listed(items)) {
      EXPECT_TRUE(words.Find(item->name)) << item->id << ": " << item->name;
      EXPECT_TRUE(words.Find(item->desc)) << item->id << ": " << item->desc;
      std::vector<std::string> translated;
      using enum Unlock;
      if (item->unlock != Default && item->unlock != Coin && item->unlock != Ad && item->unlock != CoinOrAd) {
        translated.push_back(LimitInfoTerm(item->name));
      }
      if (item->unlock == LevelReward) translated.push_back("LevelReward/" + item->id);
      for (const std::string& term : translated) {
        EXPECT_TRUE(words.Find(term) && !words.IsName(term)) << item->id << ": " << term;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 10);
}

// On a phone the grid shows four whole columns at its start, short of the fade at its far edge that tells of more;
// scrolled to its farthest cell it stops at the content's end, the last column whole.
TEST_F(GearPageTest, TheGridShowsFourWholeColumnsAndItsScrollStopsAtTheContentsEnd) {
  ShopTabView& tab = *OnScreen("WeaponPage").Get<ShopTabView>();
  const ScrollView& grid = *OnScreen("WeaponPage/Grid").Get<ScrollView>();
  ASSERT_GT(grid.Range(), 0) << "more items than four columns hold";
  const RectTransform& viewport = grid.content->object.Parent()->Rectangle();
  const Rect view = viewport.WorldRect();
  const float unit = view.size.x / viewport.LocalRect().size.x, column = ShopLayout::kColumnWidth * unit;
  const float fade = grid.fadeEdges * unit;
  std::vector<Ref<Object>> cells = OnScreen("WeaponPage/Cells").Children();
  std::ranges::sort(cells, {}, [](const Ref<Object>& cell) { return cell->Rectangle().WorldRect().min.x; });
  const float start = cells.front()->Rectangle().WorldRect().min.x;
  int inView = 0;
  for (const Ref<Object>& cell : cells) {
    const Rect at = cell->Rectangle().WorldRect();
    if (at.min.x - start > 3.5f * column) continue;
    ++inView;
    EXPECT_GE(at.min.x, view.min.x) << cell->tag;
    EXPECT_LE(at.Max().x, view.Max().x - fade) << cell->tag;
  }
  EXPECT_EQ(inView, 8);

  tab.grid.ScrollTo(cells.back()->tag, 0.3f);
  driver->Seconds(1);
  EXPECT_NEAR(grid.Position(), grid.Range(), 0.5f);
  const Rect last = cells.back()->Rectangle().WorldRect();
  EXPECT_GE(last.min.x, view.min.x + fade);
  EXPECT_LE(last.Max().x, view.Max().x);
}

// Opened at once as the menu comes up, the Gear page's large preview alone draws: the pages behind build no small
// previews, the pass's page none until it first opens, and nothing closes the Gear page behind the player's back.
TEST_F(EarlyGearPageTest, OnlyTheLargePreviewDrawsAsTheMenuComesUp) {
  int most = 0;
  for (int frame = 0; frame < 180; ++frame) {
    most = std::max(most, Drawing());
    driver->Frames(1);
  }
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(driver->IsVisible("WeaponPage/Cell[1]"));
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell[0]");
  EXPECT_EQ(Drawing(), 1);
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  EXPECT_EQ(Drawing(), 0);
}

}  // namespace
}  // namespace marvolune
