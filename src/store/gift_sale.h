#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/config_records.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "services/purchases/checkout.h"
#include "store/purchase_overlay.h"

namespace marvolune {

class IConfigModel;
class IGiftModel;
class IIAPModel;
class IUsrDataModel;
struct IAPPurchaseFailedSignal;

// One gift offer sold for money, as its card and its popup both sell it: the price, the old price before the
// discount, the time left, the loading panel over the screen while a payment is pending, and the grant, once a
// payment, through the screen's own checkout.
class GiftSale : public Owner {
 public:
  static constexpr int kMaxSongs = 3;  // a card and a popup have three CDs

  // The old price of `price` (as the store writes it, in its locale) before `discount` percent: "$3.98" for "$1.99"
  // and "9,98 €" for "4,99 €" at 50. Exact in hundredths, halves to even. None for no discount, one of 100 or more,
  // or a price without a readable amount.
  static std::optional<std::string> OldPrice(std::string_view price, int discount);
  // The time left, counted down a second at a time, in the player's units: "1d 1h", "1h 1m", then "1m1s" on a card
  // and "1m 1s" on a popup.
  static std::string CardTime(int64_t seconds);
  static std::string PopTime(int64_t seconds);
  // Why a card and a popup couldn't show the offer; null if they can. `knownSong` answers for a song's id.
  static const char* ShowFault(const GiftEntry& offer, const std::function<bool(int)>& knownSong);

  // Without an answer, the loading panel covers the screen for `timeOutSeconds`; a payment that comes later is still
  // granted.
  GiftSale(Owner& screen, GiftPtr offer, double timeOutSeconds = PurchaseOverlay::kTimeOutSeconds);

  // The panel that covers the screen while a payment is pending.
  void BindLoading(Ref<Object> panel) { _loading.Bind(std::move(panel)); }
  // Grants the offer's payments while open; `granted` follows each grant, once the pack is off sale and the panel
  // has gone.
  void Open(std::function<void()> granted);
  void Close() { _checkout.Close(); }
  // Covers the screen and starts the purchase. True if the store took it up; if not, the panel goes at once. An offer
  // no longer on sale (bought from another screen, or over) is refused, and nothing is charged.
  bool Buy();
  // Whether the offer is still for sale to this player.
  bool OnSale() const;
  // Whether a payment for the catalogue key `key` is for `offer`: a key the catalogue doesn't know ("") never is.
  static bool SellsKey(const GiftEntry& offer, const std::string& key);
  // Whether a product of the store's is this offer's.
  bool Sells(const std::string& productId) const;

  // The price as the store writes it; none until the store knows it (for the popup, both platforms' products).
  std::optional<std::string> Price(bool bothKeys) const;
  // The old price of that price, during the holiday sale at its discount.
  std::optional<std::string> OldPriceNow(bool bothKeys) const;
  // Seconds to the end, or none for an offer that isn't limited in time (also one without a state record).
  std::optional<double> SecondsLeft() const;

  const GiftPtr offer;

 private:
  bool Grant(const PaidOrder& order);
  void Failed(const std::string& productId);

  Checkout _checkout;
  PurchaseOverlay _loading;
  double _timeOutSeconds;
  std::function<void()> _granted;
  Inject<IConfigModel> configModel;
  Inject<IGiftModel> giftModel;
  Inject<IIAPModel> iapModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
};

// A gift offer's card, as the store and the results place it; its view implements this. `gone` runs when the card
// takes itself away: its offer ended.
class GiftCard {
 public:
  virtual ~GiftCard() = default;
  virtual void UpdateEntry(GiftPtr offer, std::function<void()> gone) = 0;
  virtual GiftPtr Offer() const = 0;
};

}  // namespace marvolune
