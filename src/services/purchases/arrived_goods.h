#pragma once

#include "engine/core/signal.h"
#include "popups/framework/extra_data.h"

namespace marvolune {

// What a payment of an earlier launch gave while the screen that sells it was out of sight: the coins, diamonds or
// props of a pack bought before the game ended, granted as it starts again. The menu shows them once, in the reward
// popup, after the popups that open by themselves as it comes up; until then they wait here, for the whole launch.
struct ArrivedGoods {
  RewardQueue unseen;
};

// Goods were added to `ArrivedGoods`.
struct GoodsArrivedSignal : Signal<> {};

}  // namespace marvolune
