#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The screen of a run and its panels. For the level's context.
void BindRunView(Context& context);
void AddRunViewTemplates();

}  // namespace marvolune
