#include "equipment/shop/shop_countdown.h"

#include "app/clock/time_tool.h"

namespace marvolune {

Routine ShopCountdown(int64_t seconds, ShopCountdownSteps steps) {
  if (seconds <= 0) co_return;
  // Each step reads the clock, which a machine that slept has moved on by more than the frame's time.
  const int64_t lastSecond = TimeTool::CurTotleSecond() + seconds - 1;
  while (true) {
    if (steps.goesOn && !steps.goesOn()) co_return;
    const int64_t left = lastSecond - TimeTool::CurTotleSecond();
    if (left <= 0) break;
    if (steps.tick) steps.tick(left);
    co_await Seconds(1);
  }
  co_await Seconds(kShopCountdownGrace);
  if (steps.done) steps.done();
}

}  // namespace marvolune
