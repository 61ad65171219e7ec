#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The offers of play without ads and of VIP, with the popup that celebrates a subscription.
void AddOfferTemplates();
// For the menu's context and the level's.
void BindOfferPops(Context& context);

}  // namespace marvolune
