#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Starts the battle pass's own context. The model is the root's, and works without it.
struct BpInjectSignal : Signal<> {};

// For the root context.
void BindBattlePass(Context& context);
void AddBattlePassTemplates();

}  // namespace marvolune
