/*
 * Checks the store's arithmetic without opening the store: which pack cells a grid lists, how high
 * the grid is, what each rewarded ad pays, and how the scroll view steps to a section. The grid
 * tests build plain pack lists and pass them through CellsAfter, which stands in for the shop's
 * price and purchase lookups, and Shown cuts the result down to ids and first-purchase flags. The
 * ad tests share one config and one save, so the order of calls within a test matters: each
 * counted ad changes what the next one pays.
 */
#include <gmock/gmock.h>

#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "store/shop/section_jump.h"
#include "store/shop/store_free_rewards.h"
#include "store/shop/store_grids.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Android is the default because the grid tests expect Android packs to be listed; a pack for
// another platform has to say so.
PackProduct Pack(std::string id, PackType type, int num, int bonus = 0, Platform platform = Platform::Android) {
  return {.id = std::move(id), .num = num, .rewardNum = bonus, .platform = platform, .type = type};
}

// Each first-purchase pack has a normal partner with the same amount, except C5_iOS, which tests
// the platform filter and appears in no expected list.
const std::vector<PackProduct> kCoins = {
    Pack("C1_FIRST", PackType::FirstPurchase, 2000, 2000),
    Pack("C1", PackType::Normal, 2000),
    Pack("C2_FIRST", PackType::FirstPurchase, 5000, 5000),
    Pack("C2", PackType::Normal, 5000),
    Pack("C3_FIRST", PackType::FirstPurchase, 10000, 10000),
    Pack("C3", PackType::Normal, 10000),
    Pack("C4", PackType::Normal, 25000),  // no first-purchase partner: never shown
    Pack("C5_iOS", PackType::FirstPurchase, 1, 1, Platform::iOS),
};

std::vector<std::pair<std::string, bool>> Shown(const std::vector<StoreGridItem>& cells) {
  std::vector<std::pair<std::string, bool>> shown;
  for (const StoreGridItem& cell : cells) shown.emplace_back(cell.ItemID, cell.IsFirstPurchase);
  return shown;
}

// The price is "$" plus the key asked for, so a cell's price shows which product it was looked up
// by. A key missing from the map counts as bought zero times.
std::vector<StoreGridItem> CellsAfter(const std::vector<PackProduct>& packs, PackKind kind,
                                      std::map<std::string, int> bought, bool review = false) {
  return StoreGrids::Cells(
      StoreGrids::KeysOf(packs, kind), packs, kind, review, [](const std::string& key) { return "$" + key; },
      [&](const std::string& key) { return bought.contains(key) ? bought.at(key) : 0; });
}

TEST(StoreGridsTest, AFirstPurchasePackStandsInForItsPartnerUntilBought) {
  const std::vector<StoreGridItem> fresh = CellsAfter(kCoins, PackKind::Coin, {});
  EXPECT_THAT(Shown(fresh), ElementsAre(Pair("C1_FIRST", true), Pair("C2_FIRST", true), Pair("C3_FIRST", true)));
  EXPECT_EQ(fresh[0].Price, "$C1_FIRST");
  EXPECT_EQ(fresh[1].RewardNum, 5000);
  EXPECT_TRUE(StoreGrids::ShowsFirstBanner(fresh, PackKind::Coin));

  // One purchase swaps that pack alone: C2 takes the place of C2_FIRST in the same position, with
  // its own price, and the banner stays while another first offer is left.
  const std::vector<StoreGridItem> one = CellsAfter(kCoins, PackKind::Coin, {{"C2_FIRST", 1}});
  EXPECT_THAT(Shown(one), ElementsAre(Pair("C1_FIRST", true), Pair("C2", false), Pair("C3_FIRST", true)));
  EXPECT_EQ(one[1].Price, "$C2");
  EXPECT_TRUE(StoreGrids::ShowsFirstBanner(one, PackKind::Coin));

  // Any count above zero means bought, so the 2 for C2_FIRST acts like the 1s beside it. With no
  // first offer left, the banner goes.
  const std::vector<StoreGridItem> all =
      CellsAfter(kCoins, PackKind::Coin, {{"C1_FIRST", 1}, {"C2_FIRST", 2}, {"C3_FIRST", 1}});
  EXPECT_THAT(Shown(all), ElementsAre(Pair("C1", false), Pair("C2", false), Pair("C3", false)));
  EXPECT_FALSE(StoreGrids::ShowsFirstBanner(all, PackKind::Coin));
}

// The height is the rows, the gaps between them and a foot of 35. Seven cells in three columns
// need three rows: 3 * 180 + 2 * 10 + 35 = 595. With no cells there are no gaps to count, and the
// foot alone remains.
TEST(StoreGridsTest, AGridIsAsHighAsItsRowsAndItsFoot) {
  struct Case {
    int cells, columns;
    float cellHeight, spacing, height;
  };
  const Case cases[] = {{6, 3, 180, 10, 405}, {7, 3, 180, 10, 595}, {5, 3, 200, 20, 455},
                        {3, 3, 180, 10, 215}, {1, 3, 180, 10, 215}, {0, 3, 180, 10, 35}};
  for (const Case& grid : cases) {
    EXPECT_FLOAT_EQ(StoreGrids::GridHeight(grid.cells, grid.columns, grid.cellHeight, grid.spacing), grid.height)
        << grid.cells << " cells";
  }
}

