/*
 * Runs the track during a song: it turns queued beats into objects ahead of the runner, retires
 * those left behind, and carries passed road pieces to the front. `Init` waits for the templates
 * and fills the pools, `NewGame` fixes the starting point that beat positions are measured from,
 * and then each move of the runner goes through `CheckRoad`. Spawned objects come from `_pools`,
 * stay in `_enemyList` while in play and go back through `Retire`; fakes are kept apart in
 * `_fakes`.
 */
#include "level/track/parkour_view.h"

#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/render/mesh_renderer.h"
#include "level/game_scene.h"
#include "level/player/player_view.h"
#include "level/run_level_resources_model.h"
#include "level/track/rise_views.h"

namespace marvolune {
namespace {

namespace Label = GameBeatLabel;

// The scene whose road takes the third of the other materials.
constexpr const char* kMonochromeScene = "-3";
constexpr size_t kMonochromeRoadMaterial = 2;
// More objects than a track ever holds at once, so that spawning never grows the list of them.
constexpr size_t kLiveObjectsReserved = 256;
// How far ahead of the runner a fake rides: units for each unit of its volume and each second of a beat.
constexpr float kFakeUnitsPerVolume = 1.5f;

}  // namespace

static_assert(ParkourMediator::RoadCount == 5, "the track's template has five road pieces, and its view binds each");

void ParkourView::Init() { BINDER_PROLOGUE(); }

// The view binds its parts first, because the lines below and the listeners use them. The end
// object stays hidden until `SpawnEnd` shows it.
void ParkourMediator::OnRegister() {
  view->Init();
  Listen(*playerMove, &ParkourMediator::CheckRoad);
  Listen(*gameStateUpdate, &ParkourMediator::GameStateUpdate);
  Listen(*laserShakeLeft, [this] { _lasers.ShakeLeft(); });
  Listen(*laserShakeRight, [this] { _lasers.ShakeRight(); });
  view->endEntity->SetActive(false);
  Init();
}

// Tries again after `kRetrySeconds` until all three templates are there. `_initialized` is set
// last, and until then `CheckRoad` ignores the runner's moves.
void ParkourMediator::Init() {
  if (!resources->BeatBlockObj || !resources->StingObj || !resources->JiucaiObj) {
    Log("WaitForBlockLoad");
    CallAfter(kRetrySeconds, &ParkourMediator::Init);
    return;
  }
  _pools.Init(view->object, *resources);
  _enemyList.reserve(kLiveObjectsReserved);
  SetAmbient(0);
  _lasers.Find(*sceneParts->background);
  view->player->GetOrAdd<PlayerView>();
  _initialized = true;
}

void ParkourMediator::NewGame() {
  if (runModel->RunScene() == kMonochromeScene) {
    const std::shared_ptr<AmbientMatUsing> materials = ResFinder::ambientMatUsing();
    if (materials && materials->_otherMatArr.size() > kMonochromeRoadMaterial) {
      for (const Ref<Object>& road : view->roadObjs) {
        if (const Ref<MeshRenderer> renderer = road->Get<MeshRenderer>()) {
          renderer->material = materials->_otherMatArr[kMonochromeRoadMaterial];
        }
      }
    }
  }
  // Read from the first beat while the queue still has one, for `ReviveToClearEnemy` to use later;
  // an empty queue leaves the former value.
  if (!resources->BeatModels.empty()) _perBeatTime = resources->BeatModels.front().PerBeatTime();
  _playerStartPosition = view->readyTrigger->Position();
  // Last and current start out equal, so the lasers see no sideways move before the first step.
  _playerCurrentPosition = _playerLastPosition = _playerStartPosition;
  readyGamePos->Dispatch(_playerStartPosition);
  pullSwordPos->Dispatch(view->pullSwordTrigger->Position());
  _playerCurrentRoad = 0;
  _fakes.DisableAll();
  _music.Init(view->object);
}

// Only a run that comes from `LReady` starts the music; any other way into `Running` resumes it
// where it was paused.
void ParkourMediator::GameStateUpdate(GameState state) {
  switch (state) {
    case GameState::LoadingFinish: return NewGame();
    case GameState::Running: return gameStateModel->PreState == GameState::LReady ? _music.Play() : _music.Resume();
    case GameState::Dead:
    case GameState::SysPPause:
    case GameState::UiPause: return _music.Pause();
    case GameState::Revive: return ReviveToClearEnemy();
    default: return;
  }
}

void ParkourMediator::Update() {
  if (gameStateModel->State() != GameState::Running) return;
  runtimeProgress->Dispatch(SongSeconds());
  _lasers.CheckMoveLaser(_playerCurrentPosition.x, _playerLastPosition.x, sessionModel->LaserShakeOffset);
}

// The ambience follows the song's clock, while the rest follows the runner's z. The last position
// is saved before it is overwritten, since `Update` compares the two for the lasers.
void ParkourMediator::CheckRoad(Vec3 position) {
  if (!_initialized) return;
  SetAmbient(SongSeconds());
  ClearEnemy(position.z);
  _playerLastPosition = _playerCurrentPosition;
  _playerCurrentPosition = position;
  MoveRoads(position.z);
  GenerateBeatBlock(position.z);
  ApplyFunctionModel(position.z);
}

// Only the front is looked at, so the queue must be in order of time. If the clock jumps, all the
// entries that are due go out in one call, in order.
void ParkourMediator::SetAmbient(float seconds) {
  std::deque<AmbientModel>& queue = resources->AmbientModels;
  while (!queue.empty() && queue.front().BeatTime() <= seconds) {
    const AmbientModel due = std::move(queue.front());
    queue.pop_front();
    injectAmbient->Dispatch(due);
  }
}

void ParkourMediator::ClearEnemy(float z) {
  // From the end, so that entries can go on the way.
  for (size_t index = _enemyList.size(); index-- > 0;) {
    // Checked again because handling an entry can shorten the list.
    if (index < _enemyList.size()) ClearOneEnemy(index, z);
  }
}

void ParkourMediator::ClearOneEnemy(size_t index, float z) {
  // A copy of the pointer, which keeps the record alive and valid when `Retire` takes it out of
  // the list.
  const TrackPools::Record record = _enemyList[index];
  const Vec3 position = record->SpawnedObject->Position();
  // Setting `IsMiss` keeps a cube from being reported again on later moves, as it stays in the
  // list until it is `ClearCubeOffset` behind.
  if (position.z < z - MissOffset && IsCube(record->parkourEnemyType) && !record->IsCut() && !record->IsMiss()) {
    record->cubeView->IsMiss = true;
    inputHitRank->Dispatch(InputHitRank::Miss);
    cubeMiss->Dispatch(position);
  }
  // The end object belongs to the view and not to the pools, and fakes are ended by their own
  // markers, so neither is retired here.
  const bool stays =
      record->parkourEnemyType == ParkourEnemyType::EndEntity || record->parkourEnemyType == ParkourEnemyType::FakeItem;
  if (position.z < z - ClearCubeOffset && !stays) Retire(record);
}

// `record` must not refer to an entry of `_enemyList` itself, since `std::erase` moves the entries
// while it still compares with it. The view is reset before the release, so that the pool gets
// back an object without its cut or miss.
void ParkourMediator::Retire(const TrackPools::Record& record) {
  record->RecycleView();
  std::erase(_enemyList, record);
  _pools.Release(record);
}

void ParkourMediator::MoveRoads(float z) {
  const std::vector<Ref<Object>>& roads = view->roadObjs;
  // Road by road until the runner stands on one: after a leap of the clock, many at once.
  for (;;) {
    const int next = (_playerCurrentRoad + 1) % RoadCount;
    const float length = roads[next]->LocalScale().x;
    // Compares the runner with the near edge of the next piece: one of length 100 centred at z =
    // 150 is reached at 100 plus `RoadArriveOffset`. A length that isn't positive ends the loop,
    // which could otherwise run forever.
    if (!(length > 0) || !(z > roads[next]->Position().z - 0.5f * length + RoadArriveOffset)) return;
    _playerCurrentRoad = next;
    Object& passed = *roads[(next + RoadCount - 1) % RoadCount];
    // The piece just left jumps over all five, so 500 ahead for a length of 100. This takes the
    // next piece's length for every piece, so they must be equally long.
    passed.SetLocalPosition(passed.LocalPosition() + Vec3(0, 0, RoadCount * length));
  }
}

void ParkourMediator::GenerateBeatBlock(float z) {
  using enum ParkourEnemyType;
  std::deque<BeatModel>& queue = resources->BeatModels;
  while (!queue.empty()) {
    // Worked out before the beat is moved out of the queue. The loop stops at the first beat too
    // far ahead, so the beats must be in order of time.
    const float bz = ZOf(queue.front());
    if (bz > z + GenerateCubeOffset) break;
    const BeatModel beat = std::move(queue.front());
    queue.pop_front();
    // Views the name in the local `beat`, which outlives the queue's entry that was just removed.
    const std::string_view label = beat.ModelName;
    if (label == Label::Cube) {
      Spawn(beat, Cube, RiseFlagType::Null, bz);
    } else if (label == Label::JiuCai) {
      Spawn(beat, JiuCai, RiseFlagType::Null, bz);
    } else if (label == Label::Sting) {
      Spawn(beat, Sting, RiseFlagType::Null, bz);
    } else if (label == Label::EndEntity) {
      SpawnEnd(beat, bz);
    } else if (Label::IsRiseCube(label) || Label::IsRiseJiucai(label) || Label::IsRiseSting(label)) {
      // For a rising kind, the label gives both the type to spawn and the channel that `_rise`
      // arms it with.
      Spawn(beat, Label::GetRiseParkourType(label), Label::GetRiseFlagType(label), bz);
    } else if (!_rise.Mark(beat)) {
      LogWarning("There is a new type----->{}", label);
    }
  }
}

// A pooled record may carry the settings of its last use, so the channel is overwritten and the
// collider switched on before it joins the list.
void ParkourMediator::Spawn(const BeatModel& beat, ParkourEnemyType type, RiseFlagType channel, float z) {
  const TrackPools::Record record = _pools.Obtain(type);
  record->riseFlagType = channel;
  if (record->boxCollider) record->boxCollider->SetEnabled(true);
  Place(record, beat, z);
  _rise.Arm(*record, z, _playerStartPosition.z);
  _enemyList.push_back(record);
}

// Wraps the view's one end object in a fresh record instead of a pooled one. It has no cube or
// sting view, so it can't count as cut or missed.
void ParkourMediator::SpawnEnd(const BeatModel& beat, float z) {
  const Ref<Object>& end = view->endEntity;
  const auto record = std::make_shared<ParkourBeatModel>();
  record->SpawnedObject = end;
  record->parkourEnemyType = ParkourEnemyType::EndEntity;
  record->Initialized = true;
  record->boxCollider = end->Get<BoxCollider>();
  if (record->boxCollider) record->boxCollider->SetEnabled(true);
  end->SetActive(true);
  Place(record, beat, z);
  _enemyList.push_back(record);
}

void ParkourMediator::Place(const TrackPools::Record& record, const BeatModel& beat, float z) {
  record->SpawnedObject->SetLocalPosition({track::LaneX(beat.TrackIndex), _playerStartPosition.y + 0.3f, z});
}

void ParkourMediator::ApplyFunctionModel(float z) {
  std::deque<BeatModel>& queue = resources->FunctionBeatModels;
  // A marker takes effect once the runner reaches its z, unlike the beats, which are spawned
  // `GenerateCubeOffset` early.
  while (!queue.empty() && ZOf(queue.front()) <= z) {
    const BeatModel beat = std::move(queue.front());
    queue.pop_front();
    if (beat.ModelName == Label::FakeItemEnd) {
      _fakes.DisableFakeObject(beat.TrackIndex, beat.Volume);
      continue;
    }
    const TrackPools::Record record = _pools.ObtainFake(beat.ModelName);
    // With no fake for this name the marker is used up and the next one is tried.
    if (!record) continue;
    Object& item = *record->SpawnedObject;
    _fakes.Add(beat.TrackIndex, beat.Volume, &item);
    // A volume of 2 with beats of 0.5 seconds puts the fake 1.5 units ahead of the runner.
    const Vec3 lead(track::LaneX(beat.TrackIndex), _playerStartPosition.y + 0.3f,
                    z + beat.Volume * kFakeUnitsPerVolume * beat.PerBeatTime());
    const Vec3 world = view->object.ToWorld(lead);
    const Ref<PositionConstraint> constraint = item.Get<PositionConstraint>();
    if (constraint) {
      // The offset is the gap between the fake's place and the follower, set before the constraint
      // is switched on so that the fake keeps this lead and doesn't jump.
      constraint->offset = world - sceneParts->follower->Position();
      constraint->source = sceneParts->follower;
      constraint->SetEnabled(true);
    }
    item.SetPosition(world);
  }
}

// Uncut plain cubes within `ResumeDestroyCubeBeat` beats ahead are credited as perfect hits, and
// then the way is cleared. At a speed of 20 and 0.5 seconds a beat, one beat is 10 units.
void ParkourMediator::ReviveToClearEnemy() {
  const float z = _playerCurrentPosition.z, beatLength = track::kSpeed * _perBeatTime;
  for (size_t index = _enemyList.size(); index-- > 0;) {
    const TrackPools::Record record = _enemyList[index];
    if (record->parkourEnemyType == ParkourEnemyType::Cube && !record->IsCut() &&
        record->SpawnedObject->Position().z < z + ResumeDestroyCubeBeat * beatLength) {
      inputHitRank->Dispatch(InputHitRank::Perfect);
    }
  }
  // The larger of the two reaches is used, so that a cube credited above is also removed and can't
  // be hit a second time.
  ClearEnemyInRevive(z + std::max(ResumeDestroyBeat, ResumeDestroyCubeBeat) * beatLength);
}

// Goes from the end, as each `Retire` shortens the list. Everything up to the bound goes,
// including what lies behind the runner, except the end object.
void ParkourMediator::ClearEnemyInRevive(float bound) {
  for (size_t index = _enemyList.size(); index-- > 0;) {
    if (index >= _enemyList.size()) continue;
    const TrackPools::Record record = _enemyList[index];
    if (record->parkourEnemyType != ParkourEnemyType::EndEntity && record->SpawnedObject->Position().z <= bound) {
      Retire(record);
    }
  }
}

// Turns a beat's time into a place: with a start at z = 5 and a speed of 20, a beat at 3 seconds
// lies at 65.
float ParkourMediator::ZOf(const BeatModel& beat) const {
  return beat.BeatTime() * track::kSpeed + _playerStartPosition.z;
}

}  // namespace marvolune
