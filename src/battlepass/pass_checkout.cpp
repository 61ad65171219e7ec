#include "battlepass/pass_checkout.h"

#include <algorithm>

#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "data/save/save_records.h"
#include "engine/core/log.h"

namespace marvolune {

void PassCheckout::Open() {
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

// The checkout stores what this changes together with the transaction, so nothing here saves.
bool PassCheckout::Grant(const PaidOrder& order) {
  for (const auto& [id, season] : bpModel->SeasonsDic) {
    const BattlePass* pass = bpModel->GetBattlePass(*season);
    if (!pass) continue;
    const auto found = std::ranges::find(pass->gpStoreId, order.productId);
    if (found == pass->gpStoreId.end()) continue;
    const int tier = static_cast<int>(found - pass->gpStoreId.begin());
    const std::shared_ptr<UsrSeasonData> progress = bpModel->SeasonData(id);
    // The store records the pass too, but a payment that it delivers again at start-up comes before the passes are
    // known, and so is recorded here.
    progress->bpPurchased = true;
    if (tier >= kBoost) {
      const int last = std::max(0, static_cast<int>(pass->passEntities.size()) - 1);
      progress->level = std::min(progress->level + kBoostLevels, last);
    }
    if (tier >= kPlus) dataModel->SetIsNoAllAD(true);
    Log("The pass of season {} is granted, offer {}", id, tier);
    if (purchaseSuccess) purchaseSuccess->Dispatch(tier >= kBoost);
    return true;
  }
  return false;
}

}  // namespace marvolune
