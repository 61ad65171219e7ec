#pragma once

#include <span>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {
class TimeCountDown;
}

// The clock that every countdown, time window and daily reset reads.
namespace marvolune::TimeTool {

// A game day begins at 05:00.
inline constexpr int kDayStartHour = 5;

// The game's local time, which setting the device's clock doesn't move (except in debug mode).
DateTime CurTime();
// The device's own local time.
DateTime DeviceTime();
DateTime LocalTime1970_01_01();
// Whole seconds from that origin. Both are wall-clock readings, so in summer time this runs ahead of Unix time.
int64_t CurTotleSecond();

// A window is {start, end} in the seconds of `CurTotleSecond`, both ends included. A shorter list is no window.
using Window = std::span<const int64_t>;
// 1 inside, 0 outside, and -1 for no window.
int InTime(Window rangeTime);
inline bool IsInTime(Window rangeTime) { return InTime(rangeTime) != 0; }
// Seconds until it is next `updateTime` o'clock.
int64_t RefreshTime(int updateTime);

// Countdowns, from their largest unit down. For 3725 s: "01h 02m", "01h 02m 05s" and "01:02"; for 5 s all give "05s".
// They count in 32 bits: a longer time wraps round.
std::string ToTimeStr(int64_t seconds);
std::string ToTimeStr3(int64_t seconds);
std::string ToTimeStrSimple(int64_t seconds);

// What is left of a time in its two largest units, unpadded and in the language's own units: "2d 3h", "5h 0m",
// "59m 59s" and "59s" in English, "2T 3h" in German. `tight` sets minutes and seconds without a space, for a small
// card, except in a language read from the right, which keeps its units apart. A time that has passed is "0s".
std::string TimeLeft(int64_t seconds, bool tight = false);

// Makes `text` count `seconds` down (see `TimeCountDown`), with the countdown that it has or a new one.
Ref<TimeCountDown> AddTimeCountDown(Text& text, int64_t seconds);

}  // namespace marvolune::TimeTool
