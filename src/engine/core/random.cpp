/*
 * Each draw steps one 64-bit state and scrambles a copy of it, so a result depends on the seed and
 * on how many draws came before.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

namespace engine {

uint64_t Random::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int least, int top) {
  if (top <= least) return least;
  // Widened first, as the distance may overflow an int: -2147483648 to 2147483647 is 4294967295.
  const uint64_t count = int64_t{top} - least;
  return static_cast<int>(least + static_cast<int64_t>(Next() % count));
}

float Random::Range(float least, float most) { return Mix(least, most, Value()); }

// A float holds 24 bits exactly.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

std::string Random::Guid() {
  const uint64_t high = Next(), low = Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
