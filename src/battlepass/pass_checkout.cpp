#include "battlepass/pass_checkout.h"

#include <algorithm>

#include "app/state/bp_model.h"
#include "catalogue/level_mgr_model.h"
#include "data/save/save_records.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {

void PassCheckout::Open() {
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); },
                 [this](const PaidOrder& order) { Granted(order); });
}

// The checkout stores what this changes together with the transaction, so nothing here saves.
bool PassCheckout::Grant(const PaidOrder& order) {
  const std::optional<Offer> offer = Find(order.productId);
  if (!offer) return false;
  const std::shared_ptr<UsrSeasonData> progress = bpModel->SeasonData(offer->season);
  // The store records the pass too, but a payment that it delivers again at start-up comes before the passes are
  // known, and so is recorded here.
  progress->bpPurchased = true;
  if (offer->tier >= kBoost) progress->level = std::min(progress->level + kBoostLevels, offer->lastLevel);
  // The plus pass takes away the ads that play by themselves between runs; the rewarded ads stay the player's to
  // choose, as the bundles of the no-ads offer, which take those away too, are sold apart.
  if (offer->tier >= kPlus) usrDataModel->IsNoAd = true;
  Log("The pass of season {} is granted, offer {}", offer->season, static_cast<int>(offer->tier));
  return true;
}

// The page sets its cells' states from the saved goods, so it hears of them only once they are written.
void PassCheckout::Granted(const PaidOrder& order) {
  const std::optional<Offer> offer = Find(order.productId);
  if (!offer) return;
  // Every plus pass opens the no-ad songs, for a player who had no ads already or is still in the guide too. Not in
  // the grant: the song list's refresh stores the save, which would keep the goods without their transaction and
  // pay them again at the next launch. A launch that ends before this opens them at its next start.
  if (offer->tier >= kPlus) levelMgrModel->UnlockNoAdLevel(true);
  purchaseSuccess->Dispatch(offer->tier >= kBoost);
}

std::optional<PassCheckout::Offer> PassCheckout::Find(const std::string& productId) const {
  for (const auto& [id, season] : bpModel->SeasonsDic) {
    const BattlePass* pass = bpModel->GetBattlePass(*season);
    if (!pass) continue;
    const auto found = std::ranges::find(pass->gpStoreId, productId);
    if (found == pass->gpStoreId.end()) continue;
    return Offer{.season = id,
                 .tier = static_cast<Tier>(found - pass->gpStoreId.begin()),
                 .lastLevel = std::max(0, static_cast<int>(pass->passEntities.size()) - 1)};
  }
  return std::nullopt;
}

}  // namespace marvolune
