#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's scene as it is before anything was loaded into it: the camera, the background, the runner's follower
// and the group that the run's screen goes into. The start-up adds what every scene has, and the level's context.
Node GameSceneTemplate();

// The vertical field of view, in degrees, of the close-up on the runner before a run, for a screen of that shape
// (width over height). A narrower screen than a phone's keeps the runner's width in view; a wider one, a tablet's,
// is framed as a phone is, and shows more at the sides rather than cutting the blade and hiding the moon.
float ReadyCameraFov(float aspect);

}  // namespace marvolune
