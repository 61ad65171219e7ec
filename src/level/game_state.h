#pragma once

#include "engine/core/signal.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

enum class GameState {
  Loading,
  LoadingFinish,
  Born,         // the runner drops onto the track
  InEquipment,  // and waits there for the first touch
  LReady,
  Running,
  Dead,
  WaitingRevive,
  Revive,
  Complete,   // the end was reached, no revive is left, or the player gave up
  SysPPause,  // in the background, from a run
  SysPResume,
  PReady,     // waiting for a press after a pause
  SysRPause,  // in the background, from the revive offer
  SysRResume,
  RReady,  // waiting for a press after a revive
  UiPause,
  UiResume,
  LoadError,
  LoadTerminate,  // the player left the loading screen
};

// A listener may set the next state, so later listeners can hear the two in reverse order.
struct GameStateUpdateSignal : Signal<GameState> {};

// Where the run stands. Each level scene has its own.
class IGameStateModel {
 public:
  virtual ~IGameStateModel() = default;

  GameState State() const { return _state; }
  // Tells the listeners, even if it is the same state again.
  void SetState(GameState state) {
    PreState = _state;
    _state = state;
    gameStateUpdate->Dispatch(state);
  }

  GameState PreState = GameState::Loading;

 private:
  GameState _state = GameState::Loading;
  Inject<GameStateUpdateSignal> gameStateUpdate;
};

class GameStateModel final : public IGameStateModel {};

}  // namespace marvolune
