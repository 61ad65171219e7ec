/*
 * Turns the game's clock into whole seconds since the local 1970 origin, tests time windows
 * against them, and writes durations as text. The padded countdowns share Countdown, which splits
 * a duration once and finds its largest unit, while TimeLeft does its own unpadded arithmetic.
 */
#include "app/clock/time_tool.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/clock/real_time.h"
#include "app/state/debug_mode.h"
#include "app/widgets/time_count_down.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace marvolune::TimeTool {
namespace {

constexpr std::array kUnitTerms{"time/day", "time/hour", "time/min", "time/sec"};
// The search for the largest unit stops here even when the count is zero, so a duration of 0 s
// still shows "00" with its unit.
constexpr size_t kSecondsUnit = 3;

struct Countdown {
  explicit Countdown(int64_t seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<int32_t>(seconds));
    // 3725 s becomes {0, 1, 2, 5}, and the search then moves `largest` to 1, the hours.
    counts = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    while (largest < kSecondsUnit && counts[largest] <= 0) ++largest;
  }

  std::string InWords(size_t units) const {
    std::string text;
    // The bound keeps short times inside the array: from minutes, three units would end at index
    // 5, but the loop ends at 4. Zero counts below the largest unit are still written.
    for (size_t unit = largest; unit < std::min(largest + units, counts.size()); ++unit) {
      text += Format(text.empty() ? "{0:D2}{1}" : " {0:D2}{1}", counts[unit], Translate(kUnitTerms[unit]));
    }
    return text;
  }

  std::array<int, kUnitTerms.size()> counts;
  size_t largest = 0;
};

}  // namespace

DateTime CurTime() { return DebugMode::IsOn() ? DeviceTime() : RealTime::GetRealDateTime(); }

DateTime DeviceTime() { return Engine::Current().host.UtcNow().ToLocal(); }

DateTime LocalTime1970_01_01() { return DateTime::UnixEpoch().ToLocal(); }

int64_t CurTotleSecond() { return (CurTime() - LocalTime1970_01_01()).WholeSeconds(); }

int InTime(Window rangeTime) {
  // To treat a missing window as closed, compare the result with 1, because IsInTime takes this -1
  // as inside.
  if (rangeTime.size() < 2) return -1;
  const int64_t now = CurTotleSecond();
  return rangeTime[0] <= now && now <= rangeTime[1];
}

int64_t RefreshTime(int updateTime) {
  // With updateTime 5 and both clocks at 04:00, this leaves 3600 s. At 06:00 it gives -3600 s, and
  // the added day makes that 82800 s. At exactly 05:00 the result is 0, not a full day.
  const TimeSpan left = DeviceTime().Date().AddHours(updateTime % 24) - CurTime();
  return (left.WholeSeconds() >= 0 ? left : left + TimeSpan::FromDays(1)).WholeSeconds();
}

std::string ToTimeStr(int64_t seconds) { return Countdown(seconds).InWords(2); }

std::string ToTimeStr3(int64_t seconds) { return Countdown(seconds).InWords(3); }

std::string ToTimeStrSimple(int64_t seconds) {
  const Countdown left(seconds);
  // Seconds have no smaller unit, so the pair below would read past the end of the array.
  if (left.largest == kSecondsUnit) return left.InWords(1);
  return Format("{0:D2}:{1:D2}", left.counts[left.largest], left.counts[left.largest + 1]);
}

std::string TimeLeft(int64_t seconds, bool tight) {
  constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
  const int64_t n = std::max<int64_t>(seconds, 0);
  const auto unit = [](size_t which) { return Translate(kUnitTerms[which]); };
  // The operators group from the left: for 183600 s, 183600 / 86400 is 2 days, and 183600 % 86400
  // / 3600 is 3 hours.
  if (n >= kDay) return fmt::format("{}{} {}{}", n / kDay, unit(0), n % kDay / kHour, unit(1));
  if (n >= kHour) return fmt::format("{}{} {}{}", n / kHour, unit(1), n % kHour / kMinute, unit(2));
  // Only a one-letter or ideograph unit runs into the next count, however small the card: "29분 44초", "29м 44с".
  const bool together = tight && UnitRunsIntoNextCount(unit(2));
  if (n >= kMinute) return fmt::format("{}{}{}{}{}", n / kMinute, unit(2), together ? "" : " ", n % kMinute, unit(3));
  return fmt::format("{}{}", n, unit(3));
}

Ref<TimeCountDown> AddTimeCountDown(Text& text, int64_t seconds) {
  const Ref<TimeCountDown> countDown = text.object.GetOrAdd<TimeCountDown>();
  countDown->SetRefreshTime(seconds);
  return countDown;
}

}  // namespace marvolune::TimeTool
