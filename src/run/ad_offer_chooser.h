#pragma once

#include <functional>
#include <string>

#include "popups/framework/extra_data.h"

namespace marvolune {

// What the end of a level knows when it picks the one reward it offers for an ad.
struct AdOfferFacts {
  // How often each kind was offered today: each kind is offered once a day at most.
  std::function<int(AdRecommendType)> offeredToday;
  int power = 0, levelPower = 0;  // energy, and the cost of a run
  int powerAdsToday = 0, powerAdsDaily = 0, powerPerAd = 0;
  int diamondAdsToday = 0, diamondAdsDaily = 0, diamondsPerAd = 0;
  bool seasonActive = false, atLastPassLevel = false;
  int passAdsToday = 0, passAdsDaily = 0, passExpPerAd = 0;
  std::string weaponForOneAd, decorationForOneAd;  // the first not owned that one ad unlocks; empty for none
};

struct AdOffer {
  PassRewardType rewardType = PassRewardType::Null;  // `Null`: nothing to offer
  AdRecommendType kind = AdRecommendType::Null;
  std::string value;  // an amount, or the item's id
};

// The first that applies: energy for a player who can't afford a run, diamonds, energy for one who is low, battle-pass
// experience, a weapon, a decoration.
AdOffer ChooseAdOffer(const AdOfferFacts& facts);

}  // namespace marvolune
