#pragma once

#include "engine/core/ref.h"
#include "kit/prelude.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace marvolune {

// The two lasers along the track, which shake when the runner cuts or lands in an outer lane.
class TrackLasers {
 public:
  enum class Side { None, Left, Right };

  // Which laser shakes when the runner, who was at `lastX`, has come to `x`: one that lands in an outer lane after a
  // move of at least `offset`.
  static Side LandingSide(float x, float lastX, float offset);

  void Find(const Object& background);
  void ShakeLeft();
  void ShakeRight();
  void CheckMoveLaser(float x, float lastX, float offset);

 private:
  Ref<Animator> _laserLeft, _laserRight;
};

}  // namespace marvolune
