#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

// A song's play button was pressed. The menu answers it, and after a run the result screen.
struct DynamicLevelPlaySignal : Signal<int> {};

}  // namespace marvolune
