#include "battlepass/pass_rules.h"

#include <gtest/gtest.h>

namespace marvolune {
namespace {

// The boost never pushes past the last level, so its offer says how many it still adds.
TEST(PassRules, TheBoostAddsAtMostWhatThePassHasLeft) {
  struct Case {
    int levels, level, tiers;
  };
  for (const Case& c : {Case{25, 0, 20}, Case{60, 0, 20}, Case{25, 4, 20}, Case{25, 5, 19}, Case{25, 20, 4},
                        Case{25, 24, 0}, Case{25, 30, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(BoostTiers(c.levels, c.level, 20), c.tiers) << "level " << c.level << " of " << c.levels;
  }
}

}  // namespace
}  // namespace marvolune
