#pragma once

#include "bake/levels/level.h"
#include "bake/music/arranger.h"

namespace bake {

// The fastest drag that a level of this difficulty may ask for, in lanes per second.
double DragSpeed(Difficulty difficulty);

// Cubes on the notes of the tune, to the right as it rises; then whatever else the difficulty brings.
std::vector<Entity> DesignTrack(const Score& score, const Arrangement& arrangement, Difficulty difficulty);

}  // namespace bake
