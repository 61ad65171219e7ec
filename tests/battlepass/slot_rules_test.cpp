#include "battlepass/slotmachine/slot_rules.h"

#include <gmock/gmock.h>

#include <map>

namespace marvolune {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Type = PassRewardType;

TEST(SlotCoinPrice, RisesBy200ThenBy400AndStopsAtTheCap) {
  const struct {
    int spins, cap, price;
  } cases[] = {{0, 0, 200},   {1, 0, 400},    {4, 0, 1000},    {5, 0, 1400},    {6, 0, 1800},
               {7, 0, 2200},  {0, 1000, 200}, {4, 1000, 1000}, {5, 1000, 1000}, {9, 1000, 1000},
               {1, 800, 400}, {3, 800, 800},  {9, 800, 800}};
  for (const auto& c : cases) EXPECT_EQ(SlotCoinPrice(c.spins, c.cap), c.price) << c.spins << " spins, cap " << c.cap;
}

TEST(SlotPropPile, GrowsAt10And40And100) {
  const std::pair<int, int> cases[] = {{1, 0}, {9, 0}, {10, 1}, {39, 1}, {40, 2}, {99, 2}, {100, 3}, {5000, 3}};
  for (const auto& [amount, pile] : cases) EXPECT_EQ(SlotPropPile(amount), pile) << amount;
}

TEST(SlotDraw, EachRTakesTheCellWhoseWeightCoversIt) {
  const std::vector<SlotCell> cells{{5}, {0}, {5}};
  ASSERT_EQ(EligibleWeight(cells), 10);
  std::map<int, int> wins;
  for (int r = 0; r < 10; ++r) ++wins[DrawCell(cells, r)];
  // The weights are the odds: 5 to 5, and the empty cell never, not even as the first.
  EXPECT_EQ(wins, (std::map<int, int>{{0, 5}, {2, 5}}));
  for (int r = 0; r < 5; ++r) EXPECT_EQ(DrawCell(cells, r), 0) << r;
  for (int r = 5; r < 10; ++r) EXPECT_EQ(DrawCell(cells, r), 2) << r;
}

TEST(SlotDraw, SkipsWhatCantBeWonAndGivesTheLastCellItsShare) {
  const std::vector<SlotCell> zeroFirst{{0}, {3}, {1}};
  EXPECT_EQ(DrawCell(zeroFirst, 0), 1);  // a parked gift at the front doesn't take r = 0
  EXPECT_EQ(DrawCell(zeroFirst, 3), 2);  // a last cell of weight 1 does win
  const std::vector<SlotCell> someOwned{{4, false}, {2}, {6, false}, {1}};
  EXPECT_EQ(EligibleWeight(someOwned), 3);
  EXPECT_EQ(DrawCell(someOwned, 0), 1);
  EXPECT_EQ(DrawCell(someOwned, 2), 3);
  EXPECT_EQ(DrawCell(someOwned, 3), -1);  // outside the range
  const std::vector<SlotCell> nothing{{4, false}, {0}};
  EXPECT_EQ(EligibleWeight(nothing), 0);
  EXPECT_EQ(DrawCell(nothing, 0), -1);
}

TEST(SlotDraw, OnlyCellsThatShowTheirGiftCanBeWon) {
  const std::vector<SlotCell> ring{{4}, {2, false}, {3}, {5}};
  const struct {
    const char* what;
    std::vector<bool> shown;
    int weight;
    int lastWinner;  // the cell that the highest r lands on
  } cases[] = {
      {"every cell shows", {true, true, true, true}, 12, 3},
      {"more gifts than cells", {true, true}, 4, 0},
      {"a cell left empty for want of a picture", {true, true, true, false}, 7, 2},
      {"an owned gift stays out when shown", {false, true, false, false}, 0, -1},
      {"no cells", {}, 0, -1},
  };
  for (const auto& c : cases) {
    const std::vector<SlotCell> cells = OnlyShown(ring, c.shown);
    EXPECT_EQ(EligibleWeight(cells), c.weight) << c.what;
    EXPECT_EQ(DrawCell(cells, std::max(c.weight - 1, 0)), c.lastWinner) << c.what;
  }
}

// A ring of a song, a one-time sting prop, coins and a weapon, with a candidate sting prop and a candidate coin gift.
class SlotRingTest : public testing::Test {
 protected:
  SlotRingTest() {
    ring = {{Type::Level, "26", 3, true, 0},
            {Type::ScProp, "5", 4, true, 1},
            {Type::Coin, "100", 10, false, 2},
            {Type::Weapon, "Jackpot", 2, true, 3}};
    candidates = {{Type::ScProp, "10", 2, true, 4}, {Type::Coin, "2000", 1, true, 5}, {Type::ScProp, "20", 2, true, 6}};
    record.drawPool = {0, 0, 0, 1, 1, 1, 1, 2, 3, 3};
  }

