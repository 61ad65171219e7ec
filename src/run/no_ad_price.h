#pragma once

#include <optional>
#include <string>

namespace marvolune {

class IIAPModel;

// The price on a button that opens the offer to play without ads, as the store words it: the step of the ladder on
// offer, or, where the offer is a choice of bundles, the cheapest of them as a starting price ("From $0.99"). None
// until the store has told it, so that a button shows no price it doesn't know.
std::optional<std::string> NoAdPrice(const IIAPModel& iap, int step, bool bundles);

}  // namespace marvolune
