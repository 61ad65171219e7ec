#include "store/shop/store_pop.h"

#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "data/splash/mapping.h"
#include "engine/locale/locale.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/beginner_pack.h"
#include "store/bindings.h"
#include "store/gifts/bindings.h"
#include "store/shop/store_grids.h"
#include "store/shop/store_season_cell.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class StoreStage : public Context {
  void MapBindings() override {
    BindStorePops(*this);
    BindGiftScreens(*this);
    // The menu's and the run's own, which the beginner pack's entry and the gift packs raise.
    BindLocalSignals<PurchaseBeginnerSuccessSignal, ChristmasAudioPauseSignal, ChristmasAudioPlaySignal>();
  }
};

class StoreStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<StoreStage>(); }
};

struct StorePopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
    MapConfiguration();  // the seasons, as the start-up reads them
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<StoreStageBootstrap>().Instantiate()->Get<Canvas>();
    Get<IUsrDataModel>().GamesCount = 3;
  }
  Ref<StorePopView> Store() const { return canvas->object.GetBelow<StorePopView>(); }
  // The store's refresh pass, as after any purchase.
  void Refresh() {
    Get<IAPProcessPurchasedSignal>().Dispatch("");
    RunFor(0.2);
  }
};

// The season's cell is made from its season's template, third in the content; hidden, it takes no room.
TEST_F(StorePopTest, TheSeasonCellStandsThirdAndTakesItsRoomOnlyWhileTheSeasonRuns) {
  IBpModel& bp = Get<IBpModel>();
  ASSERT_TRUE(bp.SeasonActive());
  const int season = bp.CurSeason.id;
  Open(PrefabsPaths::StorePop, OpenStoreExtraDataModel(OpenStoreFor::none));
  const Ref<StorePopView> store = Store();
  ASSERT_TRUE(store);
  const Object& content = store->object.GetBelow<ScrollView>("MainScrollView")->content->object;
  const Ref<Object> cell = content.Children().at(2);
  EXPECT_EQ(cell->name, fmt::format("Store_Bp_Season_{}", season));
  EXPECT_TRUE(cell->ActiveSelf());
  EXPECT_EQ(cell->GetBelow<Text>("BattlePassStoreDescText")->GetText(), Translate(bp.CurSeason.storeDesc));
  EXPECT_EQ(cell->GetBelow<Text>("BattlePassPriceText")->GetText(),
            Get<IIAPModel>().GetProductPrice(ProductConfig::KeyOf(bp.DefaultBattlePassProductId())));
  EXPECT_TRUE(cell->FindBelow("PurchaseSeasonBtn")->ActiveSelf());
  EXPECT_FALSE(cell->FindBelow("BpPurchasedBtn")->ActiveSelf());
  const float withCell = store->ScrollViewHeight();

  // A bought pass shows it has been bought, and no longer its price.
  Get<IBpModel>().SeasonData(season)->bpPurchased = true;
  Refresh();
  EXPECT_TRUE(cell->FindBelow("BpPurchasedBtn")->ActiveSelf());
  EXPECT_FALSE(cell->FindBelow("PurchaseSeasonBtn")->ActiveSelf());
  EXPECT_FALSE(cell->FindBelow("BattlePassPriceText")->ActiveSelf());
  Get<IBpModel>().SeasonData(season)->bpPurchased = false;
  Refresh();
  EXPECT_TRUE(cell->FindBelow("BattlePassPriceText")->ActiveSelf());

  // Between seasons the cell goes, and the content is that much shorter: the cell and the gap before it.
  const Season running = bp.CurSeason;
  bp.CurSeason = {};
  Refresh();
  EXPECT_FALSE(cell->ActiveSelf());
  EXPECT_NEAR(withCell - store->ScrollViewHeight(), StoreSeasonCell::kHeight + kit::space::kM, 0.5);
  bp.CurSeason = running;
  Refresh();
  EXPECT_NEAR(store->ScrollViewHeight(), withCell, 0.5);
}

