#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json;

// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kMillisecond = 10'000;
  static constexpr int64_t kSecond = 1000 * kMillisecond;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  int64_t ticks = 0;

  // These saturate at 10,000 years, so that sums with numbers from outside can't overflow.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  double TotalSeconds() const { return static_cast<double>(ticks) / kSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kMinute; }
  int64_t WholeMilliseconds() const { return ticks / kMillisecond; }
  int64_t WholeSeconds() const { return ticks / kSecond; }

  // The components, as on a countdown: 26 hours are 1 day and 2 hours.
  int Days() const { return ticks / kDay; }
  int Hours() const { return ticks / kHour % 24; }
  int Minutes() const { return ticks / kMinute % 60; }
  int Seconds() const { return ticks / kSecond % 60; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A reading of a wall clock, in ticks since 1601-01-01 00:00, the zero date. It doesn't know its time zone: the
// game's dates are local unless their name says UTC. "Now" comes from the host's clock, never from here.
struct DateTime {
  static constexpr int64_t kUnixEpochTicks = 116'444'736'000'000'000;
  static constexpr int64_t kMaxTicks = 2'650'467'743'999'999'999;  // the end of the year 9999

  int64_t ticks = 0;

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime UnixEpoch() { return {kUnixEpochTicks}; }
  // Gives UTC.
  static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
  // "2027-03-01", with an optional "T12:00:00.5" (or a blank for the T). Gives local time: a text that ends in a zone
  // ("Z", "+08:00") is converted.
  static std::optional<DateTime> Parse(std::string_view text);

  // Between UTC and the device's time zone.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Sunday is 0.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const { return {(ticks % TimeSpan::kDay + TimeSpan::kDay) % TimeSpan::kDay}; }
  // The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // Runs of y, M, d, H, h (12 hours), m, s and f are replaced; all else is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  // A field of a record reads and writes as that text; one that isn't a date leaves it as it was.
  Json WriteJson() const;
  void ReadJson(const Json& json);

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
