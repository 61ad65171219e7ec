#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The runner: its steering, hits and looks, and the lanes that take the finger. For the level's context.
void BindPlayer(Context& context);
void AddPlayerTemplates();

}  // namespace marvolune
