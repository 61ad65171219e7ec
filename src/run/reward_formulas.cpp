/*
 * Turns the raw numbers of a run, such as the share played, hits and seconds, into stars, coins,
 * levels and percents, by functions that keep no state between calls. Coin and experience amounts
 * are rounded half to even through one helper, while stars and load percents are cut toward zero.
 */
#include "run/reward_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace marvolune::reward {
namespace {

// Half to even, as the default rounding mode does.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int ProgressStar(float progress) {
  const float quotient = progress / kStarStep;
  if (!std::isfinite(quotient)) return 0;
  // The quotient is capped at 6 before the cast, since a huge float does not fit an int; the clamp
  // then makes it 5.
  return std::clamp(static_cast<int>(std::min(quotient, float(kMaxStars + 1))), 0, kMaxStars);
}

int StarEntry(const std::vector<int>& list, int star) {
  if (star < 1 || star > static_cast<int>(list.size())) return 0;
  return list[static_cast<size_t>(star - 1)];
}

int AccuracyCoins(int hits, int total) {
  if (total <= 0) return 0;
  const float share = static_cast<float>(hits) / static_cast<float>(total);
  const float coins = share * static_cast<float>(kAccuracyCoins);
  // A half goes to the even side: 1 of 4 gives 7.5 and pays 8, 3 of 4 gives 22.5 and pays 22.
  return RoundEven(coins);
}

float CoinFactor(bool forDesign, Edition edition, float fullLevelFactor, float normalLevelFactor, int unlockedLevels,
                 float newPlayerFactor) {
  if (forDesign) return 1;
  float factor = edition == Edition::FullVer ? fullLevelFactor : normalLevelFactor;
  if (unlockedLevels <= kNewPlayerLevels) factor *= RaisedNewPlayerFactor(newPlayerFactor);
  return factor;
}

int Scaled(float factor, int amount) {
  const float product = factor * static_cast<float>(amount);
  return RoundEven(product);
}

int SongSecondsExp(float seconds, float expPerSecond) {
  const float product = seconds * expPerSecond;
  // A NaN would pass through the clamp, and its cast to int is undefined.
  if (std::isnan(product)) return 0;
  constexpr float kLowest = std::numeric_limits<int16_t>::min(), kHighest = std::numeric_limits<int16_t>::max();
  return RoundEven(std::clamp(product, kLowest, kHighest));
}

// With {0, 100, 200}, level 1 holds 0 to 99 and level 2 holds 100 to 299, so 150 is level 2 and
// 300 is none. The ends are summed in 64 bits, where two ints cannot overflow.
std::optional<int> PlayerLevel(const std::vector<int>& thresholds, int exp) {
  std::optional<int> level;
  for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
    const int64_t start = thresholds[i], end = start + thresholds[i + 1];
    if (start <= exp && exp < end) level = static_cast<int>(i) + 1;
  }
  return level;
}

bool Offers300Coins(int add300Today, int add300Daily, int runCoins) {
  // 99 coins tripled make 297, so "+300" is offered; 100 make 300, and the tie goes to tripling.
  return add300Today < add300Daily && int64_t{runCoins} * kCoinOfferTimes < kAdCoinBonus;
}

float ReportedProgress(float progress) {
  const double percent = std::nearbyint(double{progress} * 100 * 100) / 100;
  return static_cast<float>(percent / 100);
}

int LoadPercent(float progress) { return static_cast<int>(std::clamp(progress, 0.f, 1.f) * 100); }

std::optional<int> NoAdOfferAfterInterstitial(const std::vector<int>& interstitialCounts, int shownToday,
                                              int interstitialsToday) {
  for (size_t i = std::max(shownToday, 0); i < interstitialCounts.size(); ++i) {
    if (interstitialCounts[i] == interstitialsToday) return shownToday + 1;
  }
  return std::nullopt;
}

}  // namespace marvolune::reward
