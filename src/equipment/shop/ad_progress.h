#pragma once

#include <string>

// Items that rewarded ads unlock: how far the player has come, and what one more ad does.
namespace marvolune {

struct AdProgress {
  float fill = 0;    // of the bar, 0 to 1
  std::string text;  // "1/3"
  // The term that asks for the ads, its {times} filled with `adTimes`: one ad is asked for in the singular.
  std::string caption;
};

// An item that no ad unlocks (`adTimes` 0) shows an empty bar.
AdProgress AdProgressOf(int watched, int adTimes);

struct AdReward {
  int watched = 0;  // the count to keep
  bool granted = false;
};

// One more ad watched: at the last one the item is granted and its count starts again from 0. An item with
// `adTimes` 0 is granted by the first.
AdReward AfterOneMoreAd(int watched, int adTimes);

}  // namespace marvolune
