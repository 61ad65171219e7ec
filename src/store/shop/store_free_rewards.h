#pragma once

#include <string>

#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class IUsrDataModel;

// The store's currency for ads: so many ads a day for coins, for diamonds and for sting props, each day's first coin
// and diamond ad paying more. The counters are the save's, set back by the daily check.
class StoreFreeRewards {
 public:
  StoreFreeRewards(const IConfigModel& config, IUsrDataModel& save) : _config(config), _save(save) {}

  // Ads left today.
  int CoinAdsLeft() const;
  int DiamondAdsLeft() const;
  int PropAdsLeft() const;

  // What the next ad pays, as the cells say it: "+999" before the day's first coin ad.
  std::string CoinAdText() const;
  std::string DiamondAdText() const;

  // Counts an ad that paid, and answers what it pays. One that comes past the day's allowance still pays, at the
  // rate of the counter as it stands.
  int CountCoinAd();
  int CountDiamondAd();
  void CountPropAd();

 private:
  const IConfigModel& _config;
  IUsrDataModel& _save;
};

}  // namespace marvolune
