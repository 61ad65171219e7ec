#include "equipment/stores/shop_pop.h"

#include <gmock/gmock.h>

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/gift_model.h"
#include "app/util/res_finder.h"
#include "data/save/usr_data_model.h"
#include "drive/screen.h"
#include "engine/core/engine.h"
#include "engine/locale/locale.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "equipment/bindings.h"
#include "equipment/preview/load_mono.h"
#include "equipment/shop/offer_maps.h"
#include "equipment/shop/shop_layout.h"
#include "kit/kit.h"
#include "menu/language/global_parameters_model.h"
#include "popups/bindings.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "store/assembly_model.h"
#include "store/beginner_pack.h"
#include "store/gifts/bindings.h"
#include "store/store_model.h"
#include "store/store_signals.h"
#include "support/layout_checks.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

GiftPtr Offer(int id, std::string weapon, std::string decoration = {}, bool showsStart = false) {
  auto offer = std::make_shared<GiftEntry>();
  offer->id = id;
  offer->name = "Gift/Offer" + std::to_string(id);
  offer->weapon = std::move(weapon);
  offer->decoration = std::move(decoration);
  offer->showUnStartTime = showsStart;
  return offer;
}

// The maps keep an item's first offer on sale, open it by itself once, and count down only to a start that shows.
TEST(OfferMaps, FirstOfferOnSaleOpensOnceAndOnlyShownStartsCountDown) {
  const GiftPtr first = Offer(1, "Ember"), second = Offer(2, "Ember"), hat = Offer(3, "", "cap");
  const GiftPtr soon = Offer(4, "Frostbite", {}, true), quiet = Offer(5, "Pencil", {}, false);
  OrderedMap<int, GiftPtr> all;
  for (const GiftPtr& offer : {first, second, hat, soon, quiet}) all.Add(offer->id, offer);
  const DateTime now = DateTime::UnixEpoch().AddSeconds(8640000);
  OrderedMap<int, DateTime> unstarted;
  unstarted.Add(4, now.AddSeconds(90));
  unstarted.Add(5, now.AddSeconds(30));

  OfferMaps weapons;
  weapons.Build({first, second, hat}, unstarted, all, PassRewardType::Weapon);
  EXPECT_TRUE(weapons.InGift("Ember"));
  EXPECT_FALSE(weapons.InGift("cap"));
  EXPECT_EQ(weapons.OfferOf("Ember"), first);
  EXPECT_EQ(weapons.TakeAutoOffer("Ember"), first);
  EXPECT_EQ(weapons.TakeAutoOffer("Ember"), nullptr);
  EXPECT_TRUE(weapons.InGift("Ember")) << "still on sale after it opened";
  EXPECT_EQ(weapons.SecondsToStart("Frostbite", unstarted, all, now), 90);
  EXPECT_EQ(weapons.SecondsToStart("Pencil", unstarted, all, now), std::nullopt);
  EXPECT_EQ(weapons.SecondsToStart("Ember", unstarted, all, now), std::nullopt);

  OfferMaps decorations;
  decorations.Build({first, second, hat}, unstarted, all, PassRewardType::Decoration);
  EXPECT_TRUE(decorations.InGift("cap"));
  EXPECT_FALSE(decorations.InGift("Ember"));

  // The gift area names the last offer that holds the item, a weapon also as an offer's second.
  second->weapon2 = "Pencil";
  EXPECT_EQ(ThemeOffer(all, "Ember", PassRewardType::Weapon), second);
  EXPECT_EQ(ThemeOffer(all, "Pencil", PassRewardType::Weapon), quiet);
  EXPECT_EQ(ThemeOffer(all, "cap", PassRewardType::Decoration), hat);
  EXPECT_EQ(ThemeOffer(all, "Crown", PassRewardType::Decoration), nullptr);
}

class StoreStage : public Context {
  void MapBindings() override {
    BindMenuPopups(*this);
    BindEquipmentRun(*this);
    BindGiftScreens(*this);                        // an item's offer opens over its store
    BindLocalSignals<WeaponStoreRefreshSignal>();  // as the menu and the run bind it
  }
};

class StoreStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<StoreStage>(); }
};

// The stores outside a run, where no control of the game opens them: their menu layout, seen through the view.
struct ShopPopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
        {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true, "name": "Weapon/Moonblade"},
        {"id": "Ember", "index": 1, "unlock": 2, "coins": 300, "visible": true, "name": "Weapon/Ember"}]})");
    Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
        {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 2, "coins": 100},
        {"name": "crown", "active": true, "unlock": 2, "coins": 100}]})"));
    Get<IUsrDataModel>().CurrentWeapon = "Moonblade";
    Get<IUsrDataModel>().CurDecoration = "Null";
    driver.emplace(*host);
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<StoreStageBootstrap>().Instantiate()->Get<Canvas>();
  }
  static constexpr double kOpenSeconds = kEaseInSeconds;
  void OpenStore(const PopPath<>& path) {
    Get<PopSignal>().Open(path, canvas, PopCaching::DontCache);
    RunFor(kEaseInSeconds);
  }
};

