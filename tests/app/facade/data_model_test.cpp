/*
 * Tests how balances, rewards, redeemed codes and dated offers change the player's data. Most
 * tests note a value, grant something through `IDataModel` or a model beside it, and compare.
 * Where a grant has to last, the test kills the game and starts it again, so that what it reads
 * comes from the save. `Start` boots the whole packaged game, while tests that need no configured
 * items make do with `BootRoot`.
 */
#include "app/state/data_model.h"

#include <gmock/gmock.h>

#include <climits>

#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/state/bp_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "data/config/config_records.h"
#include "data/config/data_assets.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "popups/red_dots/red_dot_model.h"
#include "popups/redeem/redeem_model.h"
#include "store/assembly_model.h"
#include "store/store_model.h"
#include "story/story_model.h"
#include "support/game_test.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using Type = PassRewardType;

class DataModelTest : public GameTest {
 protected:
  // The packaged game, with its configuration mapped.
  void Start() {
    options.date = DateTime::Of(2027, 3, 6, 12);
    Boot();
    // The story's list fills up from the configuration, so a chapter in it shows that the
    // configuration has arrived.
    RunUntil([] { return !Get<IStoryModel>().StoryDataList.empty(); });
  }

  static IDataModel& Data() { return Get<IDataModel>(); }
  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }

  // Gives null when every song is unlocked, which a test below uses as its proof that all were
  // granted.
  static LevelPtr LockedSong() {
    for (const LevelPtr& song : Get<ILevelConfigModel>().SortedEntities) {
      if (!Save().IsUnLockLevel(song->level)) return song;
    }
    return nullptr;
  }
};

TEST_F(DataModelTest, BalancesStayBetweenNoneAndTheLargestAndEveryChangeIsAnnounced) {
  BootRoot();
  Heard coins(Get<UsrCoinUpdateSignal>()), diamonds(Get<UsrDiamondUpdateSignal>());
  Heard saves(Get<SyncUsrDataSignal>());
  std::vector<std::string> order;
  Owner listener;
  listener.Listen(Get<UsrCoinUpdateSignal>(), [&] { order.push_back("coin"); });
  listener.Listen(Get<UsrDiamondUpdateSignal>(), [&] { order.push_back("diamond"); });

  // The three calls ask for -5, then 0 + 40, then 40 - 90. Both negative results end at 0, and
  // each call is announced, which makes the 3 expected below.
  Data().SetUsrCoin(-5);
  EXPECT_EQ(Save().Coin, 0);
  Data().GetCoin(CoinReceive::gift, 40);
  Data().UseCoin(CoinComsume::buyWeapon, 90);
  EXPECT_EQ(Save().Coin, 0) << "overspending leaves nothing";
  EXPECT_EQ(coins.Count(), 3);

  // Drops the "coin" entries of the calls above, so that only the diamond changes are compared.
  order.clear();
  Data().SetUsrDiamond(INT_MAX);
  Data().GetDiamond(DiamondReceive::gift, INT_MAX);
  EXPECT_EQ(Save().Diamond, INT_MAX) << "a sum saturates";
  // Each change of diamonds announces coins first and diamonds second, and the one that is held at
  // the limit is announced as well.
  EXPECT_THAT(order, ElementsAre("coin", "diamond", "coin", "diamond"));
  // Props have the same ceiling: adding 5 to `INT_MAX` changes nothing.
  Data().GetReward(Type::ScProp, INT_MAX, false);
  Data().GetReward(Type::ScProp, 5, false);
  EXPECT_EQ(Save().PropSCNum, INT_MAX);
  EXPECT_EQ(saves.Count(), 0) << "balances alone don't save";
}

