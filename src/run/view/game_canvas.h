#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The screen of a run, from the loading screen over the HUD to the result. `GameView` goes on its root.
Node GameCanvasTemplate();

}  // namespace marvolune
