#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Runs the start-up sequence, the first time only.
struct ZygoteStartSignal : Signal<> {};

// Its milestones: the frame rate is set; the save is loaded and the app context stands; and the echo of that for
// other contexts.
struct GameInitSignal : Signal<> {};
struct PluginSignal : Signal<> {};
struct ImbeddingSignal : Signal<> {};

void BindStartUp(Context& context);

}  // namespace marvolune
