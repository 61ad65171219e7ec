#pragma once

#include <string>
#include <vector>

#include "bake/audio/audio.h"
#include "bake/levels/level.h"

namespace bake {

// What is wrong with a song as the player gets it: `heard` is the decoded MP3. Empty when all is well.
std::vector<std::string> SongFaults(const Audio& heard, const Level& level, Difficulty difficulty);

}  // namespace bake
