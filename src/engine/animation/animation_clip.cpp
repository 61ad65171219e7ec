/*
 * Samples keyframed tracks and builds clips from them. Move, Turn and Scale each append one track
 * and return the clip, so calls can be chained; ValueAt blends the two keys around a time, with
 * slopes from SlopeAt.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

// Level at the ends of a single pass, and carried over the seam of a loop.
Vec3 SlopeAt(const std::vector<AnimationClip::Key>& keys, size_t index, bool loops) {
  const size_t last = keys.size() - 1;
  const bool atEnd = index == 0 || index == last;
  if (atEnd && !loops) return Vec3(0);
  // At the seam the last key and the first count as one, so the slope spans the final and the
  // opening segment together.
  const size_t before = atEnd ? last : index, after = atEnd ? 0 : index;
  const Vec3 rise = keys[before].value - keys[before - 1].value + keys[after + 1].value - keys[after].value;
  const float run = keys[before].seconds - keys[before - 1].seconds + keys[after + 1].seconds - keys[after].seconds;
  return run > 0 ? rise / run : Vec3(0);
}

}  // namespace

Vec3 AnimationClip::Track::ValueAt(float seconds, bool loops) const {
  // Keys must be sorted by time and not be empty. Times outside them hold the nearest end value.
  // Otherwise from.seconds <= seconds < to.seconds, so span is above zero even where keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const size_t index = next - keys.begin();
  const Key &from = keys[index - 1], &to = *next;
  const float span = to.seconds - from.seconds, t = (seconds - from.seconds) / span, rest = 1 - t;
  // An ease on the key being reached replaces the smooth curve for that segment.
  if (to.ease) return Mix(from.value, to.value, Eased(*to.ease, t));
  const Vec3 bend = SlopeAt(keys, index - 1, loops) * rest - SlopeAt(keys, index, loops) * t;
  return Mix(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * rest);
}

AnimationClip& AnimationClip::Move(std::string target, std::vector<Key> keys) {
  tracks.push_back({std::move(target), kPosition, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Turn(std::string target, std::vector<Key> keys) {
  tracks.push_back({std::move(target), kRotation, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string target, std::vector<Key> keys) {
  tracks.push_back({std::move(target), kScale, std::move(keys)});
  return *this;
}

}  // namespace engine
