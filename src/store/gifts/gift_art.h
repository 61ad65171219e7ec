#pragma once

#include "data/config/theme.h"
#include "engine/render/draw_list.h"
#include "kit/icon.h"

namespace marvolune {

// A gift theme's art: the colour of its light, the ground of its cards and the mark that stands for it. Its cards,
// its popup and the reward page of a pack that arrives out of sight all take it from here.
struct GiftArt {
  Color light;
  Paint ground;
  Icon mark;
};

GiftArt ArtOf(Theme theme);

}  // namespace marvolune
