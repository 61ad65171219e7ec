/*
 * Wires the runner's part of a run together: it owns one collaborator for each job, hands them the
 * shared view, and takes the frame updates and state changes that they act on. Collaborators reach
 * one another by reference rather than through this class, so the clock, the camera and the
 * equipment are shared objects with a single copy here. The frame's work goes through Update and
 * LateUpdate.
 */
#pragma once

#include <string_view>

#include "engine/inject/view.h"
#include "kit/prelude.h"
#include "level/player/death_and_revive.h"
#include "level/player/level_finish.h"
#include "level/player/player_view.h"
#include "level/player/run_camera.h"
#include "level/player/run_start.h"
#include "level/player/runner_contacts.h"
#include "level/player/runner_equipment.h"
#include "level/player/runner_motion.h"
#include "level/player/watcher_count.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class GameSceneParts;
class IGameStateModel;
class IRunLevelResourcesModel;
class IRunModel;
// A scoped enum declared without a type is an int, so GameStateUpdate can take it by value without
// the header that lists its states.
enum class GameState;
struct CubeMissSignal;
struct GameRuntimeProgressSignal;
struct GameStateUpdateSignal;
struct GetReadyGamePosSignal;
struct InputHitRankSignal;
struct PlayerMoveSignal;
struct FellowHeadTFSignal;
struct PlayGetStingCrushFXSignal;
struct SetSensitiveSignal;

// The runner's side of a run. Each frame it sets the runner's place from the run's clock and the finger, sweeps it
// there through whatever stands on the way, and tells the track. The jobs belong to the collaborators below.
class PlayerMediator : public Mediator<PlayerView> {
 public:
  // For the developers' console (`LevelFinish::PassLevel`).
  void PassLevel() { _finish.PassLevel(); }

 protected:
  void OnRegister() override;

 private:
  void Init();
  void Update() override;
  void LateUpdate() override;
  bool IsRunning() const;
  Vec3 MovePlayer();

  void GameStateUpdate(GameState state);
  void CheckProgressToReport(float seconds);
  void AnimatorStateEnter(std::string_view state, int layer);
  void AnimatorStateExit(std::string_view state, int layer);
  void Complete();

  Vec3 _targetPosition{0};
  Ref<AudioSource> _audioSource;

  // Members are built in the order they stand in, and the later ones are handed references to the
  // earlier. RunStart comes last because it holds six of the others. Keep a collaborator below
  // whatever its constructor names; on the way out they are destroyed in reverse, so a holder goes
  // before what it refers to.
  RunClock _clock{*this};
  RunnerSteering _steering{*this};
  RunCamera _camera{*this, view};
  StingProps _stingProps{*this, view};
  WatcherCount _watchers{*this};
  DeathAndRevive _death{*this, view};
  LevelFinish _finish{*this, view, _camera};
  RunnerContacts _contacts{*this, view, _clock, _watchers, _death, _finish};
  RunnerEquipment _equipment{*this, view, _camera};
  RunStart _start{*this, view, _steering, _clock, _camera, _stingProps, _equipment};

  Inject<IGameStateModel> gameStateModel;
  Inject<IRunModel> runModel;
  Inject<IRunLevelResourcesModel> runLevelResourcesModel;
  Inject<GameStateUpdateSignal> gameStateUpdate;
  Inject<GameRuntimeProgressSignal> gameRuntimeProgress;
  Inject<GetReadyGamePosSignal> getReadyGamePos;
  Inject<SetSensitiveSignal> setSensitive;
  Inject<PlayerMoveSignal> playerMove;
  Inject<InputHitRankSignal> inputHitRank;
  Inject<CubeMissSignal> cubeMiss;
  Inject<PlayGetStingCrushFXSignal> playGetStingCrushFX;
  Inject<FellowHeadTFSignal> fellowHead;
  Inject<GameSceneParts> sceneParts;
};

}  // namespace marvolune