  SlotRing::Owned OwnsOnly(std::vector<std::string> values) {
    return [values](const RewardGift& gift) { return std::ranges::find(values, gift.value) != values.end(); };
  }

  std::vector<RewardGift> ring, candidates;
  DrawThing record;
  SlotRing keeper{ring, candidates, record};
};

TEST_F(SlotRingTest, GotListFollowsWhatThePlayerOwns) {
  record.gotGiftList = {1, 3};  // a won prop, and a weapon since sold back
  keeper.SyncOwned(OwnsOnly({"26"}));
  EXPECT_THAT(record.gotGiftList, ElementsAre(1, 0));  // consumable props are left alone
  EXPECT_THAT(keeper.Cells(OwnsOnly({"26"})), testing::Truly([](const std::vector<SlotCell>& cells) {
                return !cells[0].eligible && !cells[1].eligible && cells[2].eligible && cells[3].eligible;
              }));
}

TEST_F(SlotRingTest, AWonConsumableGivesItsCellToTheFirstFreeCandidateOfItsKind) {
  keeper.AfterWin(1);
  EXPECT_EQ(ring[1].giftId, 4);
  EXPECT_FALSE(keeper.Masked(1));
  EXPECT_THAT(record.gotGiftList, ElementsAre(1));
  EXPECT_THAT(record.drawPool, ElementsAre(0, 0, 0, 2, 3, 3, 4, 4));  // every copy of the won prop goes
  // The candidate won in turn makes way for the next one; after that the cell keeps its gift, masked.
  keeper.AfterWin(1);
  EXPECT_EQ(ring[1].giftId, 6);
  keeper.AfterWin(1);
  EXPECT_EQ(ring[1].giftId, 6);
  EXPECT_TRUE(keeper.Masked(1));
  EXPECT_FALSE(keeper.Cells(OwnsOnly({}))[1].eligible);  // a won prop isn't drawn again
  EXPECT_THAT(record.drawPool, ElementsAre(0, 0, 0, 2, 3, 3));
}

TEST_F(SlotRingTest, APlainGiftWonLosesOneCopyAndStays) {
  keeper.AfterWin(2);
  EXPECT_EQ(ring[2].giftId, 2);
  EXPECT_THAT(record.drawPool, ElementsAre(0, 0, 0, 1, 1, 1, 1, 3, 3));
  EXPECT_THAT(record.gotGiftList, IsEmpty());
}

TEST_F(SlotRingTest, ACellWithNoCandidateOfItsKindIsMaskedAndSoIsAReopenedOne) {
  keeper.AfterWin(0);  // no song among the candidates
  EXPECT_EQ(ring[0].giftId, 0);
  EXPECT_TRUE(keeper.Masked(0));
  // Opened again later with a prop already won: the cell gets its candidate before it shows.
  record.gotGiftList.push_back(1);
  keeper.ReplaceGot();
  EXPECT_EQ(ring[1].giftId, 4);
  keeper.ReplaceGot();  // a candidate on the ring isn't placed twice
  EXPECT_EQ(std::ranges::count(record.drawPool, 4), 2);
}

TEST(SlotSpin, EndsOnTheStopHavingPassedItAndSlowsOnlyFarFromIt) {
  for (const int cells : {12, 16}) {
    for (int from = 0; from < cells; from += 3) {
      for (int stop = 0; stop < cells; ++stop) {
        const std::vector<SpinStep> steps = PlanSpin(from, stop, cells);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front().cell, from);
        EXPECT_EQ(steps.back().cell, stop);
        EXPECT_EQ(steps.back().seconds, 0);
        for (size_t i = 1; i < steps.size(); ++i) {
          ASSERT_EQ(steps[i].cell, (steps[i - 1].cell + 1) % cells);  // one cell a step, round the ring
          ASSERT_GE(steps[i].seconds + (i + 1 == steps.size() ? 1 : 0), steps[i - 1].seconds);  // never faster
        }
        float seconds = 0;
        for (const SpinStep& step : steps) seconds += step.seconds;
        EXPECT_GE(seconds, 2.0f);  // it slows for two seconds at least
      }
    }
  }
  // From 0 to 3 on 16 cells, the slowing starts at cell 9, the first more than five cells from 3.
  const std::vector<SpinStep> steps = PlanSpin(0, 3, 16);
  EXPECT_GT(std::ranges::count_if(steps, [](const SpinStep& s) { return s.cell == 3; }), 1);
  EXPECT_FLOAT_EQ(steps[0].seconds, 0.1f);
  const auto firstTick = std::ranges::find_if(steps, [](const SpinStep& s) { return s.slow; });
  ASSERT_NE(firstTick, steps.end());
  EXPECT_GE(firstTick - steps.begin(), 9);
  EXPECT_NEAR(steps[steps.size() - 2].seconds, 0.7f, 0.05f);
}

