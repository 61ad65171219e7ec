#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "services/ads/ad_model.h"
#include "store/bindings.h"
#include "store/power/ad_reward_pop.h"
#include "store/power_model.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

// An ad service whose rewarded ad, when it is ready, is always watched to the end.
bool gAdReady = true;

// Readiness is the one answer a test can vary here, through gAdReady. ShowRewardAd does nothing,
// since the reward comes from PowerStage's listener instead.
class WatchedAds final : public IAdModel {
 public:
  bool IsRewardReady() override { return gAdReady; }
  bool IsInterstitialReady(std::string_view) override { return false; }
  void ShowRewardAd() override {}
  void ShowInterstitialAd() override {}
  IAggregation* Aggregation() override { return nullptr; }
  void SetState(AdState) override {}
  void SetState(RewardAdState) override {}
  void SetState(InterstitialAdState) override {}
};

class PowerStage : public Context {
  void MapBindings() override {
    BindLocal<IAdModel, WatchedAds>();
    BindLocalSignals<PlayAdSignal>();
    BindAdRewardPops(*this);
    BindMediator<HintPopView, HintPopMediator>();  // the hint that no ad is ready opens over the popup
  }
  // Stands in for the ad's playback: a rewarded request has its reward callback called directly.
  // get_if yields null for another kind of request, which is then ignored.
  void Launch() override {
    Listen(Get<PlayAdSignal>(), [](const IAdPlayModel& request) {
      if (const auto* reward = std::get_if<RewardAdPlayModel>(&request))
        reward->RewardDidGivenCallback("unit", nullptr);
    });
  }
};

class PowerStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<PowerStage>(); }
};

struct PowerPopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    auto& config = Get<IConfigModel>();
    // The numbers are picked to cross the cap: from 4 of 5, one ad of 3 gives 7, and two ads use
    // up the day.
    config.MaxPopPowerCountDaily = 2;
    config.RewardPowerCountOnce = 3;
    config.MaxPower = 5;
    Get<IPowerModel>().SetCurPower(4);
    Get<IUsrDataModel>().PowerRewardCountDaily = 0;
    // The flag is a global that outlives a test, so it is set back here after a test that turned
    // it off.
    gAdReady = true;
  }
  void OpenOnStage() {
    OpenOn(kit::Screen("Stage", {kit::Backdrop()}).With<PowerStageBootstrap>().Instantiate()->Get<Canvas>());
  }
  // Sets the fixture's canvas before opening, so the same popup can be put on the stage or on a
  // scene's own canvas.
  void OpenOn(Ref<Canvas> on) {
    canvas = on;
    Open(PrefabsPaths::PowerPop, PopCaching::Cache);
  }
};

TEST_F(PowerPopTest, AnAdAddsEnergyPastTheCapUntilTheDaysAdsAreUsed) {
  OpenOnStage();
  EXPECT_EQ(driver->TextOf("PowerCountText"), "4");
  EXPECT_EQ(driver->TextOf("PowerFullCountText"), "/5");
  EXPECT_EQ(driver->TextOf("PowerText"), "+3");
  // The badge counts the ads left today: the limit of 2 less the 0 already watched.
  EXPECT_EQ(driver->TextOf("RedPointText"), "2");
  Picture("energy-menu");

  driver->Tap("SubmitBtn");
  RunFor(0.2);
  EXPECT_EQ(Get<IPowerModel>().CurPower(), 7);
  EXPECT_EQ(driver->TextOf("PowerCountText"), "7");
  EXPECT_EQ(driver->TextOf("RedPointText"), "1");
  driver->Tap("SubmitBtn");
  RunFor(0.2);
  EXPECT_EQ(Get<IUsrDataModel>().PowerRewardCountDaily, 2);
  // With 2 of 2 watched nothing is left to count, so the badge goes, the grey cover shows and the
  // button stops taking presses.
  EXPECT_FALSE(driver->IsVisible("RedPointImg"));
  EXPECT_TRUE(driver->IsVisible("GrayImg"));
  EXPECT_FALSE(Object::FindInScene("SubmitBtn")->Get<Button>()->Interactable());

  // Shown again after it was parked, it reads the counts anew.
  driver->Tap("CloseButton");
  RunFor(0.5);
  // Changed while the popup is closed, so the 2 expected below can't be a label left from before:
  // the last showing ended with none left.
  Get<IUsrDataModel>().PowerRewardCountDaily = 0;
  OpenOn(canvas);
  EXPECT_TRUE(driver->IsVisible("RedPointImg"));
  EXPECT_EQ(driver->TextOf("RedPointText"), "2");
}

TEST_F(PowerPopTest, WithNoAdReadyTheHintShowsAndNothingIsCounted) {
  gAdReady = false;
  OpenOnStage();
  driver->Tap("SubmitBtn");
  RunFor(0.5);
  EXPECT_TRUE(driver->IsVisible("HintPop"));
  EXPECT_TRUE(driver->TextOf("HintPop/ContentText").starts_with("No ad is ready"));
  EXPECT_EQ(Get<IPowerModel>().CurPower(), 4);
  EXPECT_EQ(Get<IUsrDataModel>().PowerRewardCountDaily, 0);
}

// Runs on the level's own canvas without starting PowerStage, so it reads the labels and taps no
// ad.
TEST_F(PowerPopTest, TheLevelSceneOpensItToo) {
  Scenes::LoadNow("GameScene");
  RunUntil([] { return Object::FindInScene("GlobalCanvas") != nullptr; });
  OpenOn(Object::FindInScene("GlobalCanvas")->Get<Canvas>());
  EXPECT_EQ(driver->TextOf("PowerCountText"), "4");
  EXPECT_EQ(driver->TextOf("RedPointText"), "2");
  Picture("energy-level");
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

// The same popup for coins: the store's coin ads of the day count against this popup's own limit.
TEST_F(PowerPopTest, TheCoinPopupCountsTheStoresCoinAdsAgainstItsOwnLimit) {
  auto& config = Get<IConfigModel>();
  config.MaxPopCoinCountDaily = 5;
  config.RewardCoinCountOnce = 300;
  // Three of five ads are already counted, which leaves the 2 on the badge. The two taps below
  // bring the count to 5 and the coins to 1000 + 2 × 300 = 1600.
  Get<IUsrDataModel>().CoinRewardCountDaily = 3;
  Get<IDataModel>().SetUsrCoin(1000);
  // The canvas is set by hand because OpenOn opens the energy popup.
  canvas = kit::Screen("Stage", {kit::Backdrop()}).With<PowerStageBootstrap>().Instantiate()->Get<Canvas>();
  Open(PrefabsPaths::CoinPop, PopCaching::Cache);
  EXPECT_EQ(driver->TextOf("CoinCountText"), "1,000");
  EXPECT_EQ(driver->TextOf("CoinText"), "+300");
  EXPECT_EQ(driver->TextOf("RedPointText"), "2");
  Picture("coins-for-ads");

  driver->Tap("SubmitBtn");
  RunFor(0.2);
  driver->Tap("SubmitBtn");
  RunFor(0.2);
  EXPECT_EQ(Get<IDataModel>().UsrCoin(), 1600);
  EXPECT_EQ(Get<IUsrDataModel>().CoinRewardCountDaily, 5);
  EXPECT_EQ(driver->TextOf("CoinCountText"), "1,600");
  EXPECT_TRUE(driver->IsVisible("GrayImg"));
  EXPECT_FALSE(Object::FindInScene("SubmitBtn")->Get<Button>()->Interactable());
}

}  // namespace
}  // namespace marvolune
