#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// Repeatable chance for the game's rules (SplitMix64): a seed gives the same numbers on every machine.
// Not for secrets. The game's source is `Engine::Get<Random>()`.
class Random {
 public:
  Random() = default;
  explicit Random(uint64_t seed) : _state(seed) {}

  void Seed(uint64_t seed) { _state = seed; }
  uint64_t Next();

  // From `least` up to but without `top`; `least` if there is nothing between them.
  int Range(int least, int top);
  float Range(float least, float most);
  // From 0 up to but without 1.
  float Value();
  // In the hyphenated lower-case form of 36 characters.
  std::string Guid();

  // Throws for an empty list.
  template <class List>
  auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
      std::swap(list[count - 1], list[Range(0, count)]);
  }

 private:
  uint64_t _state = 0;
};

}  // namespace engine