TEST(SlotSpin, ASmallRingSlowsAfterALapAndStillStops) {
  for (const int cells : {1, 4, 8}) {
    for (int stop = 0; stop < cells; ++stop) {
      const std::vector<SpinStep> steps = PlanSpin(0, stop, cells);
      ASSERT_FALSE(steps.empty()) << cells;
      EXPECT_EQ(steps.back().cell, stop);
      EXPECT_LT(steps.size(), 100u);
    }
  }
  EXPECT_THAT(PlanSpin(0, 5, 4), IsEmpty());  // a stop off the ring
}

TEST(BulbLooks, AlternateAndChase) {
  EXPECT_THAT(AlternateLooks(5, 5, true), ElementsAre(0, 4, 0, 4, 0));
  EXPECT_THAT(AlternateLooks(4, 5, false), ElementsAre(4, 0, 4, 0));
  // The head brightest, the tail fading behind it round the end of the ring, the rest unlit.
  EXPECT_THAT(ChaseLooks(8, 4, 1), ElementsAre(1, 0, 4 - 1, 3, 3, 3, 3, 2));
  EXPECT_THAT(ChaseLooks(8, 4, 10), ElementsAre(2, 1, 0, 3, 3, 3, 3, 3));
  EXPECT_THAT(ChaseLooks(2, 5, 0), ElementsAre(0, 1));
}

TEST(BulbLooks, AllLightHoldsTheAllLitLookThenFlashesSixSteps) {
  const std::vector<LookStep> steps = PlanAllLight(3, 5, 1, 1.6f, 0.3f);
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_THAT(steps[0].looks, ElementsAre(kAllLitLook, kAllLitLook, kAllLitLook));
  EXPECT_FLOAT_EQ(steps[0].seconds, 1);
  for (size_t i = 1; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(steps[i].looks, Each(i % 2 == 1 ? 0 : 4));
    EXPECT_FLOAT_EQ(steps[i].seconds, 0.3f);
  }
  // The developers' switch sets the flash to nothing: the ring is lit, then rests.
  EXPECT_THAT(PlanAllLight(2, 5, 1, 0, 0.3f), SizeIs(1));
  EXPECT_THAT(PlanFlash(2, 5, 1.6f, 0), IsEmpty());  // no step time, no endless flash
}

}  // namespace
}  // namespace marvolune
