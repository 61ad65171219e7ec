#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The countdown on an offer's clock in the shops, in its two largest units: "2d 3h", "5h 0m", "59m 59s", "59s".
namespace marvolune {

// `prefix` is the localised words before the time (an offer that hasn't started says so), or empty; the fraction of
// a second is dropped, and a time that has passed reads "0s".
std::string GiftClockText(std::string_view prefix, int64_t seconds);

}  // namespace marvolune
