#pragma once

#include "bake/plan.h"

namespace bake {

// The side of a cover, in pixels. The song list draws them at about 104 pixels on a phone and a tablet alike, the
// first start's choice of styles at about 230, and a picture is sampled a little larger than it is drawn (0.4 of a
// mipmap level): 384 pixels keep every one of those as sharp as a larger picture would, and decode in half the time of
// 512, at the menu's start, with the menu's first frame.
inline constexpr int kCoverSide = 384;

// Draws each song's cover in the song's colours, as a plain picture and as a thumbnail bundle.
void PlanCovers(Plan& plan);

}  // namespace bake
