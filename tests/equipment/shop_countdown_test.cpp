#include "equipment/shop/shop_countdown.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace marvolune {
namespace {

class ShopCountdownTest : public GameTest {
 protected:
  struct Seen {
    std::vector<int64_t> ticks;
    int done = 0;
  };
  void Start(int64_t seconds, Seen& seen) {
    counter.StartRoutine(ShopCountdown(
        seconds, {.tick = [&seen](int64_t left) { seen.ticks.push_back(left); }, .done = [&seen] { ++seen.done; }}));
  }
  Owner counter;
};

TEST_F(ShopCountdownTest, CountsTheClocksSecondsAndEndsOnce) {
  BootRoot();
  Seen steady;
  Start(4, steady);
  RunFor(3.2);
  EXPECT_EQ(steady.ticks, (std::vector<int64_t>{3, 2, 1}));
  EXPECT_EQ(steady.done, 0);
  RunFor(2);
  EXPECT_EQ(steady.done, 1) << "4.5 s after it began";

  // A frame moves game time on by a third of a second at most, and the clock by all that passed.
  Seen slept;
  Start(3 * 3600, slept);
  Frames(1, 2 * 3600);
  RunFor(1);
  EXPECT_EQ(slept.ticks, (std::vector<int64_t>{3 * 3600 - 1, 3600 - 1})) << "two hours less at the next step";

  Seen past;
  Start(600, past);
  Frames(1, 3600);
  RunFor(3);
  EXPECT_EQ(past.ticks, (std::vector<int64_t>{599})) << "nothing counted past its end";
  EXPECT_EQ(past.done, 1);
  RunFor(5);
  EXPECT_EQ(past.done, 1);
}

}  // namespace
}  // namespace marvolune
