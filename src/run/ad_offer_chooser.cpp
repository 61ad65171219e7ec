/*
 * Picks one reward from the facts it is given, reading neither the save nor the models itself. The
 * checks run from top to bottom and the first that passes returns, so their order is the priority.
 */
#include "run/ad_offer_chooser.h"

#include "engine/core/log.h"

namespace marvolune {
namespace {

// Inclusive: 9 still counts as low, 10 doesn't.
constexpr int kLowPower = 9;

}  // namespace

AdOffer ChooseAdOffer(const AdOfferFacts& facts) {
  const auto fresh = [&](AdRecommendType kind) { return facts.offeredToday(kind) == 0; };
  // With power 3 and a run costing 5 this one wins; once it has been offered today, the same
  // player can still reach Power_10 below, since 3 is within kLowPower.
  if (fresh(AdRecommendType::Power_0) && facts.power < facts.levelPower) {
    Log("qwv Power_0");
    return {PassRewardType::Power, AdRecommendType::Power_0, std::to_string(facts.powerPerAd)};
  }
  if (fresh(AdRecommendType::Diamond) && facts.diamondAdsToday < facts.diamondAdsDaily) {
    return {PassRewardType::Diamond, AdRecommendType::Diamond, std::to_string(facts.diamondsPerAd)};
  }
  // The cap itself still gets this offer.
  if (fresh(AdRecommendType::Power_10) && facts.power <= kLowPower && facts.powerAdsToday <= facts.powerAdsDaily) {
    Log("qwv Power_10");
    return {PassRewardType::Power, AdRecommendType::Power_10, std::to_string(facts.powerPerAd)};
  }
  if (fresh(AdRecommendType::BpExp) && facts.seasonActive && !facts.atLastPassLevel &&
      facts.passAdsToday < facts.passAdsDaily) {
    return {PassRewardType::BpExp, AdRecommendType::BpExp, std::to_string(facts.passExpPerAd)};
  }
  if (fresh(AdRecommendType::Weapon) && !facts.weaponForOneAd.empty()) {
    return {PassRewardType::Weapon, AdRecommendType::Weapon, facts.weaponForOneAd};
  }
  if (fresh(AdRecommendType::Decoration) && !facts.decorationForOneAd.empty()) {
    return {PassRewardType::Decoration, AdRecommendType::Decoration, facts.decorationForOneAd};
  }
  // The default offer's Null type is what CheckAdRecommend takes for nothing to offer.
  return {};
}

}  // namespace marvolune
