#include "services/purchases/order_book.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/reasons.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "platform/billing/billing.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/no_ad_ladder.h"

namespace marvolune {

OrderBook::OrderBook() {
  Listen(*loadSceneSignal, &OrderBook::OnLoadScene);
  Listen(*syncUsrDataErrorSignal, &OrderBook::OnWriteFailed);
}

void OrderBook::OnWriteFailed() { _writeFailed = true; }

void OrderBook::OnLoadScene(const std::string& scene) {
  if (scene != "MenuScene") return _endedOffers.Close();
  // Each ends with this book. What they give is shown by the menu once it is stored.
  _endedOffers.Open([this](const PaidOrder& order) { return GrantPremium(order) || GrantEndedOffer(order); },
                    [this](const PaidOrder&) { goodsArrived->Dispatch(); });
}

bool OrderBook::GrantEndedOffer(const PaidOrder& order) {
  const GiftPtr offer = giftModel->FindGiftEntry(order.key);
  if (!offer || Has(giftModel->Gifts, offer)) return false;  // on sale still: its own screen grants it
  Log("The offer {} has ended; its pack is granted in the menu", offer->id);
  giftModel->GetGiftById(offer->id, false);
  arrivedGoods->Add({PassRewardType::Gift, std::to_string(offer->id)});
  return true;
}

bool OrderBook::GrantPremium(const PaidOrder& order) {
  if (ProductConfig::IsVipProduct(order.productId)) {
    // The subscription is the store's to hold; the welcome is the menu's, where the build shows VIP.
    if (!PlatformSetting::IsHideAndriod()) arrivedGoods->AddVip();
    return true;
  }
  // The older right brings all ads with it, as the store's receipt already has; it arrives as the bundles do.
  const bool older = order.key == ProductConfig::NoAd_Android;
  if (!older && !NoAdLadder::Sells(order.key)) return false;
  Log("The no-ads order {} is granted in the menu", order.key);
  if (older) usrDataModel->IsNoAd = true;
  // Setting the flag stores the save: before the coins, which the claim stores with the transaction.
  if (!dataModel->IsNoAllAD()) dataModel->SetIsNoAllAD(true);
  arrivedGoods->Add({PassRewardType::Others, std::string(OtherRewardStr::NoAd)});
  if (const auto bundle = NoAdLadder::BundleOf(order.key); bundle && bundle->coins > 0) {
    dataModel->GetCoin(CoinReceive::buyNoAdCoin, bundle->coins, order.key);
    arrivedGoods->Add({PassRewardType::Coin, bundle->coins});
  }
  return true;
}

void OrderBook::Paid(const StoreProduct& purchase) {
  // Given before: in an earlier launch that ended before the store heard of it, or in a restore.
  if (Has(usrDataModel->GrantedTransactions, purchase.transactionId)) {
    if (!purchase.finished) GetService<platform::Billing>().Acknowledge(purchase.transactionId);
    return;
  }
  // A restored transaction that was finished long ago: what it records is recorded, and its goods were given.
  if (purchase.finished) return;
  for (const Pending& waiting : _pending) {
    if (waiting.transactionId == purchase.transactionId) return;
  }
  _pending.push_back({purchase.transactionId, purchase.id});
  // A gift popup over a card of its own offer, or a bundle over the store: the screen that bought it grants it.
  std::vector<Ref<Checkout>> checkouts = _open;
  if (const auto buyer = _buyers.find(purchase.id); buyer != _buyers.end() && Has(_open, buyer->second)) {
    std::erase(checkouts, buyer->second);
    checkouts.insert(checkouts.begin(), buyer->second);
  }
  Offer(checkouts);
}

std::vector<PaidOrder> OrderBook::Waiting() const {
  std::vector<PaidOrder> orders;
  for (const Pending& pending : _pending) orders.push_back(OrderOf(pending.productId));
  return orders;
}

void OrderBook::Open(Checkout& checkout) {
  if (!Has(_open, Ref<Checkout>(&checkout))) _open.emplace_back(&checkout);
  Offer({Ref<Checkout>(&checkout)});
}

void OrderBook::Close(Checkout& checkout) { std::erase(_open, Ref<Checkout>(&checkout)); }

void OrderBook::Started(const std::string& productId, const Json& details, Checkout& buyer) {
  if (!Has(_boughtNow, productId)) _boughtNow.push_back(productId);
  _buyers[productId] = Ref<Checkout>(&buyer);
  Json started = StartedOrders();
  started.Set(productId, details);
  PlayerPrefs().SetString(kStartedKey, started.Dump());
}

void OrderBook::Offer(const std::vector<Ref<Checkout>>& checkouts) {
  std::erase_if(_open, [](const Ref<Checkout>& checkout) { return !checkout; });
  // A grant may open or close screens, and so change both lists: each step looks at them afresh.
  for (const Pending& pending : std::vector(_pending)) {
    for (const Ref<Checkout>& checkout : std::vector(checkouts)) {
      const auto waiting = std::ranges::find(_pending, pending.transactionId, &Pending::transactionId);
      if (waiting == _pending.end()) break;
      if (!checkout || !checkout->_grant) continue;
      const auto place = waiting - _pending.begin();
      _pending.erase(waiting);  // taken before the grant runs, so that nothing inside it can take it again
      if (Claim(pending, *checkout)) break;
      _pending.insert(_pending.begin() + std::min(place, std::ssize(_pending)), pending);
    }
  }
}

bool OrderBook::Claim(const Pending& pending, Checkout& checkout) {
  const PaidOrder order = OrderOf(pending.productId);
  if (!checkout._grant(order)) return false;
  usrDataModel->GrantedTransactions.push_back(pending.transactionId);
  _writeFailed = false;
  const Ref<Checkout> granter(&checkout);
  syncUsrDataSignal->Dispatch();  // the goods and the id, in one write
  const bool writeFailed = _writeFailed;
  if (granter && granter->_stored) granter->_stored(order);
  if (writeFailed) {
    // Told that it is done, the store would never deliver it again, and a crash now would lose the goods. Unheard, it
    // comes back at the next launch: granted again if no later write kept the goods, and only acknowledged if one did.
    LogError("The save could not be written: {} for {} waits for the next launch", pending.transactionId,
             pending.productId);
    return true;
  }
  Json started = StartedOrders();
  started.Set(pending.productId, Json());
  PlayerPrefs().SetString(kStartedKey, started.Dump());
  GetService<platform::Billing>().Acknowledge(pending.transactionId);
  Log("Granted {} for {}", pending.transactionId, pending.productId);
  return true;
}

PaidOrder OrderBook::OrderOf(const std::string& productId) const {
  const Json started = StartedOrders();
  const Json* details = started.Find(productId);
  return {productId, ProductConfig::KeyOf(productId), details ? *details : Json(), !Has(_boughtNow, productId)};
}

Json OrderBook::StartedOrders() const {
  std::optional<Json> started = Json::TryParse(PlayerPrefs().GetString(kStartedKey));
  return started && started->IsObject() ? *started : Json::Object();
}

// --- Checkout ---

void Checkout::Open(Grant grant, Stored stored) {
  _grant = std::move(grant);
  _stored = std::move(stored);
  orders->Open(*this);
}

void Checkout::Close() {
  _grant = {};
  _stored = {};
  orders->Close(*this);
}

bool Checkout::Buy(const std::string& productId, Json details) {
  // A refused purchase leaves the record of the one that runs alone. The store answers on a later frame at the
  // earliest, so the record is there in time.
  if (!Inject<IIAPModel>()->Purchase(productId)) return false;
  orders->Started(productId, details, *this);
  return true;
}

}  // namespace marvolune
