#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The beginner pack's popup.
void AddBeginnerTemplates();
// For the menu's context and the level's.
void BindBeginnerPop(Context& context);

}  // namespace marvolune
