/*
 * Carries out the ways to unlock a shop's item: coins, rewarded ads, the pass, the redeem guide
 * and the follow portal. Coins and ads both refuse an unknown or owned item and end in `Grant`,
 * which gives the reward and then dispatches `granted`. The ad path has two halves: `BuyByAd`
 * starts the ad, and `AdRewarded` runs when the reward comes and counts it under the item's id.
 * The other ways grant nothing here; they open a popup or a web page, or move the pass menu.
 */
#include "equipment/shop/unlock_actions.h"

#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/shop_policy.h"
#include "platform/window/desktop.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_model.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/ads/reward_ad_ready.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"

namespace marvolune {

UnlockActions::UnlockActions(Owner& parent, const ShopPolicy& policy, ShopItems& items)
    : Owner(parent), _policy(policy), _items(items) {}

bool UnlockActions::BattlePass(const std::string& id, Ref<Canvas> canvas) {
  const PassId pass = bpModel->PassRewardToUpData(_policy.item, id);
  // With the season's pass already bought there is nothing to sell, so the menu goes to the item's
  // level. False means that it didn't move, whether the purchase popup opened or the entry wasn't
  // found.
  if (bpModel->BattlePassPurchased(pass.seasonId)) return BattlePassFree(id);
  Open(PrefabsPaths::BpPurchasePop, std::move(canvas));
  return false;
}

bool UnlockActions::BattlePassFree(const std::string& id) {
  const PassId pass = bpModel->PassRewardToUpData(_policy.item, id);
  const PassEntity* entity = bpModel->GetPassEntity(CombineId(pass.seasonId, pass.battlePassId, pass.passEntityId, 0));
  // Without an entry there is no level to move to, so nothing is dispatched.
  if (!entity) return false;
  bpMenuMove->Dispatch(entity->level);
  return true;
}

void OpenCoinStore(const PopSignal& pop, Ref<Canvas> canvas) {
  pop.Open(PrefabsPaths::StorePop, std::move(canvas), OpenStoreExtraDataModel{OpenStoreFor::coin},
           PopCaching::DontCache);
}

void OpenEnergyPopup(const PopSignal& pop, IIAPModel& iap, Ref<Canvas> canvas) {
  // Nothing opens for a VIP, and the caller isn't told.
  if (iap.IsVip()) return;
  pop.Open(PrefabsPaths::PowerPop, std::move(canvas));
}

void UnlockActions::BuyByCoin(const std::string& id, Ref<Canvas> canvas) {
  const std::shared_ptr<ItemData> item = _items.Find(id);
  if (!item || _items.Owned(id)) return;
  // Coins equal to the price are enough: 300 buy an item at 300, while 299 open the coin store.
  // The purchase doesn't resume from there; the player has to press again.
  if (dataModel->UsrCoin() < item->coins) return OpenCoinStore(*popSignal, std::move(canvas));
  dataModel->UseCoin(_policy.coinReason, item->coins, item->id);
  Grant(*item);
}

void UnlockActions::BuyByAd(const std::string& id, Ref<Canvas> canvas) {
  if (!_items.Find(id) || _items.Owned(id)) return;
  // When no ad is ready the attempt ends here, with the count unchanged.
  if (!RewardAdReady(*adModel, _policy.adReport, std::move(canvas))) return;
  // The callback carries the id rather than the item, so `AdRewarded` looks the item up again.
  playAd->Dispatch(RewardAdPlayModel{
      .PlacementId = _policy.adPlacement,
      .RewardDidGivenCallback = Bind(&UnlockActions::AdRewarded, id),
  });
}

void UnlockActions::AdRewarded(std::string id) {
  // Reported before the lookup, so a rewarded ad is counted in the analytics even if the id finds
  // no item.
  AnalyticsHelper::ReportAdRewardSuccess(_policy.adReport);
  const std::shared_ptr<ItemData> item = _items.Find(id);
  if (!item) return;
  // The count waits for the next save of the record; a grant saves it with the item.
  const AdReward reward = AfterOneMoreAd(usrDataModel->UsrShopBuyCount[id], item->adTimes);
  usrDataModel->UsrShopBuyCount[id] = reward.watched;
  // One signal goes out for each rewarded ad: `granted` by way of `Grant` when this ad completes
  // the number, or else `adWatched`, with the new count already stored for its listeners.
  if (reward.granted) {
    Grant(*item);
  } else {
    adWatched.Dispatch(id);
  }
}

void UnlockActions::Grant(const ItemData& item) {
  dataModel->GetReward(_policy.item, item.id, true, true);
  // Follows the reward call, so that listeners who ask about the item do so after it was given.
  granted.Dispatch(item.id);
}

void UnlockActions::OpenRedeemGuide() {
  // A page that fails to open leaves only a warning in the log; the player is shown nothing from
  // here.
  if (!GetService<platform::Desktop>().OpenWebUrl(configModel->RedeemTourUrl)) {
    LogWarning("qwv the redeem guide didn't open: {}", configModel->RedeemTourUrl);
  }
}

void UnlockActions::Open(const PopPath<>& path, Ref<Canvas> canvas) {
  popSignal->Open(path, std::move(canvas), PopCaching::DontCache);
}

bool UnlockActions::OpenFollowPortal(const std::string& id, Ref<Canvas> canvas) {
  // Asks only that the item exists, not whether it is owned; true means that the popup was asked
  // for.
  if (!_items.Find(id)) return false;
  popSignal->Open(PrefabsPaths::FollowPortalPop, std::move(canvas),
                  FollowPortalExtraData{RedeemSetting::GetFollowType(id), _policy.item, id}, PopCaching::DontCache);
  return true;
}

}  // namespace marvolune
