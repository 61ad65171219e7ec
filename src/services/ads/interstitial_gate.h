#pragma once

namespace marvolune {

// What protects a player from an interstitial, as it stands when one is asked for.
struct InterstitialFacts {
  bool remitOn = false;  // a rewarded ad earns one interstitial waived
  int remitsLeft = 0;
  bool rookie = false;
  int coolDownSeconds = 0;  // left
  bool vip = false;
  bool noAd = false;
  bool noAllAd = false;
  int dailyCap = 0;
  int shownToday = 0;
  bool noInterAfterReward = false;  // the switch
  bool interAfterReward = true;     // false right after a rewarded ad, until an interstitial is skipped
  bool shownRate = false;           // the rating request has been made
};

// Why an interstitial is skipped, or `Show`. A remit is spent first, even where another rule would skip too.
enum class InterstitialVerdict {
  Show,
  Remitted,
  Rookie,
  CoolDown,
  Vip,
  NoAd,
  NoAllAd,
  DailyCap,
  AfterReward,
  RatingNotShown
};

InterstitialVerdict JudgeInterstitial(const InterstitialFacts& facts);

// The cool-down after a rewarded ad: a language's pause held to 20..120 seconds, unless 120 or more are still left.
int CoolDownAfterReward(int secondsLeft, int languageCoolDown);

}  // namespace marvolune
