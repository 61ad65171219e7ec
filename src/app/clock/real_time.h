#pragma once

#include "app/util/singleton.h"
#include "engine/core/date_time.h"

namespace marvolune {

// The game's clock: the device's time at the first reading, moved on by the steady clock, and corrected once by the
// network's time. This component asks for that time; the clock runs without it too.
class RealTime : public DontDestroySingleton<RealTime> {
 public:
  static DateTime GetRealDateTime();
  static bool IsGetServerTime();

  // Calls back once, when the network has answered or failed to; at once if that has happened already.
  // Hand it `Bind(...)`.
  static void OnTimeReceiveCallBack(Action action);

 private:
  void OnAwake() override;
  Routine AskNetwork();
};

}  // namespace marvolune