TEST_F(ShopPopTest, TheMenuLayoutBuysEquipsAndDrawsTheWeaponThenCloses) {
  Get<IDataModel>().SetUsrCoin(300);
  Heard closed(Get<CloseStoreSignal>());
  OpenStore(PrefabsPaths::WeaponStorePop);
  EXPECT_FALSE(log.Contains("xxxxxxipadMove")) << "a phone";
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/ShowPanel"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/ShowPanelInGame"));
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/TiliAreaBtn"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/CoinAreaBtnInGame"));
  EXPECT_EQ(driver->TextOf("WeaponStorePop/CoinAreaBtn/CoinText"), "300");
  driver->WaitReady("WeaponStorePop/EquippedImg");

  driver->Tap("WeaponStorePop/Cell[1]");
  driver->WaitReady("WeaponStorePop/CoinBtn");
  RunFor(0.3);
  Picture("weapon_store_menu");
  EXPECT_EQ(driver->TextOf("WeaponStorePop/CoinBtn/CoinNumText"), "300");
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/WeaponHandImage"));
  driver->Tap("WeaponStorePop/CoinBtn");
  EXPECT_EQ(Get<IDataModel>().UsrCoin(), 0);
  EXPECT_TRUE(Get<IDataModel>().CheckOwned(PassRewardType::Weapon, "Ember"));
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, "Ember");
  // The hand reaches for the weapon, the burst flashes where it grips, and both are gone a second later.
  RunFor(0.05);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/WeaponHandImage"));
  RunFor(0.1);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/TakeOutWeaponAnim"));
  Picture("weapon_store_menu_take_out");
  RunFor(1.2);
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/WeaponHandImage"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/TakeOutWeaponAnim"));
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/EquippedImg"));

  // A beginner pack bought meanwhile: the store shows the equipped weapon again.
  driver->Tap("WeaponStorePop/Cell[0]");
  RunFor(0.4);
  ASSERT_EQ(driver->TextOf("WeaponStorePop/ShowPanel/TitleText"), "Weapon/Moonblade");
  Context::Above(canvas->object)->Get<WeaponStoreRefreshSignal>().Dispatch();
  RunFor(0.4);
  EXPECT_EQ(driver->TextOf("WeaponStorePop/ShowPanel/TitleText"), "Weapon/Ember");
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/EquippedImg"));

  driver->Tap("WeaponStorePop/CloseBtn");
  EXPECT_EQ(closed.Count(), 0) << "the parts slide out first";
  driver->WaitGone("WeaponStorePop", 1);
  ASSERT_EQ(closed.Count(), 1);
  EXPECT_EQ(closed.all[0], std::tuple(StoreOpenFrom::Menu, OpenUi::WeaponStore));
}

// On a tablet the store's left price button keeps its coin and figure inside its pill, as its row lays them out at
// every size: nothing is moved there, and the log says that the tablet's layout is in use.
struct ShopPopTabletTest : ShopPopTest {
  void SetUp() override {
    options.size = {768, 1024};
    ShopPopTest::SetUp();
  }
};

TEST_F(ShopPopTabletTest, ALeftPriceStaysInItsPill) {
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true, "name": "Weapon/Moonblade"},
      {"id": "Volt", "index": 1, "unlock": 5, "coins": 2000, "adTimes": 3, "visible": true, "name": "Weapon/Volt"}]})");
  OpenStore(PrefabsPaths::WeaponStorePop);
  EXPECT_TRUE(log.Contains("xxxxxxipadMove"));
  driver->Tap("WeaponStorePop/Cell[1]");
  driver->WaitReady("WeaponStorePop/ShowPanel/CoinBtnLeft");
  RunFor(0.3);
  Picture("weapon_store_menu_tablet_coin_or_ad");
  const auto rectOf = [](std::string_view name) { return OnScreen(name).Rectangle().WorldRect(); };
  const Rect pill = rectOf("WeaponStorePop/ShowPanel/CoinBtnLeft");
  const Rect figure = rectOf("WeaponStorePop/ShowPanel/CoinBtnLeft/CoinNumText");
  EXPECT_EQ(driver->TextOf("WeaponStorePop/ShowPanel/CoinBtnLeft/CoinNumText"), "2,000");
  EXPECT_GE(figure.min.x, pill.min.x);
  EXPECT_LE(figure.Max().x, pill.Max().x);
  EXPECT_GE(figure.min.y, pill.min.y);
  EXPECT_LE(figure.Max().y, pill.Max().y);
}

