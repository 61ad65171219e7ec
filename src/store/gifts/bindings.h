#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The gift offers' cards and popups, of each theme that has its art.
void AddGiftTemplates();
// For the menu's context and the level's.
void BindGiftScreens(Context& context);

}  // namespace marvolune
