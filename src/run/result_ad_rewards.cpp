/*
 * Pays the extra coins and diamonds of the result screen. The two ad offers check that an ad is
 * ready and then dispatch a play request whose reward callback does the payout, so showing an ad
 * grants nothing by itself. The VIP payout needs no ad and runs as a routine after a short wait.
 * The amounts start from the run's own coin and diamond counts, and each payout updates the
 * button, the balance in the data model or both.
 */
#include "run/result_ad_rewards.h"

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "run/reward_formulas.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr double kVipDoubleDelay = 1;  // seconds into the second step

}  // namespace

ResultAdRewards::ResultAdRewards(Owner& parent, RunRecord& run, RunScreen& screen)
    : Owner(parent), _run(run), _screen(screen) {}

void ResultAdRewards::StartVIPDoubleCoin() { StartRoutine(VIPDoubleCoin()); }

void ResultAdRewards::DoubleCoinAd() {
  if (!RewardAdReady(*adModel, "get_coin", _screen.GetCanvas())) return;
  // Decided before the ad and captured by the callback, so the payout matches the placement that
  // was played even if the daily count or the coins change meanwhile.
  const bool offers300 =
      reward::Offers300Coins(usrDataModel->DailyAdd300CoinTimes, configModel->DailyAdd300CoinCount, performance->Coin);
  usrDataModel->IsTripleCoin = true;
  playAd->Dispatch(RewardAdPlayModel{
      .PlacementId = offers300 ? "reward_300_coin" : "reward_tripple_coin",
      .RewardDidGivenCallback = Bind([this, offers300] {
        DoubleCoin(offers300);
        AnalyticsHelper::ReportAdRewardSuccess("get_coin");
      }),
  });
}

void ResultAdRewards::DoubleCoin(bool is300Coin) {
  // One payout for each result screen.
  if (_run.clickDoubleCoin) return;
  _run.clickDoubleCoin = true;
  PlayRunSound(*audioInject, _run, "sfx_coin_double.mp3");
  Log("qwv  DoubleCoin ");
  usrDataModel->IsTripleCoin = true;
  const int coins = performance->Coin;
  // Only the part on top of the run's coins is granted, hence the factor less one; the screen gets
  // the full sum, coins + extra.
  const int extra = is300Coin ? reward::kAdCoinBonus : coins * (reward::kCoinOfferTimes - 1);
  _screen.UpdateDoubleCoinButtonDisable(coins, coins + extra);
  if (is300Coin) ++usrDataModel->DailyAdd300CoinTimes;
  dataModel->GetCoin(CoinReceive::passLevelExtraCoin, extra, "WathcAd");
  coinReport->Dispatch("GameComplete", extra);
  syncUsrData->Dispatch();
  // Read after GetCoin, so that the total shown includes the extra coins.
  _screen.UpdateGameOverCoin(dataModel->UsrCoin());
}

// With 80 coins in the run, the button's count goes from 80 to 160 and another 80 are granted.
Routine ResultAdRewards::VIPDoubleCoin() {
  co_await Seconds(kVipDoubleDelay);
  PlayRunSound(*audioInject, _run, "sfx_coin_double.mp3");
  const int coins = performance->Coin;
  _screen.UpdateDoubleCoinButtonDisable(coins, coins * 2);
  dataModel->GetCoin(CoinReceive::passLevelExtraCoin, coins, "Vip");
  syncUsrData->Dispatch();
  coinReport->Dispatch("GameComplete", coins * 2);
}

void ResultAdRewards::ExtraDiamondAd() {
  if (!RewardAdReady(*adModel, "get_diamond", _screen.GetCanvas())) return;
  playAd->Dispatch(RewardAdPlayModel{
      .PlacementId = "reward_result_diamond",
      .RewardDidGivenCallback = Bind([this] {
        ExtraDiamondRecieved();
        AnalyticsHelper::ReportAdRewardSuccess("get_diamond");
      }),
  });
}

void ResultAdRewards::ExtraDiamondRecieved() {
  // One payout for each result screen, whichever offer brought it.
  if (std::exchange(_diamondAdPaid, true)) return;
  PlayRunSound(*audioInject, _run, "sfx_coin_double.mp3");
  const int diamonds = performance->Diamond, extra = configModel->GameOverAdsDiamondCount;
  _screen.UpdateExtraDiamondButtonDisable(diamonds, diamonds + extra);
  // Raised before the rest is worked out: with a limit of 5 and 2 ads already used, the count
  // becomes 3 and the screen shows 2 left.
  ++usrDataModel->DailyGameOverAdsDiamondTimes;
  _screen.SetRestExtraDiamondTimes(configModel->DailyGameOverAdsDiamondLimit -
                                   usrDataModel->DailyGameOverAdsDiamondTimes);
  dataModel->GetDiamond(DiamondReceive::passLevelExtraDiamond, extra, "WathcAd");
  _screen.UpdateGameOverDiamond(dataModel->UsrDiamond());
}

}  // namespace marvolune