// Two Halloween packs, the holiday sale off: their section holds a card, a space and a card, 250 + 12 + 250 high, under
// its title. The general packs' heading shows its featured art, and during the holiday sale, which brings every pack
// to the general section, its holiday art, as the no-ads row does.
TEST_F(StorePopTest, TwoHalloweenPacksMakeASectionOf512AndTheHolidaySaleHasItsOwnArt) {
  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr weapon = gifts.FullGiftDic.Get(1), halloween = gifts.FullGiftDic.Get(4),
                halloween2 = gifts.FullGiftDic.Get(5);
  ASSERT_TRUE(weapon && halloween && halloween2);
  ASSERT_EQ(halloween->theme, Theme::Halloween);
  ASSERT_EQ(halloween2->theme, Theme::Halloween2);
  gifts.Gifts = {weapon, halloween, halloween2};
  Open(PrefabsPaths::StorePop, OpenStoreExtraDataModel(OpenStoreFor::none));
  const Ref<StorePopView> store = Store();
  ASSERT_TRUE(store);
  const Ref<Object> section = store->object.FindBelow("HalloweenGiftsContents");
  ASSERT_TRUE(section);
  EXPECT_TRUE(section->ActiveSelf());
  EXPECT_TRUE(store->object.FindBelow("HalloweenGiftsContentsTitle")->ActiveSelf());
  EXPECT_EQ(section->Rectangle().SizeDelta().y, 512);
  std::vector<std::string> parts;
  for (const Ref<Object>& child : section->Children()) parts.push_back(child->name);
  EXPECT_EQ(parts, (std::vector<std::string>{"GiftsPrefab4", "spance", "GiftsPrefab5"}));
  const Ref<Object> featured = store->object.FindBelow("FeaturedPrefab");
  ASSERT_TRUE(featured);
  EXPECT_TRUE(featured->ActiveSelf());
  EXPECT_TRUE(featured->FindBelow("FeaturedImg")->ActiveSelf());
  EXPECT_FALSE(featured->FindBelow("ChristmasImg")->ActiveSelf());
  store->object.GetBelow<ScrollView>("MainScrollView")->Centre(section->Rectangle());
  RunFor(1.2);
  Picture("store-two-halloween-packs");

  // The sale is read as the game starts: here the cards are placed again.
  Get<IConfigModel>().ChristmasSale = true;
  gifts.Gifts.clear();
  Refresh();
  gifts.Gifts = {weapon, halloween, halloween2};
  Refresh();
  EXPECT_TRUE(featured->FindBelow("ChristmasImg")->ActiveSelf());
  EXPECT_FALSE(featured->FindBelow("FeaturedImg")->ActiveSelf());
  EXPECT_TRUE(store->object.FindBelow("NoAd")->FindBelow("ChristmasImg")->ActiveSelf());
  store->object.GetBelow<ScrollView>("MainScrollView")->Centre(featured->Rectangle());
  RunFor(1.2);
  Picture("store-holiday-sale");
  Get<IConfigModel>().ChristmasSale = false;
}

// A pack whose doubled first purchase is spent loses its bonus tag, but its count and price stay level with those
// of the packs beside it; diamonds, which have no bonus, keep no room for one.
TEST_F(StorePopTest, ASpentBonusLeavesTheCellLevelWithItsRow) {
  Open(PrefabsPaths::StorePop, OpenStoreExtraDataModel(OpenStoreFor::none));
  const Ref<StorePopView> store = Store();
  ASSERT_TRUE(store);
  const std::vector<StoreGridItem> cells{
      {.ItemID = "a", .Price = "$1", .Num = 2000, .RewardNum = 2000},
      {.ItemID = "b", .Price = "$2", .Num = 5000, .RewardNum = 5000, .IsFirstPurchase = true},
      {.ItemID = "c", .Price = "$3", .Num = 9000, .RewardNum = 9000, .IsFirstPurchase = true}};
  for (const PackKind kind : {PackKind::Coin, PackKind::Prop, PackKind::Diamond}) {
    SCOPED_TRACE(static_cast<int>(kind));
    store->InitGrid(kind, cells, true);
    RunFor(0.1);
    const char* grid = kind == PackKind::Coin   ? "CoinGridPanel"
                       : kind == PackKind::Prop ? "PropGridPanel"
                                                : "DiamondGridPanel";
    const std::vector<Ref<Object>> made = store->object.FindBelow(grid)->Children();
    ASSERT_EQ(made.size(), 3u);
    // One row and the foot below it, which the section after it stands clear of.
    const RectTransform& panel = store->object.FindBelow(grid)->Rectangle();
    EXPECT_FLOAT_EQ(panel.Size().y, made[0]->Rectangle().Size().y + StoreGrids::kGridFoot);
    for (const char* part : {"NumText", "Price"}) {
      const float top = made[1]->GetBelow<RectTransform>(part)->WorldRect().min.y;
      EXPECT_FLOAT_EQ(made[0]->GetBelow<RectTransform>(part)->WorldRect().min.y, top) << part;
      EXPECT_FLOAT_EQ(made[2]->GetBelow<RectTransform>(part)->WorldRect().min.y, top) << part;
    }
  }
}

// The coins or diamonds of an ad fly to the header once the ad has paid, not as its button is pressed.
TEST_F(StorePopTest, AnAdsCurrencyFliesOnlyOnceTheAdHasPaid) {
  Open(PrefabsPaths::StorePop, OpenStoreExtraDataModel(OpenStoreFor::none));
  const Ref<StorePopView> store = Store();
  ASSERT_TRUE(store);
  const Ref<Object> fly = store->object.FindBelow("diamondflyUIEffect");
  const int diamonds = Get<IDataModel>().UsrDiamond();
  driver->Tap("FreeDiamond/NewPriceBtn");
  RunFor(0.1);
  EXPECT_FALSE(fly->ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return Get<IDataModel>().UsrDiamond() > diamonds; }));
  EXPECT_TRUE(fly->ActiveSelf());
}

// Closed, the store leaves no toast of a sting prop it couldn't sell to show when it opens again.
TEST_F(StorePopTest, ClosingHidesTheToast) {
  // Kept when closed, as a parked popup is.
  Open(PrefabsPaths::StorePop, OpenStoreExtraDataModel(OpenStoreFor::none), PopCaching::Cache);
  const Ref<StorePopView> store = Store();
  ASSERT_TRUE(store);
  const Ref<Object> toast = store->object.FindBelow("NotEnoughCoinToast");
  toast->SetActive(true);
  store->Close();
  RunFor(0.5);
  ASSERT_TRUE(toast);
  EXPECT_FALSE(toast->ActiveSelf());
}

}  // namespace
}  // namespace marvolune
