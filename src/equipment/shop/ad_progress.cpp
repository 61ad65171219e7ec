/*
 * Two pure functions of the ads watched and the ads needed: one gives the bar's state, the other
 * the count after one more ad.
 */
#include "equipment/shop/ad_progress.h"

#include <algorithm>

#include "engine/locale/numbers.h"
#include "menu/language/language_string.h"

namespace marvolune {

AdProgress AdProgressOf(int watched, int adTimes) {
  // The test keeps the division away from 0, and a count above `adTimes` still fills the bar to
  // just 1.
  const float fill = adTimes > 0 ? std::clamp(float(watched) / float(adTimes), 0.f, 1.f) : 0.f;
  return {fill, Fraction(watched, adTimes), adTimes == 1 ? LanguageString::Watch1 : LanguageString::Watch3};
}

AdReward AfterOneMoreAd(int watched, int adTimes) {
  const int now = watched + 1;
  if (now >= adTimes) return {0, true};
  return {now, false};
}

}  // namespace marvolune
