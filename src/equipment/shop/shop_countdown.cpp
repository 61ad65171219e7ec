#include "equipment/shop/shop_countdown.h"

namespace marvolune {

Routine ShopCountdown(int64_t seconds, ShopCountdownSteps steps) {
  if (seconds <= 0) co_return;
  while (true) {
    if (steps.goesOn && !steps.goesOn()) co_return;
    --seconds;
    if (seconds <= 0) break;
    if (steps.tick) steps.tick(seconds);
    co_await Seconds(1);
  }
  co_await Seconds(kShopCountdownGrace);
  if (steps.done) steps.done();
}

}  // namespace marvolune
