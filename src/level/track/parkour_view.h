#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "app/util/object_pool.h"
#include "engine/inject/view.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/track/parkour_beat_model.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace marvolune {

class IRunLevelResourcesModel;
class IRunModel;
class ISessionModel;
class IUsrDataModel;
struct SetVolSignal;

// The running track: its road pieces "Road0" to "Road4", the runner "Player", the spectrum bars "AudioVisualization",
// the finish "endentity" and the places "ReadyGameTrigger" and "PullSwordTrigger".
class ParkourView : public View {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/game/ParkourView";

  // Also gives the runner its view.
  void Init(int roadCount);

  std::vector<Ref<Object>> roadObjs;
  Ref<Object> player;
  Ref<Object> _audioVisualization;
};

// A channel through which a level makes objects rise.
struct RiseFlag {
  // From the wave marker to the start marker.
  void SetStartDistan();

  bool isRiseFlag = false;             // objects spawned now rise
  float startDistance = 0;             // the lead, in units
  std::optional<BeatModel> beatModel;  // the last start marker
  std::optional<BeatModel> waveModel;
};

// The track's objects by kind, each kind in a pool of its own. Fakes have a pool for each label, and never go back.
class TrackPools {
 public:
  static constexpr int kCubePoolInitialSize = 20, kStingPoolInitialSize = 20, kRiseCubePoolInitialSize = 20,
                       kRiseStingPoolInitialSize = 20, kJiucaiPoolInitialSize = 30, kRiseJiucaiPoolInitialSize = 30;

  using Record = std::shared_ptr<ParkourBeatModel>;

  TrackPools();
  // Makes the pre-warmed objects under `root`.
  void Init(Object& root, IRunLevelResourcesModel& resources);
  Record Obtain(ParkourEnemyType type);
  void Release(const Record& record);
  Record ObtainFake(const std::string& label);
  int CountAll(ParkourEnemyType type) const;

 private:
  using Pool = ObjectPool<ParkourBeatModel>;

  Pool& PoolOf(ParkourEnemyType type);
  void SetParkourBeatModel(ParkourBeatModel& record, ParkourEnemyType type);
  void InitPool(ParkourEnemyType type, int count);

  Ref<Object> _root;
  IRunLevelResourcesModel* _resources = nullptr;
  std::map<ParkourEnemyType, Pool> _pools;
  std::map<std::string, Pool> StaticCubePool;
};

// The four channels through which a level makes objects rise, opened and closed by its markers.
class RiseChannels {
 public:
  // Takes a start, wave or end marker. False for any other label.
  bool Mark(const BeatModel& marker);
  // Tells a rising object just spawned at `z` whether and from where it rises. `startZ` is where the song begins.
  void Arm(const ParkourBeatModel& record, float z, float startZ) const;

  const std::array<RiseFlag, 4>& Flags() const { return _flags; }

 private:
  std::array<RiseFlag, 4> _flags;  // by `RiseFlagType`
};

// The song: its source on the track, and the run clock that keeps time with it.
class TrackMusic : public Owner {
 public:
  explicit TrackMusic(Owner& parent) : Owner(parent) {}

  // Puts the level's music on the track.
  void Init(Object& track);
  // From the start, with the clock from zero.
  void Play();
  void Resume();
  void Pause();
  // The song's time, as the player hears it; 0 before the run clock exists.
  float Seconds() const;
  Ref<AudioSource> Source() const { return _audioSource; }

 private:
  Inject<IRunLevelResourcesModel> resources;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SetVolSignal> setVol;
  Inject<MusicAudioSoruceSignal> musicSource;

  Ref<AudioSource> _audioSource;
};

// The fakes on show: each rides ahead of the runner until its end marker.
class FakeItems {
 public:
  void Add(int key, float volume, Ref<Object> item);
  // The first with this key whose volume is within 0.1.
  void DisableFakeObject(int key, float volume);
  void DisableAll();
  int Count() const { return static_cast<int>(_items.size()); }

 private:
  struct Item {
    int index;       // the lane key of its start
    float distance;  // the volume of its start
    Ref<Object> object;
  };
  std::vector<Item> _items;
};

// The two lasers along the track, which shake when the runner cuts or lands in an outer lane.
class TrackLasers {
 public:
  enum class Side { None, Left, Right };

  // Which laser shakes when the runner, who was at `lastX`, has come to `x`: one that lands in an outer lane after a
  // move of at least `offset`.
  static Side LandingSide(float x, float lastX, float offset);

  void Find();
  void ShakeLeft();
  void ShakeRight();
  void CheckMoveLaser(float x, float lastX, float offset);

 private:
  Ref<Animator> _laserLeft, _laserRight;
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
  Inject<IUsrDataModel> usrDataModel;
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
  Ref<Object> _endEntity;
  Ref<Object> _playerFollower;
};

}  // namespace marvolune
