/*
 * Ties routines and timers to the lives of owners. Each start gives the scheduler two leases, made
 * of a hold and the generation count that `StopAllRoutines` or `CancelCalls` raises.
 */
#include "engine/core/owner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A negative interval calls once. Repeats are counted from the start, so they don't drift with the frame rate.
Routine Timer(double firstSeconds, double intervalSeconds, Action action) {
  double due = Time::Now() + firstSeconds;
  do {
    co_await Seconds(due - Time::Now());
    Contain(action);
    // With due 10 and interval 1, resuming at 10.3 makes the next due 11; resuming at 15 makes it
    // 15, so missed calls aren't all made up.
    due = std::max(due + intervalSeconds, Time::Now());
  } while (intervalSeconds >= 0);
}

}  // namespace

Owner::Owner() = default;

Owner::Owner(Owner& parent) : _parent(parent) {
  // Clears out collaborators that have gone, or a long-lived parent's list would keep growing.
  std::erase(parent._collaborators, nullptr);
  parent._collaborators.emplace_back(this);
}

Owner::~Owner() { Owner::Expire(); }

RoutineHandle Owner::StartRoutineOn(Owner& host, Routine routine) {
  Owner* outermost = &host;
  while (outermost->_parent) outermost = outermost->_parent.Get();
  // The outermost parent decides for its collaborators.
  if (!outermost->CanRunRoutines()) {
    LogWarning("A routine was not started: its host is inactive");
    return {};
  }
  return Engine::Get<Scheduler>().Start(std::move(routine), {Hold(), _routineGeneration},
                                        {outermost->Hold(), outermost->_routineGeneration});
}

void Owner::Expire() {
  Tracked::Expire();
  for (const Ref<Owner>& collaborator : _collaborators) {
    if (collaborator) collaborator->Expire();
  }
}

RoutineHandle Owner::StartTimer(double firstSeconds, double intervalSeconds, Action action) {
  // The same lease serves twice, and `CanRunRoutines` isn't asked.
  const Lease lease(Hold(), _timerGeneration);
  return Engine::Get<Scheduler>().Start(Timer(firstSeconds, intervalSeconds, std::move(action)), lease, lease);
}

}  // namespace engine
