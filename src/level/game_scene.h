#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's scene as it is before anything was loaded into it: the camera, the background, the runner's follower
// and the group that the run's screen goes into. The start-up adds what every scene has, and the level's context.
Node GameSceneTemplate();

}  // namespace marvolune