// The follow-us items: the free text names the pages that give the code (in the weapon store the line that tells
// where the weapon is to be had stands in its place), the button opens the portal for the item on show, and a code
// redeemed there puts it on at once, without the take-out, which the next equip plays again.
TEST_F(ShopPopTest, TheFollowUsItemsNameTheirPagesOpenTheirPortalAndARedeemEquipsQuietly) {
  Get<IGlobalParametersModel>().OnEnable();  // as the game does from its first screen
  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "SharkHat", "active": true, "unlock": 12}]})"));
  OpenStore(PrefabsPaths::DecorationPop);
  driver->Tap("DecorationPop/Cell[1]");
  driver->WaitReady("DecorationPop/FreeBtn");
  RunFor(0.3);
  EXPECT_THAT(driver->TextOf("DecorationPop/FreeBtn/FreeText"), testing::HasSubstr("Discord"));
  Picture("decoration_store_follow");
  driver->Tap("DecorationPop/FollowBtn");
  driver->WaitReady("FollowPortalPop/CodeInputField");
  EXPECT_EQ(driver->TextOf("FollowPortalPop/Content2"), Translate("FollowPortalPop/DiscordContent2"));
  driver->Tap("FollowPortalPop/Close");
  driver->WaitGone("FollowPortalPop", 1);
  driver->Tap("DecorationPop/CloseBtn");
  driver->WaitGone("DecorationPop", 1);

  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true, "name": "Weapon/Moonblade"},
      {"id": "rainbowflag", "index": 1, "unlock": 12, "visible": true, "name": "Weapon/rainbowflag"}]})");
  OpenStore(PrefabsPaths::WeaponStorePop);
  driver->Tap("WeaponStorePop/Cell[1]");
  driver->WaitReady("WeaponStorePop/FreeBtn");
  RunFor(0.3);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/ShowPanel/LimitInfo"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/FreeBtn/FreeText"));
  Picture("weapon_store_follow");

  driver->Tap("WeaponStorePop/FollowBtn");
  driver->WaitReady("FollowPortalPop/CodeInputField");
  EXPECT_EQ(driver->TextOf("FollowPortalPop/Content2"), Translate("FollowPortalPop/RainbowFlagContent2"));

  // What the portal does with a good code: the weapon is the player's, and the stores hear of it.
  Get<IDataModel>().GetReward(PassRewardType::Weapon, "rainbowflag", true, true);
  Get<RedeemRewardSignal>().Dispatch("rainbowflag", PassRewardType::Weapon);
  RunFor(0.05);
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, "rainbowflag");
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/EquippedImg"));
  RunFor(0.3);
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/WeaponHandImage")) << "the portal has shown it already";

  driver->Tap("FollowPortalPop/Close");
  driver->WaitGone("FollowPortalPop", 1);
  driver->Tap("WeaponStorePop/Cell[0]");
  driver->WaitReady("WeaponStorePop/EquipBtn");
  RunFor(0.3);
  driver->Tap("WeaponStorePop/EquipBtn");
  RunFor(0.05);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/WeaponHandImage"));
  Get<IGlobalParametersModel>().OnDisable();
}

// An offer's theme stands beside its name in the decoration store, drawn from the theme's own sprite.
TEST_F(ShopPopTest, TheDecorationStoreShowsTheThemeOfTheOfferThatHoldsTheHat) {
  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 7}]})"));
  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr offer = Offer(5, "", "cap");
  offer->theme = Theme::Chrismas;
  gifts.FullGiftDic.Add(5, offer);
  gifts.Gifts = {offer};
  OpenStore(PrefabsPaths::DecorationPop);
  driver->Tap("DecorationPop/Cell[1]");
  // Its offer opens by itself, the first time, over the store.
  driver->WaitReady("Chrismas_GiftPop/CloseBtn");
  driver->Tap("Chrismas_GiftPop/CloseBtn");
  driver->WaitGone("Chrismas_GiftPop", 1);
  RunFor(1);  // the item's page eases back in
  ASSERT_TRUE(driver->IsVisible("DecorationPop/Gift/ThemeIcon"));
  const Ref<Image> icon = canvas->object.GetBelow<Image>("ThemeIcon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sprite, ResFinder::spriteUsing()->themeSprites.GetSprite(Theme::Chrismas));
  EXPECT_NE(icon->sprite, ResFinder::spriteUsing()->themeSprites.GetSprite(Theme::Weapon));
  Picture("decoration_store_theme");
}

