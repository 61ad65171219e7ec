#include "equipment/shop/gift_clock.h"

#include <fmt/format.h>

#include <algorithm>

namespace marvolune {
namespace {

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

std::string Time(int64_t s) {
  if (s >= kDay) return fmt::format("{}d {}h", s / kDay, s % kDay / kHour);
  if (s >= kHour) return fmt::format("{}h {}m", s / kHour, s % kHour / kMinute);
  if (s >= kMinute) return fmt::format("{}m {}s", s / kMinute, s % kMinute);
  return fmt::format("{}s", s);
}

}  // namespace

std::string GiftClockText(std::string_view prefix, int64_t seconds) {
  const std::string time = Time(std::max<int64_t>(seconds, 0));
  return prefix.empty() ? time : fmt::format("{} {}", prefix, time);
}

}  // namespace marvolune
