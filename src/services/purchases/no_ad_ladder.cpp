/*
 * Decides which price step of the no-ads offer is shown and translates steps and bundles to
 * catalogue keys. It keeps no state: the caller passes in the saved facts and stores the returned
 * step.
 */
#include "services/purchases/no_ad_ladder.h"

#include <fmt/format.h>

#include <algorithm>

namespace marvolune::NoAdLadder {

Step Next(const Facts& facts) {
  Step step{.index = facts.index, .steppedThisLaunch = facts.steppedThisLaunch};
  // Raised before the rules run: saved 0 with an old-user step of 2 gives 3 when a rule holds.
  if (facts.ownsOlderProduct && step.index < facts.oldUserIndex) step.index = facts.oldUserIndex;
  const bool byLaunch = MultipleOf(facts.launchCount, facts.sessionCount) && !facts.steppedThisLaunch;
  // Zero is a multiple of everything, so without the first test the rule would hold before any
  // opening.
  const bool byOpening = facts.openCount != 0 && MultipleOf(facts.openCount, facts.activeCount);
  // Both rules holding together still move one step.
  if (byLaunch || byOpening) {
    step.steppedThisLaunch = true;
    if (step.index < kLastStep) ++step.index;
  }
  step.changed = step.index != facts.index;
  return step;
}

std::string SingleKey(int index) {
  if (index < 0 || index > kLastStep) return {};
  return fmt::format("NO_AD_NO{}_Android", index + 1);
}

int Discount(const std::vector<int>& discounts, int index) {
  if (index < 0 || index >= static_cast<int>(discounts.size())) return 0;
  return discounts[static_cast<size_t>(index)];
}

std::optional<Bundle> BundleOf(const std::string& key) {
  const auto found = std::ranges::find(kBundles, key, [](const Bundle& bundle) { return std::string(bundle.key); });
  if (found == kBundles.end()) return std::nullopt;
  return *found;
}

// NO_AD_Android is in neither form, so `GrantPremium` tests for it separately.
bool Sells(const std::string& key) {
  for (int index = 0; index < kSteps; ++index) {
    if (key == SingleKey(index)) return true;
  }
  return BundleOf(key).has_value();
}

}  // namespace marvolune::NoAdLadder
