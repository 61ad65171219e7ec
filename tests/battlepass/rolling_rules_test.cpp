#include "battlepass/slotmachine/rolling_rules.h"

#include <gmock/gmock.h>

#include <map>

namespace marvolune {
namespace {

using testing::ElementsAre;

TEST(RollingOrder, AnOwnedFirstHatSwapsWithTheFirstUnownedOne) {
  EXPECT_THAT(RollingOrder({true, true, false, false}), ElementsAre(2, 1, 0, 3));
  EXPECT_THAT(RollingOrder({false, true, false}), ElementsAre(0, 1, 2));
  EXPECT_THAT(RollingOrder({true, true}), ElementsAre(0, 1));  // all owned: as they are
  EXPECT_THAT(RollingOrder({}), testing::IsEmpty());
}

TEST(RollingDraw, EveryUnownedHatHasTheSameChanceAndNoOwnedOneAny) {
  const std::vector<bool> owned{true, false, true, false, false};
  ASSERT_EQ(UnownedCount(owned), 3);
  std::map<int, int> wins;
  for (int r = 0; r < UnownedCount(owned); ++r) ++wins[RollingDraw(owned, r)];
  EXPECT_EQ(wins, (std::map<int, int>{{1, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(RollingDraw({true, true}, 0), -1);
}

TEST(RollingReel, RunsRoundAndStopsWithTheSettledCellInTheWindow) {
  for (const int cells : {2, 3, 5}) {
    RollingReel reel(cells);
    EXPECT_EQ(reel.Y(1), 660);
    for (int step = 0; step < 101; ++step) {
      reel.RunStep();
      for (int cell = 0; cell < cells; ++cell) ASSERT_GE(reel.Y(cell), -560 - 300) << cell;  // each comes back round
    }
    const int target = reel.Settle();
    int steps = 0;
    while (!reel.SlowStep()) ASSERT_LT(++steps, 2000);
    EXPECT_EQ(reel.Y(target), 0) << cells;
    // The others stand above it, a pitch apart, but for the one just below the window.
    for (size_t k = 1; k + 1 < reel.Order().size(); ++k) EXPECT_EQ(reel.Y(reel.Order()[k]), k * 660.0f);
  }
}

TEST(RollingReel, ALoneCellComesBackOntoItself) {
  RollingReel reel(1);
  reel.RunStep();
  reel.RunStep();
  reel.RunStep();  // -900, below the window's end: back a pitch above itself
  EXPECT_FLOAT_EQ(reel.Y(0), -900 + 660);
  EXPECT_EQ(reel.Settle(), 0);
  while (!reel.SlowStep()) {
  }
  EXPECT_LT(reel.Y(0), 5);
}

}  // namespace
}  // namespace marvolune
