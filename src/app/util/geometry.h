#pragma once

#include <cmath>
#include <numeric>
#include <span>

#include "engine/core/engine.h"
#include "kit/prelude.h"

namespace marvolune {

class TransTool {
 public:
  // A list that is too short gives all ones or all zeros.
  static Vec3 ToVec3(std::span<const float> list, bool useVec3One) {
    return list.size() >= 3 ? Vec3(list[0], list[1], list[2]) : Vec3(useVec3One ? 1 : 0);
  }

  // A far-away spot that nobody else was given, where a preview can be rendered undisturbed.
  static Vec3 NoRepetPos() { return Vec3(kFirstSpot + kSpotSpacing * Engine::Get<TransTool>()._length++); }

 private:
  static constexpr float kFirstSpot = 999, kSpotSpacing = 50;

  int _length = 0;
};

}  // namespace marvolune
