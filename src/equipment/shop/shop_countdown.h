#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/routine.h"
#include "kit/prelude.h"

// The shops' countdowns to a moment when what an item shows changes: an offer's sale starts, or an item's own
// window ends. Both count whole seconds from one below the start, and read the offers again a moment after the end.
namespace marvolune {

struct ShopCountdownSteps {
  std::function<bool()> goesOn;       // asked at each second; false ends the count unseen. None: it always does
  std::function<void(int64_t)> tick;  // the seconds left, while above 0
  std::function<void()> done;         // `kShopCountdownGrace` after the count has run out
};

// The offers' model moves an offer along a little after its moment; the shops wait as long before they look again.
inline constexpr double kShopCountdownGrace = 1.5;

// `seconds` 20 ticks 19 at once and each second after, down to 1, and is done 20.5 s after it began. None at all for
// 0 or less: there is nothing ahead to count to. The seconds are the game's clock's (`TimeTool::CurTotleSecond`): when
// it jumps, the next step shows what is left, or is the last.
Routine ShopCountdown(int64_t seconds, ShopCountdownSteps steps);

}  // namespace marvolune
