#pragma once

#include <array>
#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/track/fake_items.h"
#include "level/track/rise_channels.h"
#include "level/track/track_lasers.h"
#include "level/track/track_music.h"
#include "level/track/track_pools.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class GameSceneParts;
class IRunLevelResourcesModel;
class IRunModel;
class ISessionModel;

// The running track: its road pieces, the runner, the spectrum bars, the finish and the places where the runner
// stands ready and draws the blade.
class ParkourView : public View {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::ParkourView;

  BINDER_INJECT void Init();

  BIND_VIEWS("Road0", "Road1", "Road2", "Road3", "Road4") std::vector<Ref<Object>> roadObjs;
  BIND_VIEW("Player") Ref<Object> player;
  BIND_VIEW("AudioVisualization") Ref<Object> _audioVisualization;
  BIND_VIEW("endentity") Ref<Object> endEntity;
  BIND_VIEW("ReadyGameTrigger") Ref<Object> readyTrigger;
  BIND_VIEW("PullSwordTrigger") Ref<Object> pullSwordTrigger;
};

// Fills the track from the level's queues as the runner goes, and clears behind it: misses, recycling and the clearing
// at a revive. Its music plays and pauses with the run.
class ParkourMediator : public Mediator<ParkourView> {
 public:
  static constexpr int RoadCount = 5;
  static constexpr float RoadArriveOffset = 20;     // units into the next road before the last one moves
  static constexpr float GenerateCubeOffset = 100;  // spawn look-ahead
  static constexpr float MissOffset = 1.5f;         // an uncut cube this far behind is missed
  static constexpr float ClearCubeOffset = 15;      // objects this far behind are recycled
  static constexpr int ResumeDestroyCubeBeat = 2;   // beats ahead in which a revive grants the cubes
  static constexpr int ResumeDestroyBeat = 4;       // beats ahead that a revive clears
  static constexpr float kRetrySeconds = 0.02f;

  // For tests and the driver.
  const std::vector<TrackPools::Record>& LiveObjects() const { return _enemyList; }
  const TrackPools& Pools() const { return _pools; }
  const std::array<RiseFlag, 4>& RiseFlags() const { return _rise.Flags(); }
  const FakeItems& Fakes() const { return _fakes; }
  Ref<AudioSource> Music() const { return _music.Source(); }
  float SongSeconds() const { return _music.Seconds(); }

 protected:
  void OnRegister() override;

 private:
  void Init();
  void NewGame();
  void GameStateUpdate(GameState state);

  void CheckRoad(Vec3 position);
  void SetAmbient(float seconds);
  void ClearEnemy(float z);
  void ClearOneEnemy(size_t index, float z);
  void MoveRoads(float z);
  void GenerateBeatBlock(float z);
  void Spawn(const BeatModel& beat, ParkourEnemyType type, RiseFlagType channel, float z);
  void SpawnEnd(const BeatModel& beat, float z);
  void Place(const TrackPools::Record& record, const BeatModel& beat, float z);
  void ApplyFunctionModel(float z);
  void ReviveToClearEnemy();
  void ClearEnemyInRevive(float bound);
  void Retire(const TrackPools::Record& record);

  float ZOf(const BeatModel& beat) const;
  void Update() override;

  Inject<IRunLevelResourcesModel> resources;
  Inject<IGameStateModel> gameStateModel;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<PlayerMoveSignal> playerMove;
  Inject<GameStateUpdateSignal> gameStateUpdate;
  Inject<LaserShakeLeftSignal> laserShakeLeft;
  Inject<LaserShakeRightSignal> laserShakeRight;
  Inject<GetReadyGamePosSignal> readyGamePos;
  Inject<GetPullSwordPosSignal> pullSwordPos;
  Inject<InjectAmbientSignal> injectAmbient;
  Inject<GameRuntimeProgressSignal> runtimeProgress;
  Inject<InputHitRankSignal> inputHitRank;
  Inject<CubeMissSignal> cubeMiss;
  Inject<GameSceneParts> sceneParts;

  TrackPools _pools;
  FakeItems _fakes;
  TrackLasers _lasers;
  RiseChannels _rise;
  TrackMusic _music{*this};
  std::vector<TrackPools::Record> _enemyList;
  Vec3 _playerStartPosition{track::kStart};
  Vec3 _playerCurrentPosition{track::kStart}, _playerLastPosition{track::kStart};
  int _playerCurrentRoad = 0;
  float _perBeatTime = 0.5f;
  bool _initialized = false;
};

}  // namespace marvolune
