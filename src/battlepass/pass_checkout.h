#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/purchases/checkout.h"

namespace marvolune {

class IBpModel;
class ILevelMgrModel;
class IUsrDataModel;
struct BpPurchaseSuccessSignal;

// The season pass's goods, wherever and whenever it was bought: in the menu, in a run's shops, or in a launch that
// ended before the store answered. The pass itself is recorded with the store's other non-consumables; this grants
// what comes with its larger offers, twenty levels and, with the largest, no ads, and then tells the page.
class PassCheckout : public Component {
 public:
  static constexpr int kBoostLevels = 20;
  // The offers of a pass, in the order of its store ids.
  enum Tier { kPlain, kBoost, kPlus };

  void Open();

 private:
  struct Offer {
    int season = 0;
    Tier tier = kPlain;
    int lastLevel = 0;
  };

  bool Grant(const PaidOrder& order);
  void Granted(const PaidOrder& order);
  std::optional<Offer> Find(const std::string& productId) const;

  Checkout _checkout{*this};
  Inject<IBpModel> bpModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ILevelMgrModel> levelMgrModel;
  Inject<BpPurchaseSuccessSignal> purchaseSuccess;
};

}  // namespace marvolune
