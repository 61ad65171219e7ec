/*
 * Works out the daily ad rewards from two sources: the configuration gives allowances and amounts,
 * the save holds the counters. The text methods only read, while the Count methods change the save
 * and so shift what the next text and the ads left say.
 */
#include "store/shop/store_free_rewards.h"

#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/numbers.h"

namespace marvolune {
namespace {

// The free-coin cell promises this before the day's first coin ad, whatever the configuration pays for it.
constexpr int kFirstCoinAdShown = 999;

}  // namespace

int StoreFreeRewards::CoinAdsLeft() const { return _config.DailyAdd300CoinCount - _save.DailyAdd300CoinTimes; }

int StoreFreeRewards::DiamondAdsLeft() const { return _config.DailyAdsDiamondLimit - _save.DailyStoreAdsDiamondTimes; }

int StoreFreeRewards::PropAdsLeft() const { return _config.DailyAdsGetCSCount - _save.DailyAdsGetCSTimes; }

std::string StoreFreeRewards::CoinAdText() const {
  const int next = _save.DailyAdd300CoinTimes == 0 ? kFirstCoinAdShown : _config.RewardCoinCountOnce;
  return "+" + Grouped(next);
}

std::string StoreFreeRewards::DiamondAdText() const {
  // The full allowance is left only while the day's counter is 0.
  const bool first = DiamondAdsLeft() == _config.DailyAdsDiamondLimit;
  return "+" + Grouped(first ? _config.DailyAdsDiamondAmountFirst : _config.DailyAdsDiamondAmount);
}

int StoreFreeRewards::CountCoinAd() {
  // The counter goes up before the rate is picked, so 1 below means that this ad was the first.
  // CoinRewardCountDaily has no cap and counts the ads past the allowance too.
  if (_save.DailyAdd300CoinTimes < _config.DailyAdd300CoinCount) ++_save.DailyAdd300CoinTimes;
  ++_save.CoinRewardCountDaily;
  return _save.DailyAdd300CoinTimes == 1 ? _config.FirstAdRewardCoin : _config.RewardCoinCountOnce;
}

int StoreFreeRewards::CountDiamondAd() {
  if (_save.DailyStoreAdsDiamondTimes < _config.DailyAdsDiamondLimit) ++_save.DailyStoreAdsDiamondTimes;
  ++_save.DiamondRewardCountDaily;
  return _save.DailyStoreAdsDiamondTimes == 1 ? _config.DailyAdsDiamondAmountFirst : _config.DailyAdsDiamondAmount;
}

void StoreFreeRewards::CountPropAd() { ++_save.DailyAdsGetCSTimes; }

}  // namespace marvolune