// The offer's theme and the clock to its start share the top of the gift area: while the clock counts, it stands
// there alone, and the theme comes back with the offer's button.
TEST_F(ShopPopTest, TheThemeGivesWayToTheClockUntilTheOfferStarts) {
  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 7}]})"));
  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr offer = Offer(5, "", "cap", true);
  offer->theme = Theme::Chrismas;
  gifts.Gifts.clear();
  gifts.FullGiftDic.Add(5, offer);
  gifts.UnStartGifts.Add(5, TimeTool::CurTime().AddSeconds(kOpenSeconds + 2.5));
  OpenStore(PrefabsPaths::DecorationPop);
  driver->Tap("DecorationPop/Cell[1]");
  RunFor(0.35);
  ASSERT_TRUE(driver->IsVisible("DecorationPop/Gift/Clock"));
  EXPECT_FALSE(driver->IsVisible("DecorationPop/Gift/ThemeIcon"));

  gifts.Gifts.push_back(offer);
  gifts.UnStartGifts.erase(5);
  RunFor(4);
  ASSERT_FALSE(driver->IsVisible("DecorationPop/Gift/Clock"));
  EXPECT_TRUE(driver->IsVisible("DecorationPop/Gift/GiftBtn"));
  EXPECT_TRUE(driver->IsVisible("DecorationPop/Gift/ThemeIcon"));
}

// A weapon of an offer that hasn't started counts down to its start, a second at a time from one below, while it is
// in the preview; when the offer comes on sale, the gift button shows.
TEST_F(ShopPopTest, AnOfferThatLiesAheadCountsDownThenOpensItsGiftButton) {
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true},
      {"id": "Ember", "index": 1, "unlock": 7, "visible": true}]})");
  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr offer = Offer(9, "Ember", {}, true);
  gifts.Gifts.clear();
  gifts.FullGiftDic.Add(9, offer);
  gifts.UnStartGifts.Add(9, TimeTool::CurTime().AddSeconds(kOpenSeconds + 5.5));
  OpenStore(PrefabsPaths::WeaponStorePop);

  driver->Tap("WeaponStorePop/Cell[1]");
  RunFor(0.35);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/Gift/LimitedText"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/GiftBtn"));
  EXPECT_EQ(driver->TextOf("WeaponStorePop/Gift/Clock/Text"), Translate("Gift/GiftNormal_Unstart") + " 4s");
  // Under the count to its start, nothing says that the item is no longer available.
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/LimitedText/Limited"));
  RunFor(1);
  EXPECT_EQ(driver->TextOf("WeaponStorePop/Gift/Clock/Text"), Translate("Gift/GiftNormal_Unstart") + " 3s");

  // Its time comes: the offer is on sale, and a moment later the store reads the offers again.
  gifts.Gifts.push_back(offer);
  gifts.UnStartGifts.erase(9);
  RunFor(4.5);
  EXPECT_TRUE(driver->IsVisible("WeaponStorePop/Gift/GiftBtn"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/Clock"));
  EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/LimitedText"));
}

// Out of its time and with no start to count down to, a weekend offer says that it sells at the weekend; only an offer
// that is over says that the item is no longer available.
TEST_F(ShopPopTest, AnOfferOutOfTimeSaysWhetherItComesBackAtTheWeekend) {
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true},
      {"id": "Ember", "index": 1, "unlock": 7, "visible": true}]})");
  IGiftModel& gifts = Get<IGiftModel>();
  gifts.Gifts.clear();
  const GiftPtr offer = Offer(9, "Ember");
  offer->name = "Gift/Starfall";
  gifts.FullGiftDic.Add(9, offer);
  OpenStore(PrefabsPaths::WeaponStorePop);
  for (const auto& [weekends, words] : {std::pair{true, "Gear/OnWeekends"}, std::pair{false, "Gear/Limited"}}) {
    offer->weekendShow = weekends;
    driver->Tap("WeaponStorePop/Cell[0]");
    RunFor(0.35);
    driver->Tap("WeaponStorePop/Cell[1]");
    RunFor(1);  // the details have slid in
    EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/GiftBtn")) << words;
    EXPECT_FALSE(driver->IsVisible("WeaponStorePop/Gift/Clock")) << words;
    ASSERT_TRUE(driver->IsVisible("WeaponStorePop/Gift/LimitedText/Limited")) << words;
    EXPECT_EQ(driver->TextOf("WeaponStorePop/Gift/LimitedText/Limited"), Translate(words));
    EXPECT_EQ(driver->TextOf("WeaponStorePop/Gift/LimitedText/GiftNameText"), Translate(offer->name)) << words;
    if (weekends) Picture("weapon_store_weekend_offer");
  }
}

