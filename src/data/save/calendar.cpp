/*
 * Works out day, week and season boundaries from the times passed in, without reading the clock
 * itself.
 */
#include "data/save/calendar.h"

#include <cstdlib>

#include "app/clock/time_tool.h"

namespace marvolune {
namespace {

constexpr int kDaysInAWeek = 7;
// Season starts are written eight hours behind the day that they mean.
constexpr int kSeasonStartShiftHours = 8;

DateTime SundayBefore(DateTime time) { return time.Date().AddDays(-time.DayOfWeek()); }

}  // namespace

bool IsNewDay(DateTime lastClear, DateTime now, DateTime deviceDate) {
  const DateTime dayStart = deviceDate.AddHours(TimeTool::kDayStartHour);
  // Cleared at 04:00 and now 05:01 is a new day; cleared at 06:00 yesterday and now 03:00 is not.
  return now - lastClear > TimeSpan::FromDays(1) || (lastClear <= dayStart && dayStart < now);
}

// The epoch was a Thursday, so these weeks turn on Thursdays.
int ShareWeekAt(DateTime now) { return (now - TimeTool::LocalTime1970_01_01()).Days() / kDaysInAWeek; }

int PassSongSetAt(DateTime now, int64_t seasonStartSeconds) {
  const DateTime start =
      TimeTool::LocalTime1970_01_01().AddHours(kSeasonStartShiftHours).AddSeconds(seasonStartSeconds);
  // Both ends are Sundays, so the days divide evenly: 21 days make 3 weeks, which is set 1.
  return std::abs((SundayBefore(now) - SundayBefore(start)).Days()) / kDaysInAWeek % 2;
}

}  // namespace marvolune
