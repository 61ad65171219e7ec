#pragma once

#include "bake/levels/level.h"
#include "bake/music/score.h"

namespace bake {

// A song's three colours as "#rrggbb", the leading one first. Its cover and its light show share them.
using Palette = std::array<std::string, 3>;

Palette ReadPalette(const Sheet::Line& line);
std::vector<Lighting> DesignLighting(const Score& score, const Palette& palette);

}  // namespace bake
