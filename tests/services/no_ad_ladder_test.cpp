/*
 * Checks the rule that picks the step of the no-ads offer, and the tables of keys, bundles and
 * discounts around it. NoAdLadder::Next works from the Facts it is given, so no game is needed; to
 * run the rule again, the caller carries the new index and the launch flag over into the next
 * Facts.
 */
#include "services/purchases/no_ad_ladder.h"

#include <gtest/gtest.h>

#include "services/purchases/product_config.h"

namespace marvolune {
namespace {

using NoAdLadder::Facts;

// A launch steps when its number is a multiple of sessionCount and this launch hasn't stepped yet;
// an opening steps when openCount is a multiple of activeCount, whatever the flag says. Launch 3
// of every 3 takes index 0 to 1, and index 3 is the last.
TEST(NoAdLadderTest, StepsByLaunchOnceAndByOpeningEachTimeUpToTheLast) {
  const struct {
    const char* why;
    Facts facts;
    int index;
    // The flag as it stands after the call, so it is also true where the facts already had it set.
    bool stepped;
  } cases[] = {
      {"third launch of every third", {.index = 0, .launchCount = 3, .sessionCount = 3}, 1, true},
      {"the launch rule has stepped already",
       {.index = 1, .launchCount = 3, .sessionCount = 3, .steppedThisLaunch = true},
       1,
       true},
      {"a launch that isn't a multiple", {.index = 0, .launchCount = 4, .sessionCount = 3}, 0, false},
      {"no launch count configured: only launch 0 would step",
       {.index = 0, .launchCount = 5, .sessionCount = 0},
       0,
       false},
      {"second opening of every second, after the launch rule stepped",
       {.index = 1, .launchCount = 4, .sessionCount = 3, .openCount = 2, .activeCount = 2, .steppedThisLaunch = true},
       2,
       true},
      {"no opening yet", {.index = 0, .launchCount = 4, .sessionCount = 3, .openCount = 0, .activeCount = 2}, 0, false},
      {"no opening count configured", {.index = 0, .launchCount = 4, .sessionCount = 3, .openCount = 3}, 0, false},
      {"the last step stays, yet the launch counts as stepped",
       {.index = 3, .launchCount = 6, .sessionCount = 3},
       3,
       true},
      {"an owner of the older product starts at its step",
       {.index = 0, .launchCount = 4, .sessionCount = 3, .ownsOlderProduct = true, .oldUserIndex = 2},
       2,
       false},
      {"and steps from there",
       {.index = 0, .launchCount = 3, .sessionCount = 3, .ownsOlderProduct = true, .oldUserIndex = 2},
       3,
       true},
      {"others never take that step",
       {.index = 0, .launchCount = 4, .sessionCount = 3, .ownsOlderProduct = false, .oldUserIndex = 2},
       0,
       false},
  };
  for (const auto& c : cases) {
    const NoAdLadder::Step step = NoAdLadder::Next(c.facts);
    EXPECT_EQ(step.index, c.index) << c.why;
    EXPECT_EQ(step.steppedThisLaunch, c.stepped) << c.why;
    // "changed" follows the index, not the flag. At the last step the index stays 3 while the
    // launch counts as stepped; an older owner moves from 0 to 2 without a step.
    EXPECT_EQ(step.changed, c.index != c.facts.index) << c.why;
  }
}

// The popup runs the rule as it registers and again as it is shown: an opening that the opening rule picks steps
// twice.
TEST(NoAdLadderTest, AnOpeningThatRunsTheRuleTwiceStepsTwice) {
  // Launch 4 is no multiple of 3, so both steps come from opening 2 of every 2: from 0 to 1, then
  // to 2, although the flag is set in between.
  Facts facts{.index = 0, .launchCount = 4, .sessionCount = 3, .openCount = 2, .activeCount = 2};
  facts.index = NoAdLadder::Next(facts).index;
  facts.steppedThisLaunch = true;
  EXPECT_EQ(NoAdLadder::Next(facts).index, 2);
}

TEST(NoAdLadderTest, EveryKeyIsACatalogueProductAndBundlesBringTheirCoins) {
  for (int index = 0; index < NoAdLadder::kSteps; ++index) {
    const std::string key = NoAdLadder::SingleKey(index);
    EXPECT_FALSE(ProductConfig::IdOf(key).empty()) << key;
    EXPECT_TRUE(NoAdLadder::Sells(key));
  }
  // Indexes on either side of the steps 0 to 3 give an empty key.
  EXPECT_EQ(NoAdLadder::SingleKey(-1), "");
  EXPECT_EQ(NoAdLadder::SingleKey(4), "");
  for (const NoAdLadder::Bundle& bundle : NoAdLadder::kBundles) {
    EXPECT_FALSE(ProductConfig::IdOf(bundle.key).empty()) << bundle.key;
  }
  EXPECT_EQ(NoAdLadder::BundleOf("NO_AD_iOS")->coins, 2000);
  // A bundle can bring no coins, so finding one doesn't mean that there are coins to pay.
  EXPECT_EQ(NoAdLadder::BundleOf("NO_AD_NO4_iOS")->coins, 0);
  EXPECT_FALSE(NoAdLadder::BundleOf("NO_AD_Android"));
  EXPECT_FALSE(NoAdLadder::Sells("COINS_2000_Android"));
  EXPECT_EQ(NoAdLadder::Discount({10, 20}, 1), 20);
  // An index past the end of the list means no discount.
  EXPECT_EQ(NoAdLadder::Discount({10, 20}, 2), 0);
}

}  // namespace
}  // namespace marvolune
