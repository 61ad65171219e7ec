#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// Work that goes on over several frames: a coroutine that an `Owner` starts, or that another routine awaits.
//
//   Routine Door::Open(float seconds) {
//     co_await Seconds(seconds);
//     while (_blocked) co_await NextFrame();
//     co_await Swing();
//   }
//
// Take parameters by value, and never make a routine of a capturing lambda. g++ 12 mishandles lambdas and braced
// temporaries inside a `co_await` expression: name the value first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<> caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// One wait of a routine; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class For { GameTime, RealTime, FixedStep, EndOfFrame };

  explicit Wait(For what, double seconds = 0) : _what(what), _seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  For _what;
  double _seconds;
};

// A wait in time never ends in the frame in which it began.
inline Wait Seconds(double seconds) { return Wait(Wait::For::GameTime, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Wait::For::RealTime, seconds); }
inline Wait NextFrame() { return Seconds(0); }
inline Wait FixedStep() { return Wait(Wait::For::FixedStep); }
// After drawing, before destruction.
inline Wait EndOfFrame() { return Wait(Wait::For::EndOfFrame); }

struct RunningRoutine;

// A started routine or timed call. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace engine
