/*
 * Keeps the number of viewers, which two routines and the calls for cuts and misses all change.
 * Ramp starts from zero and lets the followers in, while Ticker adds a few at each tick and is the
 * one place that sends the number out. A gain or loss from a cut or miss therefore reaches
 * listeners with the next tick.
 */
#include "level/player/watcher_count.h"

#include <algorithm>

#include "app/state/run_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/runner_measures.h"

namespace marvolune {

using namespace runner;

int WatcherGain(int base, int combo, int cubeCount) {
  // Base 5 with a combo of 30 in 100 cubes gives 6.5, so 6; a combo of 80 is held at half, giving
  // 7.5, so 7. A level without cubes adds no bonus and avoids the division.
  const float ratio = cubeCount > 0 ? std::clamp(static_cast<float>(combo) / cubeCount, 0.0f, kMaxGrowUpRate) : 0;
  return static_cast<int>(static_cast<float>(base) * (1 + ratio));
}

// 119 viewers lose 5, and fewer than 20 lose none.
int WatcherLoss(int watchers) { return static_cast<int>(kMaxLoseRate * static_cast<float>(watchers)); }

void WatcherCount::StartWatching() {
  StartRoutine(Ramp());
  StartRoutine(Ticker());
}

void WatcherCount::GrowUp(int base) {
  liveNum = std::max(liveNum + WatcherGain(base, _comboNum, runModel->CubeCount), 0);
}

void WatcherCount::CountCombo(InputHitRank rank) {
  if (rank != InputHitRank::Miss) {
    _comboNum += 1;
    return;
  }
  liveNum = std::max(liveNum - WatcherLoss(liveNum), 0);
  _comboNum = 0;
}

void WatcherCount::CubeMiss() {
  liveNum = std::max(liveNum - kMissCubeDecreaseNum, 0);
  usrDataModel->PassedCubeNums += 1;
}

Routine WatcherCount::Ramp() {
  liveNum = 0;
  // With 1000 followers the first step brings in about 800, and the rest follow at one-second
  // intervals.
  const int followers = usrDataModel->Follower, rest = followers / 5;
  for (int remaining = followers; remaining > 0;) {
    // The jitter never takes more than is left, nor less than one, so the steps add up to the followers exactly.
    const int jittered = remaining - rest + Engine::Get<Random>().Range(-10, 10);
    const int added = remaining <= rest ? remaining : std::clamp(jittered, 1, remaining);
    remaining -= added;
    liveNum += added;
    Log("increase {}", added);
    if (remaining > 0) co_await Seconds(1);
  }
}

Routine WatcherCount::Ticker() {
  constexpr float kShortestTick = 0.5f, kLongestTick = 1.2f;
  while (gameStateModel->State() != GameState::Complete) {
    // While loading, the loop goes on waiting but neither counts nor sends.
    if (gameStateModel->State() != GameState::Loading) {
      liveNum = std::max(liveNum + kEachSecNum, 0);
      watchingNumsUpdate->Dispatch(liveNum);
    }
    const float wait = Engine::Get<Random>().Range(kShortestTick, kLongestTick);
    co_await Seconds(wait);
  }
}

}  // namespace marvolune
