#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's scene as it is before anything was loaded into it.
Node GameSceneTemplate();

}  // namespace marvolune
