#include "store/shop/store_pop.h"

#include "app/state/bp_model.h"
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
#include "store/bindings.h"
#include "store/shop/store_season_cell.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class StoreStage : public Context {
  void MapBindings() override { BindStorePops(*this); }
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

}  // namespace
}  // namespace marvolune
