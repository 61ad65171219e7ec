#pragma once

#include "catalogue/records/level_rows.h"

namespace marvolune {

// Four songs that are new to the player and like the target: up to two hot ones by its artist, content or genre, then
// random ones of its genre, then any hot ones. Empty if there aren't four.
Levels SuggestSongs(const Level& target, const Levels& hot, Levels displayed);

}  // namespace marvolune
