#pragma once

#include <optional>
#include <string>

namespace marvolune {

class IIAPModel;

// The price of the step of the no-ads ladder on offer, as the store words it; none until the store has told it, so
// that an offer shows no price it doesn't know.
std::optional<std::string> NoAdPrice(const IIAPModel& iap, int step);

}  // namespace marvolune
