#pragma once

#include <future>
#include <thread>

#include "engine/core/owner.h"
#include "kit/prelude.h"

namespace marvolune {

namespace DelayToInvoke {

// Waits in game time. Unlike `CallAfter`, it is dropped when the object that started it is deactivated.
inline Routine DelayToInvokeDo(Action action, double delaySeconds) {
  co_await Seconds(delaySeconds);
  action();
}

}  // namespace DelayToInvoke

namespace TaskAsyncHelper {

template <class Result, class Callback>
Routine Deliver(std::future<Result> result, Callback callback) {
  do {
    co_await NextFrame();
  } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  if constexpr (std::is_void_v<Result>) {
    result.get();
    callback();
  } else {
    callback(result.get());
  }
}

// Runs `function`, which must not touch the engine, on a thread of its own. In a later frame `callback` gets the
// result, unless the owner has gone; a failure is logged in its place.
template <class Function, class Callback>
void RunAsync(Owner& owner, Function function, Callback callback) {
  std::packaged_task<decltype(function())()> task(std::move(function));
  owner.StartRoutine(Deliver(task.get_future(), std::move(callback)));
  std::thread(std::move(task)).detach();
}

}  // namespace TaskAsyncHelper
}  // namespace marvolune
