/*
 * Gathers the facts for the end-of-level ad offer from the save, the configuration and the store
 * models, lets ChooseAdOffer pick, and opens the popup after a short delay. CheckAdRecommend is
 * the way in: it answers whether there is an offer, and the popup follows from a routine.
 */
#include "run/ad_recommend.h"

#include <climits>

#include "app/state/bp_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "popups/framework/pop_model.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "services/ads/ad_model.h"
#include "store/assembly_model.h"
#include "store/power_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr double kAdOfferDelay = 0.5;  // seconds

}  // namespace

AdRecommend::AdRecommend(Owner& parent, RunScreen& screen) : Owner(parent), _screen(screen) {}

AdOffer AdRecommend::GetAdRecommendType() {
  IUsrDataModel& usr = *usrDataModel;
  const IConfigModel& config = *configModel;
  AdOfferFacts facts{
      .offeredToday = [&usr](AdRecommendType kind) { return usr.GetAdRecommendTime(static_cast<int>(kind)); },
      .power = powerModel->CurPower(),
      .levelPower = config.LevelPower,
      .powerAdsToday = usr.PowerRewardCountDaily,
      .powerAdsDaily = config.MaxPopPowerCountDaily,
      .powerPerAd = config.RewardPowerCountOnce,
      .diamondAdsToday = usr.DailyGameOverAdsDiamondTimes,
      .diamondAdsDaily = config.DailyGameOverAdsDiamondLimit,
      .diamondsPerAd = config.GameOverAdsDiamondCount,
      .seasonActive = bpModel->SeasonActive(),
      .passAdsToday = usr.DailyAdGetBpExpTimes,
      .passAdsDaily = config.AdGetBpExpTimes,
      .passExpPerAd = config.EachAdGetExp,
  };
  // The last level is marked by a next-level experience of INT_MAX. Outside a season the flag
  // stays false, and ChooseAdOffer doesn't get as far as reading it.
  if (facts.seasonActive) facts.atLastPassLevel = bpModel->GetExpData(bpModel->CurSeason.id).nxtLevelExp == INT_MAX;
  // The first match in the list's order wins; with none the id stays empty and the chooser passes
  // over weapons.
  for (const WeaponPtr& weapon : storeModel->GetNotOwnedWeaponList()) {
    if (weapon->adTimes == 1) {
      facts.weaponForOneAd = weapon->id;
      break;
    }
  }
  for (const DecorationPtr& decoration : assemblyModel->GetNotOwnedDecList()) {
    if (decoration->adTimes == 1) {
      facts.decorationForOneAd = decoration->id;
      break;
    }
  }
  return ChooseAdOffer(facts);
}

bool AdRecommend::CheckAdRecommend() {
  if (!adModel->IsRewardReady()) {
    Log("ad IsRewardReady false");
    return false;
  }
  const AdOffer offer = GetAdRecommendType();
  if (offer.rewardType == PassRewardType::Null) return false;
  StartRoutine(IEShowAdRecommendPop(offer));
  return true;
}

// Takes the offer by value: CheckAdRecommend's local is gone by the time the delay ends.
Routine AdRecommend::IEShowAdRecommendPop(AdOffer offer) {
  co_await Seconds(kAdOfferDelay);
  ShowAdRecommendPop(offer);
}

void AdRecommend::ShowAdRecommendPop(const AdOffer& offer) {
  Log("qwv ShowAdRecommendPop {} {} {}", static_cast<int>(offer.rewardType), static_cast<int>(offer.kind), offer.value);
  // Counted when the popup opens, not when the ad is watched, so an offer the player declines is
  // still used up for today.
  usrDataModel->AddAdRecommendTime(static_cast<int>(offer.kind));
  popSignal->Open(PrefabsPaths::AdRecommendPop, _screen.GetCanvas(),
                  AdRecommendExtra{offer.rewardType, offer.kind, offer.value}, PopCaching::DontCache);
}

}  // namespace marvolune