// Review mode doesn't pair packs, so both halves of a pair are listed, and so is C4, which needs
// no partner here. The platform filter still holds.
TEST(StoreGridsTest, ReviewModeListsTheNormalPacksThenTheFirstOnes) {
  EXPECT_THAT(Shown(CellsAfter(kCoins, PackKind::Coin, {}, true)),
              ElementsAre(Pair("C1", false), Pair("C2", false), Pair("C3", false), Pair("C4", false),
                          Pair("C1_FIRST", true), Pair("C2_FIRST", true), Pair("C3_FIRST", true)));
}

// A diamond pack keeps its cell after purchase and just loses its flag, as no other product
// replaces it. D3 shows that Platform::All passes the filter.
TEST(StoreGridsTest, EachDiamondPackIsItsOwnFirstPurchase) {
  const std::vector<PackProduct> diamonds = {Pack("D1", PackType::Normal, 50), Pack("D2", PackType::Normal, 300),
                                             Pack("D3", PackType::Normal, 700, 0, Platform::All)};
  const std::vector<StoreGridItem> cells = CellsAfter(diamonds, PackKind::Diamond, {{"D2", 1}});
  EXPECT_THAT(Shown(cells), ElementsAre(Pair("D1", true), Pair("D2", false), Pair("D3", true)));
  // Diamonds get no banner even though D1 and D3 are still flagged as first purchases.
  EXPECT_FALSE(StoreGrids::ShowsFirstBanner(cells, PackKind::Diamond));
  EXPECT_THAT(Shown(CellsAfter(diamonds, PackKind::Diamond, {}, true)),
              ElementsAre(Pair("D1", false), Pair("D2", false), Pair("D3", false)));
}

// An engine, for the language that writes the amounts.
class FreeRewardsTest : public EngineTest {
 protected:
  // These amounts are set after rewards has been built, which works because rewards reads config
  // when it is asked, not when it is constructed.
  FreeRewardsTest() {
    config.DailyAdd300CoinCount = 3;
    config.FirstAdRewardCoin = 500;
    config.RewardCoinCountOnce = 300;
    config.DailyAdsDiamondLimit = 2;
    config.DailyAdsDiamondAmountFirst = 40;
    config.DailyAdsDiamondAmount = 20;
  }
  ConfigModel config;
  UsrDataModel save;
  StoreFreeRewards rewards{config, save};
};

// The cell promises 999 before the first ad, whatever the first ad pays; past the allowance an ad still pays.
TEST_F(FreeRewardsTest, CoinAdsPayTheFirstAmountOnceAndThenTheUsualOne) {
  EXPECT_EQ(rewards.CoinAdText(), "+999");
  EXPECT_EQ(rewards.CountCoinAd(), 500);
  EXPECT_EQ(rewards.CoinAdText(), "+300");
  EXPECT_EQ(rewards.CountCoinAd(), 300);
  EXPECT_EQ(rewards.CountCoinAd(), 300);
  EXPECT_EQ(rewards.CoinAdsLeft(), 0);
  EXPECT_EQ(rewards.CountCoinAd(), 300);
  // Four ads were counted against an allowance of three: this counter stops at the allowance,
  // while the other goes on counting.
  EXPECT_EQ(save.DailyAdd300CoinTimes, 3);
  EXPECT_EQ(save.CoinRewardCountDaily, 4);
}

TEST_F(FreeRewardsTest, DiamondAdsPayMoreForTheDaysFirst) {
  EXPECT_EQ(rewards.DiamondAdText(), "+40");
  EXPECT_EQ(rewards.CountDiamondAd(), 40);
  EXPECT_EQ(rewards.DiamondAdText(), "+20");
  EXPECT_EQ(rewards.CountDiamondAd(), 20);
  EXPECT_EQ(rewards.DiamondAdsLeft(), 0);
  EXPECT_EQ(rewards.CountDiamondAd(), 20);
  // The third ad paid the usual 20 but left the counter at its limit of 2.
  EXPECT_EQ(save.DailyStoreAdsDiamondTimes, 2);
}

// Steps of 100 until the title reaches the viewport's top, from below or from above, the last one as short as it takes;
// none for a title at the top, nor past either end of the scroll range.
TEST(SectionJumpTest, StepsToTheTitleAndStopsAtTheEndsOfTheRange) {
  struct Case {
    float position, below, range;
    std::optional<float> next;
  };
  // The next position is the current one plus the distance, cut to 100 either way and then held
  // within the range: from 950 with 400 to go, 1050 becomes 1000, and from 50 with -400 to go, -50
  // becomes 0. No value means the jump has ended.
  const std::vector<Case> cases = {
      {0, 430, 2000, 100},   {300, 30, 2000, 330},          {300, 0, 2000, std::nullopt},    {600, -250, 2000, 500},
      {600, -30, 2000, 570}, {950, 400, 1000, 1000},        {1000, 400, 1000, std::nullopt}, {0, 400, 0, std::nullopt},
      {50, -400, 2000, 0},   {0, -400, 2000, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SectionJump::Step(c.position, c.below, c.range), c.next)
        << c.position << " " << c.below << " " << c.range;
  }
  EXPECT_STREQ(SectionJump::TitleOf(OpenStoreFor::diamond), "DiamondsPrefab");
  EXPECT_EQ(SectionJump::TitleOf(OpenStoreFor::none), nullptr);
}

}  // namespace
}  // namespace marvolune
