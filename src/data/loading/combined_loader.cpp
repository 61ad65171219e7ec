/*
 * Each injected asset becomes a routine that looks for it one frame after the start and, while
 * retries remain, again on each later frame: with `reTryTimes` at 2 it makes up to three attempts.
 */
#include "data/loading/combined_loader.h"

#include "engine/core/log.h"

namespace marvolune {
namespace {

Routine LoadAssetTask(LoadTaskPtr task, std::function<Action()> attempt, Action failure, int reTryTimes) {
  co_await NextFrame();
  Action deliver = attempt();
  for (; !deliver && reTryTimes > 0; --reTryTimes) {
    Log("Load failed");
    co_await NextFrame();
    deliver = attempt();
  }
  // Progress goes to 1 on failure too, since it marks the task as over.
  task->progress = 1;
  task->End(deliver != nullptr, deliver, failure);
}

}  // namespace

CombinedLoader& CombinedLoader::InjectAttempts(std::function<Action()> attempt, Action failure, int reTryTimes) {
  Add(LoadAssetTask, std::move(attempt), std::move(failure), reTryTimes);
  return *this;
}

}  // namespace marvolune
