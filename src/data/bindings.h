#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Gives the cache of covers its host.
struct CacheInitSignal : Signal<> {};

// The configuration's models and the loaders, for the root context.
void BindConfiguration(Context& context);

}  // namespace marvolune
