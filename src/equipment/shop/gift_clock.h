#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The countdown on an offer's clock in the shops, as every countdown of the game writes it (`TimeTool::TimeLeft`).
namespace marvolune {

// `prefix` is the localised words before the time (an offer that hasn't started says so), or empty; the fraction of
// a second is dropped, and a time that has passed reads "0s".
std::string GiftClockText(std::string_view prefix, int64_t seconds);

}  // namespace marvolune
