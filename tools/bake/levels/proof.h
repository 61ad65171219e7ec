#pragma once

#include <optional>

#include "bake/levels/level.h"

namespace bake {

// Follows every place where a runner can be who has cut all cubes, touched no sting and never dragged faster than
// `lanesPerSecond`. Gives the beat at which no such place is left, or nothing when a full combo is possible.
std::optional<double> FirstImpossibleBeat(const Level& level, double lanesPerSecond);

}  // namespace bake
