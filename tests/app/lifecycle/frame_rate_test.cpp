#include "app/lifecycle/frame_rate.h"

#include <gtest/gtest.h>

namespace marvolune {
namespace {

// Frames of `seconds` each, for `count` frames, from `start`; gives the clock after them.
double Feed(FrameRate& rate, double start, double seconds, int count) {
  double now = start;
  for (int i = 0; i < count; ++i) rate.Tick(now += seconds);
  return now;
}

TEST(FrameRateTest, CountsTheFramesOfEachHalfSecond) {
  FrameRate rate;
  double now = Feed(rate, 10, 1.0 / 60, 29);
  EXPECT_EQ(rate.PerSecond(), 0) << "not yet half a second";
  now = Feed(rate, now, 1.0 / 60, 2);
  EXPECT_EQ(rate.PerSecond(), 60);
  now = Feed(rate, now, 1.0 / 30, 16);
  EXPECT_EQ(rate.PerSecond(), 30) << "a slower half second shows at once";
  // A stall of two seconds reads as the one frame it was.
  Feed(rate, now, 2, 1);
  EXPECT_EQ(rate.PerSecond(), 1);
}

}  // namespace
}  // namespace marvolune
