#pragma once

namespace marvolune::AnalyticsHelper {

// Counts the player's VIP periods into their user property, reports each paid one, and saves. The menu calls it
// whenever it opens.
void AddVipTimes(bool lastState, bool curState);

}  // namespace marvolune::AnalyticsHelper
