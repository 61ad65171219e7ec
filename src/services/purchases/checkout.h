#pragma once

#include "engine/core/json.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class OrderBook;

// A purchase that is paid and not yet granted.
struct PaidOrder {
  std::string productId;
  std::string key;  // in the catalogue
  Json details;     // as given to `Buy`, perhaps in an earlier launch; null if the purchase began outside the game
};

// How a screen sells for money, so that each payment is granted exactly once, whichever screens are open and whenever
// the game ends. It is a member of the screen's mediator:
//
//   _checkout.Open([this](const PaidOrder& order) {
//     if (order.key != kDiamondsKey) return false;
//     dataModel->GetDiamond(DiamondReceive::buyDiamond, 300);
//     return true;
//   });
//   if (_checkout.Buy(ProductConfig::IdOf(kDiamondsKey))) view->ShowLoading();
class Checkout : public Owner {
 public:
  // Grants the goods before it returns and answers true, or leaves the order to another screen. All that it changes in
  // the save is stored in one write, together with the transaction's id.
  using Grant = std::function<bool(const PaidOrder&)>;

  explicit Checkout(Owner& screen) : Owner(screen) {}

  // Offers `grant` every order that is waiting now, and every one that is paid while the screen lives.
  void Open(Grant grant);
  // For a screen that is only hidden. What is paid meanwhile waits for the next `Open`.
  void Close();

  // Starts a purchase, and keeps what its grant will need. True if the store has taken it up: then
  // `IAPProcessPurchasedSignal` or `IAPPurchaseFailedSignal` follows.
  bool Buy(const std::string& productId, Json details = {});

 private:
  friend class OrderBook;
  void OfferWaitingOrders();

  Inject<OrderBook> orders;
  Grant _grant;
};

}  // namespace marvolune
