#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's sky, lights, camera and effects. For the level's context.
void BindScenery(Context& context);
void AddSceneryTemplates();

}  // namespace marvolune
