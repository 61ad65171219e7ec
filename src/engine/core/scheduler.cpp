/*
 * Runs coroutines on the engine's phases. `Start` puts a routine into a shared `RunningRoutine`
 * and runs it at once if its leases hold; a `Wait` inside it notes in the record behind `_current`
 * what to wait for, and `Step` resumes the routines that are due. A routine that awaits another
 * shares its record, so just the innermost coroutine is resumed, and on finishing it hands control
 * back to its caller.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// `Start` fills the first four members by position, so their order matters.
struct RunningRoutine {
  Lease owner, host;
  Routine outermost;
  std::coroutine_handle<> innermost;
  Wait::For waitsFor = Wait::For::GameTime;
  double waitEnd = 0;
  int64_t waitFrame = 0;
  bool over = false;

  bool Running() const { return !over && owner.Holds() && host.Holds(); }

  bool IsDue(Phase phase) const {
    // Sums of frame times are inexact: without the slack, a wait of one second could take 61 frames.
    constexpr double kSlackSeconds = 1e-6;
    // A wait begun in frame 10 ends in frame 11 at the earliest, so even a wait of 0 seconds gives
    // up the rest of its frame.
    const bool laterFrame = phase == Phase::Routines && Time::Frame() > waitFrame;
    switch (waitsFor) {
      case Wait::For::GameTime: return laterFrame && Time::Now() + kSlackSeconds >= waitEnd;
      case Wait::For::RealTime: return laterFrame && Time::Real() + kSlackSeconds >= waitEnd;
      case Wait::For::FixedStep: return phase == Phase::Physics;
      case Wait::For::EndOfFrame: return phase == Phase::EndOfFrame;
    }
    return false;
  }
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const auto caller = finished.promise().caller;
  return caller ? caller : std::noop_coroutine();
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<> caller) {
  _handle.resume();
  // Set only after the first run. A routine that finishes without waiting then finds no caller and
  // returns here, and `false` lets the caller go on without suspending; set earlier, it would
  // resume the caller from inside this call.
  _handle.promise().caller = caller;
  return !_handle.done();
}

void Routine::await_resume() const {
  if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  // `_current` is set only while `Resume` runs, so a `Wait` must be awaited inside a routine that
  // the scheduler started.
  RunningRoutine& routine = *Engine::Get<Scheduler>()._current;
  routine.innermost = waiting;
  routine.waitsFor = _what;
  routine.waitEnd = (_what == For::RealTime ? Time::Real() : Time::Now()) + (_seconds > 0 ? _seconds : 0);
  routine.waitFrame = Time::Frame();
}

bool RoutineHandle::Running() const {
  const auto routine = _routine.lock();
  return routine && routine->Running();
}

void RoutineHandle::Stop() const {
  // Only marks it: a routine may stop itself and still runs on to its next wait; its frame is
  // freed later.
  if (const auto routine = _routine.lock()) routine->over = true;
}

Scheduler::Scheduler() : System({Phase::Physics, Phase::Routines, Phase::EndOfFrame}) {}

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Routine routine, Lease owner, Lease host) {
  const auto handle = routine._handle;
  const auto running = std::make_shared<RunningRoutine>(std::move(owner), std::move(host), std::move(routine), handle);
  if (running->Running()) Resume(*running);
  // A routine that finished or was stopped during its first run is never listed.
  if (running->Running()) _routines.push_back(running);
  return RoutineHandle(running);
}

void Scheduler::Step(Phase phase) {
  // The count is fixed beforehand, so routines started meanwhile wait for a later phase. They may
  // reallocate the vector, hence the index; the records themselves stay put.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) {
    RunningRoutine& routine = *_routines[i];
    if (routine.Running() && routine.IsDue(phase)) Resume(routine);
  }
  // Freeing a routine runs destructors, which may start others: free first, then close the gaps.
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (!_routines[i]->Running()) std::exchange(_routines[i], nullptr).reset();
  }
  std::erase(_routines, nullptr);
}

// Swapped out first, so that a destructor that starts a routine doesn't add to the list being
// cleared.
void Scheduler::Shutdown() { std::exchange(_routines, {}).clear(); }

void Scheduler::Resume(RunningRoutine& routine) {
  // Calls nest when a routine starts another, so the interrupted one is put back afterwards.
  RunningRoutine* const interrupted = std::exchange(_current, &routine);
  routine.innermost.resume();
  _current = interrupted;
  // Asks the outermost, since `innermost` may by now name a frame that is already destroyed.
  if (!routine.outermost._handle.done()) return;
  routine.over = true;
  Contain([&] { routine.outermost.await_resume(); });
}

}  // namespace engine
