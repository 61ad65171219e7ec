#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The offers of play without ads and of VIP, with the popup that celebrates a subscription.
void AddOfferTemplates();
// For the menu's context and the level's.
void BindOfferPops(Context& context);
// The subscription's celebration alone, for a context where a test purchase can end in it.
void BindIapSuccessPop(Context& context);

}  // namespace marvolune
