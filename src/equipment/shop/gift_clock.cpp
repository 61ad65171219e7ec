/*
 * Puts the localised words before the time left with one space between, or gives the time alone
 * when there are no words.
 */
#include "equipment/shop/gift_clock.h"

#include <fmt/format.h>

#include "app/clock/time_tool.h"

namespace marvolune {

std::string GiftClockText(std::string_view prefix, int64_t seconds) {
  const std::string time = TimeTool::TimeLeft(seconds);
  return prefix.empty() ? time : fmt::format("{} {}", prefix, time);
}

}  // namespace marvolune
