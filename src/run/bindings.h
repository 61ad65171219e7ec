#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// One run, from loading to the result: its rules. For the level's context.
void BindRun(Context& context);
void AddRunTemplates();

}  // namespace marvolune
