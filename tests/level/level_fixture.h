#pragma once

#include <string>

#include "engine/inject/context.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "support/server_test.h"

namespace marvolune {

class IRunLevelResourcesModel;
class ParkourMediator;

// The game in its level scene, with a song server on loopback. Tests start the load themselves, as the run's screen
// does when it opens.
class LevelTest : public ServerTest {
 protected:
  static constexpr int kLevel = 1;

  // Boots a player who is past the beginner guide, and enters the level scene for `level`.
  void EnterLevel(int level = kLevel);
  // Sets `Loading` and loads; then waits for the state to change, and gives the state that follows.
  GameState Load();
  // Whether a load reaches `LoadingFinish`, from which the runner moves on at once.
  bool Loads();
  // The next loads of `kLevel` come from the server, with these files in the bundle: a hum of `musicSeconds`.
  void ServeLevel(const std::string& json, bool withMusic = true, double musicSeconds = 1);

  template <class T>
  T& Scene() {
    return context->Get<T>();
  }
  GameState State() { return Scene<IGameStateModel>().State(); }
  IRunLevelResourcesModel& Resources();
  ParkourMediator& Track();
  // The runner's move to `z`, on the middle lane.
  void MoveTo(float z);

  Ref<Context> context;

 private:
  uint32_t _version = 0;
  bool _finished = false;
};

// A level at 120 beats a minute: `entities` are JSON objects separated by commas, and the end follows them.
std::string LevelJson(const std::string& entities, float endBeat);

}  // namespace marvolune
