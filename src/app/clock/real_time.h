#pragma once

#include "app/util/singleton.h"
#include "engine/core/date_time.h"

namespace marvolune {

// The game's clock: the device's time at the first reading, moved on by the steady clock, and corrected once by the
// network's time. This component asks for that time; the clock runs without it too.
class RealTime : public DontDestroySingleton<RealTime> {
 public:
  static DateTime GetRealDateTime();
  static DateTime GetRealUTCDateTime();
  static bool IsGetServerTime();

  // Calls back once, when the network has answered or failed to; at once if that has happened already.
  // Hand it `Bind(...)`.
  static void OnTimeReceiveCallBack(Action action);
  // Tells whether the network's time came within half a minute.
  static Routine WaitForGetServerTime(std::function<void(bool)> statusDelegate);

  // 20270301 for 1 March 2027, of the time `offsetSecond` ago.
  static int GetTimeZoneDay(int offsetSecond = 0);
  static int GetCurrentDayOfWeek() { return GetRealDateTime().DayOfWeek(); }
  static double GetTodayPassSec() { return GetRealDateTime().TimeOfDay().TotalSeconds(); }
  static double GetTodayLeftSec() { return TimeSpan::FromDays(1).TotalSeconds() - GetTodayPassSec(); }

 private:
  void OnAwake() override;
  Routine AskNetwork();
};

}  // namespace marvolune