TEST_F(DataModelTest, EachKindOfRewardIsGrantedAndOutlastsARestart) {
  Start();
  // The song, weapon and decoration are all picked from what the player lacks, since granting
  // something owned would prove nothing.
  const LevelPtr song = LockedSong();
  ASSERT_TRUE(song);
  const std::string weapon = Get<IStoreModel>().GetNotOwnedWeaponList().at(0)->id;
  const std::string hat = Get<IAssemblyModel>().GetNotOwnedDecList().at(0)->id;
  // A copy: the pass model is made anew by the restart.
  const BattlePass pass = Get<IBpModel>().battlePassConfig.bps.at(0);
  const int gift = Get<IGiftModel>().FullGiftDic.begin()->first;
  // Read before the grant, because a fresh save need not start at zero.
  const int coins = Save().Coin, diamonds = Save().Diamond, props = Save().PropSCNum, power = Save().Power;
  Save().PassBeginnerGuide = true;

  Heard saves(Get<SyncUsrDataSignal>());
  RewardQueue queue{{Type::Coin, 30},
                    {Type::Diamond, 7},
                    {Type::ScProp, 2},
                    {Type::Power, 3},
                    RewardCellExtraDataModel(song),
                    {Type::Weapon, weapon},
                    {Type::Decoration, hat},
                    RewardCellExtraDataModel(std::vector<std::string>{"meme_liang_daqiang"}),
                    {Type::BpSeasion, std::to_string(pass.id)},
                    {Type::Gift, std::to_string(gift)},
                    {Type::Others, std::string(OtherRewardStr::NoAd)},
                    {Type::BpExp, 500},
                    {Type::Null, 1}};
  const size_t cells = queue.size();
  Data().GetRewards(queue);
  EXPECT_EQ(queue.size(), cells) << "the popup shows the same queue next";
  EXPECT_GE(saves.Count(), 1);

  // Everything below is read after a restart, so a reward that was granted but not saved fails
  // here.
  Kill();
  Start();
  // The gift brings coins and diamonds of its own, which come on top of the 30 and 7 granted
  // directly.
  const int giftCoins = Get<IGiftModel>().FullGiftDic.Get(gift)->coins;
  const int giftDiamonds = Get<IGiftModel>().FullGiftDic.Get(gift)->diamonds;
  EXPECT_EQ(Save().Coin, coins + 30 + giftCoins);
  EXPECT_EQ(Save().Diamond, diamonds + 7 + giftDiamonds);
  EXPECT_EQ(Save().PropSCNum, props + 2);
  // A lower bound only, unlike the exact sums above.
  EXPECT_GE(Save().Power, power + 3);
  EXPECT_TRUE(Save().IsUnLockLevel(song->level));
  EXPECT_TRUE(Get<IStoreModel>().OwnedWeapon(weapon));
  EXPECT_TRUE(Get<IAssemblyModel>().OwnedDecoration(hat));
  EXPECT_TRUE(Data().CheckOwned(Type::Meme, "meme_liang_daqiang"));
  EXPECT_TRUE(Get<IBpModel>().BattlePassPurchased(pass.id));
  EXPECT_TRUE(Save().UsrGiftPurchasedDict.Get(gift).isPuchased);
  EXPECT_TRUE(Data().IsNoAllAD());
  EXPECT_TRUE(Data().CheckOwned(Type::Others, std::string(OtherRewardStr::NoAd)));
}

TEST_F(DataModelTest, AllOfAKindIsGrantedAndFaultyIdsChangeNothing) {
  Start();
  Data().GetReward(Type::Others, std::string(OtherRewardStr::All_Weapon), false, true);
  Data().GetReward(Type::Others, std::string(OtherRewardStr::All_Song), false, true);
  EXPECT_THAT(Get<IStoreModel>().GetNotOwnedWeaponList(), testing::IsEmpty());
  // No locked song is left after `All_Song`.
  EXPECT_FALSE(LockedSong());

  const int coins = Save().Coin;
  // None of the three can be granted: two ids aren't numbers, and no pass is numbered -3.
  Data().GetReward(Type::Coin, "thirty", false, true);
  Data().GetReward(Type::Gift, "nine", false, true);
  Data().GetReward(Type::BpSeasion, "-3", false, true);
  EXPECT_EQ(Save().Coin, coins);
  // A copy of the configuration, in which the first pass loses both store ids before the model is
  // set up from it again.
  BattlePassConfig unsold = Get<IBpModel>().battlePassConfig;
  BattlePass& pass = unsold.bps.at(0);
  pass.gpStoreId.clear();
  pass.appleStoreId.clear();
  Get<IBpModel>().Init(unsold);
  // Read after `Init`, so the comparison covers the grant alone.
  const int level = Get<IBpModel>().SeasonData(pass.id)->level;
  Data().GetReward(Type::BpSeasion, std::to_string(pass.id), false, true);
  EXPECT_EQ(Get<IBpModel>().SeasonData(pass.id)->level, level) << "a pass that sells nowhere is no reward";
  EXPECT_FALSE(Get<IBpModel>().BattlePassPurchased(pass.id));
  // The amount comes as text in the id. The restart right after it shows that it was saved.
  Data().GetReward(Type::Coin, "30", false, true);
  Kill();
  Start();
  EXPECT_EQ(Save().Coin, coins + 30) << "a count given as an id always saves";
  EXPECT_THAT(Get<IStoreModel>().GetNotOwnedWeaponList(), testing::IsEmpty());
}

