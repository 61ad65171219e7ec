#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// For the root context.
void BindStore(Context& context);
void AddStoreTemplates();
// The popups of energy and coins for an ad, for the menu's context and the level's.
void BindAdRewardPops(Context& context);
// The store and its offers, likewise.
void BindStorePops(Context& context);

}  // namespace marvolune
