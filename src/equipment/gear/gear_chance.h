#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace marvolune {

// The chance that the Gear page's shops draw from. The menu keeps the game's chance as it comes up and makes the page
// only when it first opens: however late that is, the page draws as it is made what it would have drawn had it come
// with the menu, and the game's own draws in between move none of its draws. Once the page stands, the kept chance
// is let go, and later draws start from where the game's chance stands.
struct GearChance {
  std::optional<engine::Random> kept;

  void Keep() { kept = engine::Engine::Get<engine::Random>(); }
  void LetGo() { kept.reset(); }
  // A copy to draw from, which moves neither the kept chance nor the game's.
  engine::Random Draw() const { return kept ? *kept : engine::Engine::Get<engine::Random>(); }
};

}  // namespace marvolune
