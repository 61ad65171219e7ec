#include "level/track/track_lasers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

// A lane is reached when the runner is this close to it.
constexpr float kLaneReached = 0.1f;

}  // namespace

void TrackLasers::Find(const Object& background) {
  // The edge lights come with the song's scene, loaded at run time, and not every scene has them.
  _laserLeft = background.Find<Animator>("Laser/Track Laser/Bottom LightLeft");
  _laserRight = background.Find<Animator>("Laser/Track Laser/Bottom LightRight");
}

void TrackLasers::ShakeLeft() {
  if (_laserLeft) _laserLeft->Play("LaserLeftShake");
}

void TrackLasers::ShakeRight() {
  if (_laserRight) _laserRight->Play("LaserRightShake");
}

TrackLasers::Side TrackLasers::LandingSide(float x, float lastX, float offset) {
  if (std::abs(lastX - x) < offset) return Side::None;
  for (const float outer : {track::kOuterLaneX, -track::kOuterLaneX}) {
    if (std::abs(x - outer) < kLaneReached && std::abs(lastX - outer) > kLaneReached) {
      return outer > 0 ? Side::Right : Side::Left;
    }
  }
  return Side::None;
}

void TrackLasers::CheckMoveLaser(float x, float lastX, float offset) {
  const Side side = LandingSide(x, lastX, offset);
  if (side == Side::Right) ShakeRight();
  if (side == Side::Left) ShakeLeft();
}

}  // namespace marvolune
