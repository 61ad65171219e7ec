#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"

// What the result's popups ask of the run.
namespace marvolune {

struct CheckEngouhDiamondSignal : Signal<> {};    // look again whether a song box is affordable
struct GameOverRewardExpSignal : Signal<int> {};  // battle-pass experience won by an ad
struct GameOverPowerAnimSignal : Signal<> {};     // energy won by an ad flies into its counter
struct ResultDiamondAdSignal : Signal<> {};       // the result's diamond ad paid, from elsewhere than its button

}  // namespace marvolune
