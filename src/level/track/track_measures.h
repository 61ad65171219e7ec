#pragma once

#include "app/util/effect_hide_layer.h"
#include "engine/core/math.h"
#include "kit/prelude.h"

// What the track, the runner and the scenery agree on. The run goes along +z, and a lane is one unit wide.
namespace marvolune::track {

inline constexpr float kSpeed = 30;  // units for each second of music
inline constexpr float kOuterLaneX = 2;
inline constexpr float kRoadWidth = 5;

// Where the runner's feet stand when the song begins. The camera's poses are set around this point.
inline constexpr Vec3 kStart{0, 0.127f, 10.32f};
inline constexpr float kRoadY = kStart.y;
inline constexpr float kObjectY = kRoadY + 0.3f;
// Where objects wait while they are out of use.
inline constexpr Vec3 kParking{0, 0, -999};

// Keys 5 to 9 are the lanes from right to left; any other is the middle.
constexpr float LaneX(int key) { return key >= 5 && key <= 9 ? static_cast<float>(7 - key) : 0; }

struct ColliderBox {
  Vec3 centre, size;
};
// Together they cut a cube up to 0.75 to the side, from 0.9 ahead to 1.4 behind: a cut sounds on the beat, and a late
// swerve still counts. A sting kills only within 0.5 to the side and 0.75 along. Neither reaches the next lane.
inline constexpr ColliderBox kRunnerBox{{0, 0.75f, 0}, {0.6f, 1.5f, 1}};
inline constexpr ColliderBox kCubeBox{{0, 0.2f, 0.25f}, {0.9f, 1, 1.3f}};
inline constexpr ColliderBox kStingBox{{0, 0.2f, 0}, {0.4f, 1, 0.5f}};
// It fills what lies past the finish line. The run's clock holds the runner within its near end, so a frame of any
// length, or a clock that leaps on by hours, ends inside it.
inline constexpr ColliderBox kEndBox{{0, 0, 5000.5f}, {20, 40, 10000}};

// Tags of the scene's objects. Those of targets and stings are in `GameBeatLabel`.
inline constexpr const char* kBackgroundTag = "Background";
inline constexpr const char* kFollowerTag = "PlayerFollower";  // keeps level with the runner, on the middle lane

}  // namespace marvolune::track
