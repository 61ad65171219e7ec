#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The store's cell of a season's pass: its words, its price and the door to the pass's offers. Each season has its
// own template, in its own colours.
struct StoreSeasonCell {
  static constexpr float kHeight = 312.8f;
  static Node Template(int seasonId);
  static void AddTemplates();
};

}  // namespace marvolune
