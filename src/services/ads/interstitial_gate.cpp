/*
 * Decides from plain values whether an interstitial may show, and how long the pause after a
 * rewarded ad lasts. It changes nothing itself: the caller spends the remit and stores the
 * cool-down.
 */
#include "services/ads/interstitial_gate.h"

#include <algorithm>

namespace marvolune {

// The first rule that applies gives the verdict, so the order matters when several do.
InterstitialVerdict JudgeInterstitial(const InterstitialFacts& facts) {
  using enum InterstitialVerdict;
  if (facts.remitOn && facts.remitsLeft > 0) return Remitted;
  if (facts.rookie) return Rookie;
  if (facts.coolDownSeconds > 0) return CoolDown;
  if (facts.vip) return Vip;
  if (facts.noAd) return NoAd;
  if (facts.noAllAd) return NoAllAd;
  // With a cap of 5, four shown leaves 1 and passes; five leaves 0 and stops. A cap of 0 stops
  // every one that gets this far.
  if (facts.dailyCap - facts.shownToday < 1) return DailyCap;
  if (facts.noInterAfterReward && !facts.interAfterReward) return AfterReward;
  if (!facts.shownRate) return RatingNotShown;
  return Show;
}

int CoolDownAfterReward(int secondsLeft, int languageCoolDown) {
  constexpr int kShortest = 20, kLongest = 120;
  // With 50 seconds left, a language pause of 10 gives 20; with 130 left, 130 stays.
  return secondsLeft < kLongest ? std::clamp(languageCoolDown, kShortest, kLongest) : secondsLeft;
}

}  // namespace marvolune
