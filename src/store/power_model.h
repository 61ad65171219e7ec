#pragma once

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace engine {
class Context;
}

namespace marvolune {

// The points that have just come back.
struct PowerRestoredSignal : Signal<int> {};
// Once a second while energy is coming back: whether it still is, and the time to the next point, which is zero or
// negative in the second that brings one.
struct PowerRestoringSignal : Signal<bool, TimeSpan> {};

// Energy: a run costs some, and it comes back by the clock, also while the game is closed.
class IPowerModel {
 public:
  virtual ~IPowerModel() = default;

  // Gives a new player their first energy, and catches up on the time away.
  virtual void Init() = 0;

  // May be below 0, or above the maximum.
  virtual int CurPower() const = 0;
  // Up to which it comes back by itself.
  virtual int MaxPower() const = 0;
  // These two save. They stop the restoring at the maximum, but never start it.
  virtual void SetCurPower(int value) = 0;
  virtual void AddPower(int count) = 0;
  // Pays for one run. Doesn't save.
  virtual void ConsumePower() = 0;
  // Starts or stops the restoring, after the balance was changed from outside.
  virtual void CheckRestoreRuntime() = 0;
};

void BindPowerModel(Context& context);

}  // namespace marvolune
