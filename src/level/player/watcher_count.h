#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IGameStateModel;
class IRunModel;
class IUsrDataModel;
enum class InputHitRank;
struct WatchingNumsUpdateSignal;

// The viewers of a story level's live stream: the player's followers tune in, cuts draw more, misses drive some away.
class WatcherCount : public Owner {
 public:
  explicit WatcherCount(Owner& parent) : Owner(parent) {}

  // Only in a level started from the story.
  void StartWatching();
  // A cut adds `base`, up to half as much again with a long combo.
  void GrowUp(int base);
  void CountCombo(InputHitRank rank);
  void CubeMiss();

  int liveNum = 0;
  int _comboNum = 0;

 private:
  Routine Ramp();
  Routine Ticker();

  Inject<IGameStateModel> gameStateModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<WatchingNumsUpdateSignal> watchingNumsUpdate;
};

// How many viewers a cut draws: `base` x (1 + combo / cubes, at most 0.5), truncated.
int WatcherGain(int base, int combo, int cubeCount);
// How many a Miss drives away: 5 %, truncated.
int WatcherLoss(int watchers);

}  // namespace marvolune