// The words that an item is limited make room for the offer's name beneath them, in each layout by its own measure,
// and stay as wide as their area.
TEST_F(ShopPopTest, TheLimitedWordsMoveByWhetherTheOfferHasAName) {
  OpenStore(PrefabsPaths::WeaponStorePop);
  const Ref<WeaponStorePopView> view = canvas->object.GetBelow<WeaponStorePopView>();
  ASSERT_TRUE(view);
  auto placeIn = [&](const char* area) {
    const Ref<Object> gift = view->object.FindBelow(area);
    const RectTransform& rect = gift->FindBelow("LimitedText")->Rectangle();
    const Vec2 min = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
    const Vec2 max = rect.AnchoredPosition() + rect.SizeDelta() * (Vec2(1) - rect.Pivot());
    EXPECT_FLOAT_EQ(rect.WorldRect().size.x, gift->Rectangle().WorldRect().size.x) << area;
    return ShopLayout::LimitedPlace{min.y, max.y};
  };
  for (const auto& [term, named] : {std::pair{"Gift/GiftNormal_Unstart", true}, std::pair{"", false}}) {
    view->SetGiftName(term);
    for (const auto& [area, inGame] : {std::pair{"Gift", false}, std::pair{"GiftInGame", true}}) {
      const ShopLayout::LimitedPlace place = placeIn(area), expected = ShopLayout::PlaceLimitedText(inGame, !named);
      EXPECT_NEAR(place.bottom, expected.bottom, 1e-3) << area << " " << term;
      EXPECT_NEAR(place.top, expected.top, 1e-3) << area << " " << term;
    }
  }
  EXPECT_NE(ShopLayout::PlaceLimitedText(false, true), ShopLayout::PlaceLimitedText(false, false));
}

// The cells show the pictures drawn when the game was built, and an item without one the common default: no cell
// draws its model live, and only the preview's camera draws, while the store is open.
TEST_F(ShopPopTest, CellsShowDrawnPicturesOrTheDefaultAndOnlyThePreviewDraws) {
  const std::shared_ptr<ModelImgeUsing> pictures = ResFinder::modelImgeUsing();
  ASSERT_TRUE(pictures && pictures->defaut);
  ASSERT_EQ(pictures->GetTexture("cap"), nullptr) << "the hat has no drawn picture";
  const auto drawing = [] {
    int cameras = 0;
    for (const Camera* camera : Engine::Get<RenderScene>().cameras)
      cameras += camera->object.Parent() == LoadMono::Instance()->cameraParent;
    return cameras;
  };
  OpenStore(PrefabsPaths::DecorationPop);
  const std::vector<Object*> cap = drive::Screen().Find("DecorationPop/Cell#cap/WeaponImage");
  ASSERT_EQ(cap.size(), 1u);
  EXPECT_EQ(cap[0]->Get<Image>()->sprite, pictures->defaut);
  EXPECT_TRUE(LoadMono::Instance()->GridTupleDic.empty());
  EXPECT_EQ(drawing(), 1);
  driver->Tap("DecorationPop/CloseBtn");
  driver->WaitGone("DecorationPop", 1);
  EXPECT_EQ(drawing(), 0);
}

// The tester's key places the day's coins on a locked decoration, only in debug mode.
TEST_F(ShopPopTest, TheKeyPShowsTheDaysCoinsOnlyInDebugMode) {
  OpenStore(PrefabsPaths::DecorationPop);
  // Today's coins taken already: the badge says so, and the button goes.
  Get<DispatchRedDotSignal>().Dispatch(0, RedDotConfig::WeaponStoreCoin, false);
  RunFor(0.1);
  ASSERT_FALSE(driver->IsVisible("DecorationPop/FreeCoinBtn"));
  driver->Type("p");
  RunFor(0.1);
  EXPECT_FALSE(driver->IsVisible("DecorationPop/FreeCoinBtn"));
  Engine::Get<DebugMode>().isOn = true;
  driver->Type("p");
  RunFor(0.1);
  EXPECT_TRUE(driver->IsVisible("DecorationPop/FreeCoinBtn"));
  EXPECT_TRUE(driver->IsVisible("DecorationPop/Cell[1]/FreeCoinBtn") ||
              driver->IsVisible("DecorationPop/Cell[2]/FreeCoinBtn"))
      << "on a decoration still to be won";
  Engine::Get<DebugMode>().isOn = false;
}

}  // namespace
}  // namespace marvolune
