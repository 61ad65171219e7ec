#pragma once

#include <string>

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The store's cell of a season's pass: its words, its price and the door to the pass's offers. Each season has its
// own template, in its own colours.
struct StoreSeasonCell {
  static constexpr float kHeight = 312.8f;
  // The seasons the game ships with.
  static constexpr int kSeasons = 4;

  static std::string PathOf(int seasonId);
  static Node Template(int seasonId);
  static void AddTemplates();
};

}  // namespace marvolune
