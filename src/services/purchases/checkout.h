#pragma once

// Selling for money: every screen that sells goes through a `Checkout`, so that a paid transaction is granted exactly
// once.
//
// - `Buy` keeps what the grant will need (the offer, the bundle, the picked songs) in the preferences, and starts the
//   purchase. That record is the screen's "I started this": don't keep a flag of your own.
// - When the store reports the payment, the first open checkout whose grant takes it claims it. The grant changes the
//   save and doesn't store it: the checkout then stores the goods and the transaction's id in one write, and only
//   after that tells the store that the transaction is done.
// - A payment that no open screen takes waits: it is offered to each checkout that opens, in this launch or, since the
//   store delivers it again, in a later one. A pack whose offer has ended meanwhile is granted when the menu loads.
// - A grant made where the player can't see it (a hidden page, the menu's grants) adds what it gave to
//   `ArrivedGoods` in the same write, and dispatches `GoodsArrivedSignal` from its `Stored`: the menu shows it once.
// - A transaction whose id the save already holds is only acknowledged, and one that the store restores as finished
//   is granted nothing again: what a non-consumable records is recorded before any grant is asked.
// - `IAPProcessPurchasedSignal` still comes with every payment: listen to it to redraw, never to grant.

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
  // No screen of this launch has bought it: the game ended after `Buy`, or the purchase began outside the game.
  bool earlierLaunch = false;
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
  // Told of a granted order once that write has been tried: what would redraw or go on from the goods waits for it.
  using Stored = std::function<void(const PaidOrder&)>;

  explicit Checkout(Owner& screen) : Owner(screen) {}

  // Offers `grant` every order that is waiting now, and every one that is paid while the screen lives.
  void Open(Grant grant, Stored stored = {});
  // For a screen that is only hidden. What is paid meanwhile waits for the next `Open`.
  void Close();

  // Starts a purchase, and keeps what its grant will need. True if the store has taken it up: then
  // `IAPProcessPurchasedSignal` or `IAPPurchaseFailedSignal` follows.
  bool Buy(const std::string& productId, Json details = {});

 private:
  friend class OrderBook;
  Inject<OrderBook> orders;
  Grant _grant;
  Stored _stored;
};

}  // namespace marvolune
