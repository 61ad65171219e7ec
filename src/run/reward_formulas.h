#pragma once

#include <optional>
#include <vector>

#include "catalogue/records/level.h"

// The sums of a run's rewards. All are pure: the settlement reads the save and the configuration, and hands in numbers.
namespace marvolune::reward {

inline constexpr int kMaxStars = 5;
inline constexpr float kStarStep = 0.2f;    // of the song, for each progress star
inline constexpr int kAccuracyCoins = 30;   // for a run without a single miss
inline constexpr int kFullComboCoins = 16;  // on every play of a level once it had a full combo
inline constexpr int kNewPlayerLevels = 6;  // unlocked songs up to which the new player's factor applies
inline constexpr int kAdCoinBonus = 300;    // the coin offer of the result, when it beats tripling
inline constexpr int kCoinOfferTimes = 3;

// The stars that a share of the song has earned, from 0 to 5. Computed in 32-bit floats as the stars of the HUD are,
// so that 0.6 is exactly the third star. A share past the end is 5; an endless one, or one that is not a number, 0.
int ProgressStar(float progress);

// Entry `star` of a list counted from 1, as the coin and experience lists are; 0 past its end or below 1.
int StarEntry(const std::vector<int>& list, int star);

// Coins for cutting `hits` of `total` targets: 30 for all, rounded half to even; 0 for a level without targets.
int AccuracyCoins(int hits, int total);

// The factor on the run's coins. `newPlayerFactor` is applied to a player with few songs, and never below 1.
float CoinFactor(bool forDesign, Edition edition, float fullLevelFactor, float normalLevelFactor, int unlockedLevels,
                 float newPlayerFactor);
// The new player's factor as it is then kept: at least 1.
inline float RaisedNewPlayerFactor(float factor) { return factor < 1 ? 1.f : factor; }

// A float product rounded half to even.
int Scaled(float factor, int amount);

// Experience for the seconds of song played: kept within 16 bits, rounded half to even.
int SongSecondsExp(float seconds, float expPerSecond);

// The player's level for an amount of experience, from thresholds `T` in which level i + 1 spans T[i] up to
// T[i] + T[i + 1]. None when no span holds it: the level stays as it was.
std::optional<int> PlayerLevel(const std::vector<int>& thresholds, int exp);

// Whether the coin offer of the result is "+300" rather than "x3".
bool Offers300Coins(int add300Today, int add300Daily, int runCoins);

// A share rounded to hundredths of a percent, as the reports carry it: 0.12345 is 0.1234 (half to even).
float ReportedProgress(float progress);

// Whole percents of a load, cut toward zero: 0.999 is 99.
int LoadPercent(float progress);

// Whether the no-ads offer follows this interstitial: the list holds the day's interstitial counts after which it
// shows, and `shownToday` of them are past. Answers the new count of those past, or none.
std::optional<int> NoAdOfferAfterInterstitial(const std::vector<int>& interstitialCounts, int shownToday,
                                              int interstitialsToday);

}  // namespace marvolune::reward
