/*
 * Converts between ticks, calendar dates, text and the device's time zone. Calendar questions go
 * through `CalendarDay` to the standard library, and zone questions through `ZoneOffsetAt` to the
 * C library, while the rest is arithmetic on ticks. `Parse` and `ToString` are the two ends of the
 * text form, and the JSON methods rest on them.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/format.h"
#include "engine/core/json.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// About 3.2e18 ticks. Added to the last tick of the year 9999, some 2.7e18, it still fits in an
// `int64_t`, which ends near 9.2e18.
constexpr double kLongestSpanTicks = 10'000 * 365.25 * TimeSpan::kDay;

// NaN counts as no time at all; it would pass through the clamp and has no integer value.
TimeSpan Span(double count, int64_t unitTicks) {
  if (std::isnan(count)) return {};
  const double limit = kLongestSpanTicks / unitTicks;
  // Whole units are multiplied as integers: a double can't hold every tick of a span of decades.
  double whole = 0;
  // Both parts carry the sign of `count`: -1.5 seconds splits into -1 and -0.5, which make
  // -10,000,000 and -5,000,000 ticks.
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return {static_cast<int64_t>(whole) * unitTicks + std::llround(fraction * unitTicks)};
}

// Goes back to midnight before counting days, because `Days` cuts towards zero: noon on 1969-12-31
// is half a day before the epoch, and would otherwise land on 1970-01-01.
chrono::sys_days CalendarDay(DateTime time) {
  return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

// Positive east of Greenwich, with daylight saving included if it holds at that moment. The
// argument must be UTC.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).WholeSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * TimeSpan::kSecond};
}

// Takes text off the front of a date. After a mismatch `ok` stays false.
struct Scanner {
  std::string_view rest;
  bool ok = true;

  bool Take(char symbol) {
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }
  std::string_view Digits() {
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
  }
  // Missing digits and a number too big for an `int` both become -1, below every `least` used
  // here. After a failure it gives `least`, so that callers go on with a number in range and need
  // to check `ok` just once, at the end.
  int Number(int least, int most) {
    const int number = ParseInt(Digits()).value_or(-1);
    ok = ok && number >= least && number <= most;
    return ok ? number : least;
  }
  int NumberAfter(char symbol, int least, int most) {
    ok = Take(symbol) && ok;
    return Number(least, most);
  }
  TimeSpan HoursAndMinutes() {
    // Read in a statement of its own, since the operands of a `+` may be evaluated in either order
    // and the hours come first in the text.
    const int hours = Number(0, 23);
    return TimeSpan::FromMinutes(hours * 60 + NumberAfter(':', 0, 59));
  }
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Span(milliseconds, kMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Span(seconds, kSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Span(minutes, kMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return Span(hours, kHour); }
TimeSpan TimeSpan::FromDays(double days) { return Span(days, kDay); }

// A day past the end of its month runs on into the next: 2027-02-30 becomes 2027-03-02.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return UnixEpoch().AddDays(date.time_since_epoch().count()).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scan{text};
  const int year = scan.Number(1601, 9999);
  const int month = scan.NumberAfter('-', 1, 12);
  const int day = scan.NumberAfter('-', 1, 31);
  DateTime time = Of(year, month, day);
  // Catches the days that `Of` carried over into the next month, which the range of 1 to 31 lets
  // through.
  if (time.Day() != day) return std::nullopt;

  if (scan.Take('T') || scan.Take(' ')) {
    time = time + scan.HoursAndMinutes();
    if (scan.Take(':')) time = time.AddSeconds(scan.Number(0, 59));
    // The digits are read as a decimal fraction, so ".5" and ".500" both add 5,000,000 ticks.
    if (scan.Take('.')) time = time.AddSeconds(ParseDouble(fmt::format("0.{}", scan.Digits())).value_or(0));
    if (scan.Take('Z')) {
      time = time.ToLocal();
    } else if (scan.Take('+')) {
      // A zone ahead of UTC is subtracted to reach UTC: 12:00+08:00 is 04:00 UTC, which is then
      // made local. A text without a zone is taken as local already.
      time = (time - scan.HoursAndMinutes()).ToLocal();
    } else if (scan.Take('-')) {
      time = (time + scan.HoursAndMinutes()).ToLocal();
    }
  }
  if (!scan.ok || !scan.rest.empty()) return std::nullopt;
  return time;
}

DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

// The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
DateTime DateTime::ToUtc() const { return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this)); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(CalendarDay(*this)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(CalendarDay(*this)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(CalendarDay(*this)).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(CalendarDay(*this)).c_encoding(); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // One run of the same letter, whose length sets the least number of digits: "M" gives 3 for
    // March and "MM" gives 03.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run[0]) {
      case 'y': text += padded(run.size() <= 2 ? Year() % 100 : Year()); break;
      case 'M': text += padded(Month()); break;
      case 'd': text += padded(Day()); break;
      case 'H': text += padded(Hour()); break;
      // Hours 0 and 12 both show as 12, and 13 as 1.
      case 'h': text += padded((Hour() + 11) % 12 + 1); break;
      case 'm': text += padded(Minute()); break;
      case 's': text += padded(Second()); break;
      // The ticks within the second are seven digits, cut to the run's length and not rounded:
      // 1,239,999 shows as 123 for "fff".
      case 'f': text += fmt::format("{:07}", TimeOfDay().ticks % TimeSpan::kSecond).substr(0, run.size()); break;
      default: text += run;
    }
  }
  return text;
}

// Keeps milliseconds and drops finer ticks. No zone is written, so `Parse` reads the same clock
// time back without converting it.
Json DateTime::WriteJson() const { return ToString("yyyy-MM-dd HH:mm:ss.fff"); }

void DateTime::ReadJson(const Json& json) {
  if (const std::optional<DateTime> read = Parse(json.AsString())) *this = *read;
}

}  // namespace engine