TEST_F(DataModelTest, RedeemedRewardsSkipWhatIsOwnedAndNamesThatAreUnknown) {
  Start();
  // An owned and a lacking weapon share one entry, and only the lacking one may come through.
  const std::string owned = Save().CurrentWeapon;
  const std::string lacking = Get<IStoreModel>().GetNotOwnedWeaponList().at(0)->id;
  const std::vector<Redeem> entries{{.rewardType = Type::Weapon, .giftId = owned + "," + lacking},
                                    {.rewardType = Type::Level, .giftId = "987654"},
                                    {.rewardType = Type::Coin, .giftId = "lots"},
                                    {.rewardType = Type::Meme, .giftId = "a,b"},
                                    {.rewardType = Type::BpExp, .giftId = "5"}};
  const RewardQueue queue = ToRewardDataQueue(entries);
  // Five entries leave three cells: the lacking weapon, the coins and the memes. The unknown song
  // and the `BpExp` entry are dropped, while "lots" stays as a cell of 0 coins, and "a,b" becomes
  // one cell with two memes. It is an ASSERT because the lines below index the queue.
  ASSERT_EQ(queue.size(), 3);
  EXPECT_EQ(queue[0].objName, lacking);
  EXPECT_EQ(queue[1].type, Type::Coin);
  EXPECT_EQ(queue[1].nums, 0);
  EXPECT_THAT(queue[2].memeList, ElementsAre("a", "b"));
}

// With a screen for the reward popup.
class RedeemTest : public PopupTest {
 protected:
  RedeemTest() {
    Boot();
    RunUntil([] { return !Get<IStoryModel>().StoryDataList.empty(); });
    // Opens the stage before `canvas` is handed over as the place for popups.
    OpenStage();
    Get<IRunModel>().SetCurScene(GameScene::Menu);
    Get<IRunModel>().PopCanvas = canvas;
  }
  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
};

TEST_F(RedeemTest, APushedRewardIsMarkedBeforeItIsPaidAndPaysOnce) {
  IRedeemModel& redeem = Get<IRedeemModel>();
  // A copy, as the model's own list is empty once the reward is paid.
  const std::vector<Redeem> open = redeem.GetCanReciveList();
  ASSERT_FALSE(open.empty());
  const int coins = Save().Coin;
  bool markedWhenSaved = true;
  Owner listener;
  // Checks at every save, not just the last: a single one without the mark turns the flag false
  // for good. A save holding the coins but not the mark would let the code pay again after a
  // restart.
  listener.Listen(Get<SyncUsrDataSignal>(), [&] { markedWhenSaved &= Save().RedeemDataDic.contains(open[0].code); });
  redeem.ShowPopAndGetReward(open);
  EXPECT_TRUE(markedWhenSaved);
  EXPECT_GT(Save().Coin, coins);
  EXPECT_THAT(redeem.GetCanReciveList(), testing::IsEmpty());
  // The state is asked with the entry from the copy, which the model still recognises after
  // paying.
  EXPECT_EQ(redeem.GetRedeemState(&open[0]), IRedeemModel::State::HasReward);
}

TEST_F(DataModelTest, ABadgePaysOnceADayHoweverOftenItIsPressed) {
  BootRoot();
  IRedDotModel& dots = Get<IRedDotModel>();
  dots.Inject();
  // The badge is requested before the two presses, of which only the first may pay.
  dots.Request(RedDotConfig::StoreDailyCoin);
  const int coins = Save().Coin;
  dots.Recv(RedDotConfig::StoreDailyCoin);
  dots.Recv(RedDotConfig::StoreDailyCoin);
  // Exactly one `RCoin` more, so a second payment would show as double.
  EXPECT_EQ(Save().Coin, coins + dots.RedDots.at(RedDotConfig::StoreDailyCoin).RCoin);
}

TEST_F(DataModelTest, ADatedOfferIsOpenOnlyStrictlyBetweenItsBounds) {
  BootRoot();
  const int64_t now = TimeTool::CurTotleSecond();
  // Both bounds lie outside the offer: at `now` itself, a window that starts or ends there is
  // timed out. `TimeTool::InTime` differs, as it counts its bounds in. A window without two bounds
  // is timed out too.
  const struct {
    std::vector<int64_t> window;
    bool timedOut;
  } cases[] = {{{now, now + 10}, true},     {{now - 10, now}, true}, {{now - 1, now + 1}, false},
               {{now - 10, now - 1}, true}, {{now - 1}, true},       {{}, true}};
  for (const auto& [window, timedOut] : cases) {
    GiftEntry offer;
    offer.rangeTime = window;
    EXPECT_EQ(IsGiftTimeOut(offer), timedOut) << testing::PrintToString(window);
  }
}

}  // namespace
}  // namespace marvolune
