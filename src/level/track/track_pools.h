#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/util/object_pool.h"
#include "level/track/parkour_beat_model.h"

namespace engine {
class Object;
}

namespace marvolune {

class IRunLevelResourcesModel;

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

}  // namespace marvolune
