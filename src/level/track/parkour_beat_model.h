#pragma once

#include "engine/core/ref.h"
#include "level/game_beat_label.h"
#include "level/parkour_enemy_type.h"
#include "level/track/track_measures.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace marvolune {

class CubeView;
class RiseCubeView;
class RiseStingView;
class StingView;

// One object that the track has made, as its pools keep it. Of the views, only those of its kind are set: a rising
// cube has both `CubeView` and `RiseCubeView`, since one is the other.
struct ParkourBeatModel {
  // Out of use, it waits at the parking place.
  void Recycle();
  // Lets its view undo a cut or a miss.
  void RecycleView() const;
  bool IsCut() const;
  bool IsMiss() const;

  Ref<Object> SpawnedObject;
  Ref<CubeView> cubeView;
  Ref<StingView> stingView;
  Ref<RiseStingView> riseStingView;
  Ref<RiseCubeView> riseCubeView;
  Ref<BoxCollider> boxCollider;
  RiseFlagType riseFlagType = RiseFlagType::Null;
  ParkourEnemyType parkourEnemyType = ParkourEnemyType::Null;
  bool Initialized = false;
};

}  // namespace marvolune
