#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// For the root context.
void BindStore(Context& context);
void AddStoreTemplates();
// The energy popup, for the menu's context and the level's.
void BindPowerPop(Context& context);
// The store and its offers, likewise.
void BindStorePops(Context& context);

}  // namespace marvolune
