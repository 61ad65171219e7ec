#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;

// A movement of the objects below an animator, which it finds by name.
//
//   AnimationClip{"Nod", 0.6f, true}.Turn("Head", {{0, {0, 0, 0}}, {0.3f, {20, 0, 0}}, {0.6f, {0, 0, 0}}})
struct AnimationClip {
  enum Channel { kPosition, kRotation, kScale, kChannels };

  struct Key {
    float seconds;
    Vec3 value;
    // How the value comes to this key. Unset, it runs through the keys on a smooth curve.
    std::optional<Ease> ease;
  };
  struct Track {
    std::string target;
    Channel channel;
    std::vector<Key> keys;  // in order of time; in a loop, the last repeats the first

    Vec3 ValueAt(float seconds, bool loops) const;
  };

  // Local positions, local Euler angles and local scales.
  AnimationClip& Move(std::string target, std::vector<Key> keys);
  AnimationClip& Turn(std::string target, std::vector<Key> keys);
  AnimationClip& Scale(std::string target, std::vector<Key> keys);

  std::string name;
  float length = 0;  // seconds
  bool loops = false;
  // For whatever else the clip changes, a colour say. It is not blended, and is always called for a clip's end.
  std::function<void(Object& animated, float seconds)> sample;
  std::vector<Track> tracks;
};

}  // namespace engine
