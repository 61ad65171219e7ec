#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The shell's share of the root context: life cycle, links, scenes, clock, sound and the state of this launch.
void BindApp(Context& context);
void AddAppTemplates();

}  // namespace marvolune
