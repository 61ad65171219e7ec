/*
 * Starts a batch's routines together with one more that watches their shared `LoadTask` records
 * until none is undecided.
 */
#include "data/loading/load_batch.h"

#include <algorithm>

namespace marvolune {
namespace {

Routine Watch(std::vector<LoadTaskPtr> tasks, ProgressAction progress, Action success, Action error, Action complete) {
  const auto any = [&](std::optional<bool> state) {
    return std::any_of(tasks.begin(), tasks.end(), [&](const LoadTaskPtr& task) { return task->succeeded == state; });
  };
  while (any(std::nullopt)) {
    float sum = 0;
    for (const LoadTaskPtr& task : tasks) sum += task->progress;
    // Never divides by zero, as an empty batch doesn't enter the loop. Tasks at 1 and 0.5 report
    // 0.75.
    Notify(progress, sum / static_cast<float>(tasks.size()));
    co_await NextFrame();
  }
  Notify(any(false) ? error : success);
  Notify(complete);
}

}  // namespace

void LoadTask::End(bool hasSucceeded, const Action& success, const Action& failure) {
  // Set before the callback, which may already look at the outcome.
  succeeded = hasSucceeded;
  Notify(hasSucceeded ? success : failure);
}

void LoadBatch::Load(ProgressAction progress, Action success, Action error, Action complete) {
  for (Routine& routine : std::exchange(_routines, {})) _host->StartRoutine(std::move(routine));
  // The watcher holds its own list of the tasks, so the batch itself may go.
  _host->StartRoutine(Watch(_tasks, std::move(progress), std::move(success), std::move(error), std::move(complete)));
}

}  // namespace marvolune
