#pragma once

#include <map>
#include <vector>

#include "services/purchases/checkout.h"
#include "services/purchases/product_config.h"

namespace marvolune {

class ArrivedGoods;
class IDataModel;
class IGiftModel;
class IUsrDataModel;
struct GoodsArrivedSignal;
struct LoadSceneSignal;
struct SyncUsrDataErrorSignal;
struct SyncUsrDataSignal;

// Every paid transaction that waits for its goods, and the screens that may give them. A transaction is claimed by
// the first open checkout whose grant takes it; its id goes into the save in the same write as the goods, and only
// then is it acknowledged to the store. Until then the store delivers it again at every launch.
//
// In the menu it grants the packs whose offer has ended, since no screen sells them any more, and what the popups
// of no ads and VIP sold and closed before the payment came; the menu then shows what arrived.
class OrderBook : public Owner {
 public:
  static constexpr char kStartedKey[] = "iap_started_orders";

  OrderBook();

  // The store's delivery of a transaction, after the purchase signal.
  void Paid(const StoreProduct& purchase);
  // What waits now, oldest first.
  std::vector<PaidOrder> Waiting() const;

 private:
  friend class Checkout;
  struct Pending {
    std::string transactionId;
    std::string productId;
  };

  void Open(Checkout& checkout);
  void Close(Checkout& checkout);
  void Started(const std::string& productId, const Json& details, Checkout& buyer);
  // Offers every waiting transaction to these checkouts, in the order in which they opened.
  void Offer(const std::vector<Ref<Checkout>>& checkouts);
  bool Claim(const Pending& pending, Checkout& checkout);
  PaidOrder OrderOf(const std::string& productId) const;
  Json StartedOrders() const;
  void OnLoadScene(const std::string& scene);
  void OnWriteFailed();
  bool GrantEndedOffer(const PaidOrder& order);
  // The no-ads right with its bundle's coins, and VIP, as their popups would: they are closed by now.
  bool GrantPremium(const PaidOrder& order);

  std::vector<Pending> _pending;
  std::vector<Ref<Checkout>> _open;
  std::vector<std::string> _boughtNow;  // products that a screen has bought in this launch
  // The screen that bought each, which is offered its payment before the others while it is open.
  std::map<std::string, Ref<Checkout>> _buyers;
  bool _writeFailed = false;  // by the last write of the save

  Checkout _endedOffers{*this};

  Inject<ArrivedGoods> arrivedGoods;
  Inject<GoodsArrivedSignal> goodsArrived;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<LoadSceneSignal> loadSceneSignal;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrDataSignal;
  Inject<SyncUsrDataErrorSignal> syncUsrDataErrorSignal;
};

}  // namespace marvolune
