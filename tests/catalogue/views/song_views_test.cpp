#include <cstdlib>

#include "app/facade/data_model.h"
#include "app/state/run_model.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/level_config_model.h"
#include "catalogue/play_signal.h"
#include "catalogue/views/bindings.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/lock_display.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "services/ads/ad_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using enum Unlock;

TEST(SongCellLockDisplay, ShowsExactlyTheWayInThatTheSongsStateCallsFor) {
  struct Case {
    const char* what;
    LockInputs in;
    LockDisplay shown;
  };
  const Case cases[] = {
      {"unlocked", {.unlock = Coin}, {.playable = true}},
      {"free by default", {.unlock = Default, .dataLocked = true}, {.playable = true}},
      {"coins", {.unlock = Coin, .dataLocked = true}, {.buy = true}},
      {"coins by ads, two needed",
       {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 2},
       {.coaAd = true, .counter = true}},
      {"coins by one ad", {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 1}, {.coaAd = true}},
      {"forced to one ad",
       {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .forceADCoin = 1, .adsNeeded = 3},
       {.coaAd = true}},
      {"ad", {.unlock = Ad, .dataLocked = true}, {.ad = true}},
      {"coins or ad", {.unlock = CoinOrAd, .dataLocked = true}, {.coaBuy = true, .coaAd = true}},
      {"coins or ads for a new player",
       {.unlock = CoinOrAd, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 2},
       {.coaAd = true, .counter = true}},
      {"coins or one forced ad",
       {.unlock = CoinOrAd, .dataLocked = true, .newAdsPlayer = true, .forceADCoin = 1},
       {.coaBuy = true, .coaAd = true}},
      {"gift on sale", {.unlock = Gift, .dataLocked = true, .activeGift = true}, {.gift = true}},
      {"gift after its sale, even for VIP",
       {.unlock = Gift, .dataLocked = true, .subscribeVip = true},
       {.giftOver = true}},
      {"vip song, subscribed", {.unlock = Vip, .dataLocked = true, .subscribeVip = true}, {.playable = true}},
      {"vip song", {.unlock = Vip, .dataLocked = true}, {}},
      {"paid pass stays locked for VIP",
       {.unlock = BattlePass, .dataLocked = true, .subscribeVip = true},
       {.bpIap = true}},
      {"free pass is free for VIP",
       {.unlock = BattlePassFree, .dataLocked = true, .subscribeVip = true},
       {.playable = true}},
      {"pass of an ended season",
       {.unlock = BattlePassFree, .dataLocked = true, .outOfSeason = true},
       {.seasonOver = true}},
      {"slot machine", {.unlock = SlotMachine, .dataLocked = true}, {.slotMachine = true}},
      {"story", {.unlock = Story, .dataLocked = true}, {.story = true}},
      {"song box", {.unlock = Songbox, .dataLocked = true}, {.treasure = true}},
      {"redeem code", {.unlock = Redeem, .dataLocked = true}, {}},
  };
  for (const Case& each : cases) EXPECT_EQ(DecideLockDisplay(each.in), each.shown) << each.what;
}

class StageContext : public Context {
  void MapBindings() override { BindCatalogueViews(*this); }
};

class StageBootstrap : public ContextView {
  void OnAwake() override { StartContext<StageContext>(); }
};

class SongViewsTest : public GameTest {
 protected:
  // A fresh profile, up to the question of styles.
  void BootToStyles() {
    Boot();
    driver.emplace(*host);
    driver->WaitReady("RecommendPop/ConfirmBtn", 30);
  }

  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("MARVOLUNE_PICTURES"))
      driver->Shot(std::filesystem::path(folder) / (name + ".png"));
  }

  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  static bool ConfirmReady() { return Object::FindInScene("ConfirmBtn")->Get<Button>()->Interactable(); }

  void TearDown() override {
    driver.reset();
    GameTest::TearDown();
  }

  std::optional<drive::Driver> driver;
};

TEST_F(SongViewsTest, TheChosenStylesOrderTheGameAndPickTheFirstSong) {
  BootToStyles();
  Picture("style-choice");
  EXPECT_FALSE(ConfirmReady());

  const RecommendMusic& music = Get<IConfigModel>().recommendMusic;
  ASSERT_EQ(music.minChoose, 1);
  ASSERT_EQ(music.maxChoose, 3);
  driver->Tap("Cell[1]");
  EXPECT_TRUE(ConfirmReady());
  EXPECT_EQ(Usr().LastPlayLevel, music.recommendStyles[1].preViewLevel);
  driver->Tap("Cell[1]");
  EXPECT_FALSE(ConfirmReady());

  for (int cell : {4, 2, 1, 0}) driver->Tap(fmt::format("Cell[{}]", cell));
  // The fourth style is one too many.
  EXPECT_FALSE(ToastPop::Instance()->Shown().empty());
  driver->Seconds(0.5);
  Picture("style-chosen");

  driver->Tap("ConfirmBtn");
  driver->WaitGone("RecommendPop", 2);
  EXPECT_TRUE(Usr().PassMusicStyleChoose);
  EXPECT_EQ(Usr().PlayerChooseStyle, (std::vector<int>{4, 2, 1}));
  // Of the three styles' first songs, the one that the configuration prefers.
  EXPECT_EQ(Get<IConfigModel>().BeginnerLevel, 3);
  EXPECT_EQ(Get<IRunModel>().level, 3);
}

}  // namespace
}  // namespace marvolune
