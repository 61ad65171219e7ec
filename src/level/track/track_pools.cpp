/*
 * Builds track objects on demand and keeps them for reuse. Obtain takes a record from the pool of
 * its type and fills it the first time, and Release sends it back by the type stored in it. Fakes
 * have a pool for each label instead. Init must run before anything is obtained, since building
 * needs the root and the resources.
 */
#include "level/track/track_pools.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "level/run_level_resources_model.h"
#include "level/track/rise_views.h"

namespace marvolune {
namespace {

constexpr ParkourEnemyType kPooledTypes[] = {ParkourEnemyType::Cube,      ParkourEnemyType::Sting,
                                             ParkourEnemyType::JiuCai,    ParkourEnemyType::RiseCube,
                                             ParkourEnemyType::RiseSting, ParkourEnemyType::RiseJiucai};

}  // namespace

TrackPools::TrackPools() {
  for (ParkourEnemyType type : kPooledTypes) {
    _pools.emplace(type, Pool({}, [](const Record& record) { record->Recycle(); }));
  }
}

void TrackPools::Init(Object& root, IRunLevelResourcesModel& resources) {
  _root = &root;
  _resources = &resources;
  InitPool(ParkourEnemyType::Cube, kCubePoolInitialSize);
  InitPool(ParkourEnemyType::Sting, kStingPoolInitialSize);
  InitPool(ParkourEnemyType::JiuCai, kJiucaiPoolInitialSize);
  InitPool(ParkourEnemyType::RiseCube, kRiseCubePoolInitialSize);
  InitPool(ParkourEnemyType::RiseSting, kRiseStingPoolInitialSize);
  InitPool(ParkourEnemyType::RiseJiucai, kRiseJiucaiPoolInitialSize);
}

void TrackPools::InitPool(ParkourEnemyType type, int count) {
  std::vector<Record> records;
  // All are taken before any goes back: releasing each one at once would let the next Obtain reuse
  // it, and the pool would start with a single object.
  for (int i = 0; i < count; ++i) records.push_back(Obtain(type));
  for (const Record& record : records) {
    record->RecycleView();
    Release(record);
  }
}

TrackPools::Record TrackPools::Obtain(ParkourEnemyType type) {
  Record record = PoolOf(type).Obtain();
  if (!record->Initialized) SetParkourBeatModel(*record, type);
  return record;
}

// FakeItem is not among kPooledTypes, so a record from ObtainFake has no pool here.
void TrackPools::Release(const Record& record) { PoolOf(record->parkourEnemyType).Release(record); }

TrackPools::Record TrackPools::ObtainFake(const std::string& label) {
  const auto found = _resources->FakePrefabObj.find(label);
  // A label without a prefab gives null, so callers have to check the result.
  if (found == _resources->FakePrefabObj.end() || !found->second) return nullptr;
  Record record = StaticCubePool.try_emplace(label).first->second.Obtain();
  if (!record->Initialized) {
    record->SpawnedObject = found->second->Instantiate(_root);
    record->parkourEnemyType = ParkourEnemyType::FakeItem;
    record->Initialized = true;
  }
  return record;
}

int TrackPools::CountAll(ParkourEnemyType type) const { return _pools.at(type).CountAll(); }

TrackPools::Pool& TrackPools::PoolOf(ParkourEnemyType type) { return _pools.at(type); }

void TrackPools::SetParkourBeatModel(ParkourBeatModel& record, ParkourEnemyType type) {
  using enum ParkourEnemyType;
  const bool isSting = type == Sting || type == RiseSting;
  const bool isJiucai = type == JiuCai || type == RiseJiucai;
  // Rising kinds share the template of their plain kind; the view added below is what makes them
  // rise.
  const auto& made = isSting ? _resources->StingObj : isJiucai ? _resources->JiucaiObj : _resources->BeatBlockObj;
  const Ref<Object> spawned = made->Instantiate(_root);
  record.SpawnedObject = spawned;
  record.parkourEnemyType = type;
  if (isSting) {
    if (type == RiseSting) {
      record.riseStingView = spawned->Add<RiseStingView>();
      // Both fields point to the same view, so code that handles plain stings works on this one
      // too, while the set rise field marks it as rising.
      record.stingView = record.riseStingView;
    } else {
      record.stingView = spawned->Add<StingView>();
    }
    // Bound as the view was added, under the track's live context.
    record.boxCollider = record.stingView->collider;
  } else {
    if (type == RiseCube || type == RiseJiucai) {
      record.riseCubeView = spawned->Add<RiseCubeView>();
      record.cubeView = record.riseCubeView;
    } else {
      record.cubeView = spawned->Add<CubeView>();
    }
    record.boxCollider = spawned->Get<BoxCollider>();
    const int sounds = static_cast<int>(_resources->HitSounds.size());
    // Drawn while building, so a reused cube is not given a new sound here.
    record.cubeView->soundIndex = Engine::Get<Random>().Range(0, sounds);
  }
  record.Initialized = true;
}

}  // namespace marvolune
