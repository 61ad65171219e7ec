/*
 * Pins down the runner's scoring and steering arithmetic by calling free functions with literal
 * inputs, with no level or engine set up.
 */
#include <gtest/gtest.h>

#include "level/player/level_finish.h"
#include "level/player/runner_contacts.h"
#include "level/player/runner_motion.h"
#include "level/player/watcher_count.h"

namespace marvolune {
namespace {

TEST(RunnerRulesTest, SteeringFollowsTheScreenAndTheSensitivity) {
  struct Case {
    float width, sensitivity, zoom;
  };
  // A sensitivity of 0 still gives a zoom of 0.1, so the lowest setting still steers.
  for (const Case& c : {Case{750, 0.5f, 1}, Case{1500, 0.5f, 2}, Case{375, 1, 1}, Case{750, 0, 0.1f}}) {
    EXPECT_FLOAT_EQ(SteerZoom(c.width, c.sensitivity), c.zoom) << c.width << " pixels at " << c.sensitivity;
  }
}

TEST(RunnerRulesTest, HitRateIsZeroBeforeAnythingPassed) {
  EXPECT_FLOAT_EQ(HitRate(0, 0, 0), 0);
  EXPECT_FLOAT_EQ(HitRate(3, 1, 8), 0.5f);
  EXPECT_FLOAT_EQ(HitRate(10, 0, 10), 1);
}

TEST(RunnerRulesTest, ViewersComeWithCutsAndGoWithMisses) {
  struct Gain {
    int base, combo, cubes, gained;
  };
  // Combos of 50 and 500 in 100 cubes both turn 5 into 7: the bonus is capped and fractions drop.
  // Without cubes the base stands.
  for (const Gain& g : {Gain{5, 0, 100, 5}, Gain{7, 0, 100, 7}, Gain{5, 50, 100, 7}, Gain{5, 500, 100, 7},
                        Gain{2, 80, 100, 3}, Gain{7, 90, 100, 10}, Gain{5, 3, 0, 5}}) {
    EXPECT_EQ(WatcherGain(g.base, g.combo, g.cubes), g.gained) << g.base << " with " << g.combo << " of " << g.cubes;
  }
  EXPECT_EQ(WatcherLoss(19), 0);
  EXPECT_EQ(WatcherLoss(100), 5);
}

TEST(RunnerRulesTest, ReportsRoundSecondsToTheEvenHundredth) {
  EXPECT_FLOAT_EQ(RoundToHundredths(1.234f), 1.23f);
  EXPECT_FLOAT_EQ(RoundToHundredths(2.0f / 3), 0.67f);
  // 0.125 is exact in binary, so this is a true tie, and it goes to the even 0.12.
  EXPECT_FLOAT_EQ(RoundToHundredths(0.125f), 0.12f);
}

}  // namespace
}  // namespace marvolune
