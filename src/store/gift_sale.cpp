/*
 * Sells one gift offer for a card or a popup, from the price shown to the grant. Open hands Grant
 * to the checkout, and Buy covers the screen and starts the purchase; the outcome arrives later,
 * as a paid order in Grant or a failure in Failed, and both take the panel away. Whether the offer
 * is on sale and how long it lasts are read from shared state each time, not stored here.
 */
#include "store/gift_sale.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/clock/time_tool.h"
#include "app/state/gift_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"

namespace marvolune {
namespace {

constexpr int kFullPrice = 100;  // percent

}  // namespace

std::optional<std::string> GiftSale::OldPrice(std::string_view price, int discount) {
  // Keeps the divisor below between 1 and 99.
  if (discount <= 0 || discount >= kFullPrice) return std::nullopt;
  const std::optional<engine::Price> read = ReadPrice(price);
  if (!read || read->hundredths == 0) return std::nullopt;
  // amount / ((100 - discount) / 100), in hundredths, rounded half to even.
  const int64_t numerator = read->hundredths * kFullPrice, denominator = kFullPrice - discount;
  int64_t old = numerator / denominator;
  const int64_t twice = 2 * (numerator % denominator);
  // At 20 percent off, 0.06 becomes 600 / 80 = 7 remainder 40, a tie on an odd 7, so 8; 0.02 gives
  // 2 remainder 40 and stays at 2.
  if (twice > denominator || (twice == denominator && old % 2 == 1)) ++old;
  return PriceLike(*read, old);
}

std::string GiftSale::CardTime(int64_t seconds) { return TimeTool::TimeLeft(seconds, true); }
std::string GiftSale::PopTime(int64_t seconds) { return TimeTool::TimeLeft(seconds); }

const char* GiftSale::ShowFault(const GiftEntry& offer, const std::function<bool(int)>& knownSong) {
  if (offer.level.empty()) return "no song";
  if (offer.level.size() > kMaxSongs) return "more songs than CDs";
  for (const int level : offer.level) {
    if (!knownSong(level)) return "unknown song";
  }
  if (offer.discount >= kFullPrice) return "a discount of 100 or more";
  return nullptr;
}

GiftSale::GiftSale(Owner& screen, GiftPtr sold, double timeOutSeconds)
    : Owner(screen), offer(std::move(sold)), _checkout(screen), _loading(screen), _timeOutSeconds(timeOutSeconds) {
  Listen(*purchaseFailed, [this](const StoreProduct& product, PurchaseFailureReason) { Failed(product.id); });
}

void GiftSale::Open(std::function<void()> granted) {
  _granted = std::move(granted);
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

bool GiftSale::Buy() {
  if (!OnSale()) {
    Log("The gift pack {} is no longer on sale", offer->id);
    return false;
  }
  // The panel comes up before the checkout is asked: a failure reported during that call would
  // otherwise hide nothing and leave the panel standing until its time-out.
  _loading.Show(_timeOutSeconds);
  if (_checkout.Buy(ProductConfig::IdOf(offer->androidItemId))) return true;
  _loading.Hide();
  return false;
}

bool GiftSale::OnSale() const { return giftModel->GiftDic.contains(offer->id); }

// A failure of another screen's purchase of the pack also takes the panel away: this screen's purchase of it, if
// any, can't go on either.
void GiftSale::Failed(const std::string& productId) {
  if (!Sells(productId)) return;
  Log("The gift pack {} was not bought", offer->id);
  _loading.Hide();
}

bool GiftSale::Sells(const std::string& productId) const {
  return productId == ProductConfig::IdOf(offer->androidItemId) ||
         (!offer->iosItemId.empty() && productId == ProductConfig::IdOf(offer->iosItemId));
}

// The checkout stores what the grant changes, with the transaction, in one write.
bool GiftSale::SellsKey(const GiftEntry& offer, const std::string& key) {
  // An offer without an iOS product has an empty iosItemId, which an empty key would match.
  return !key.empty() && (key == offer.androidItemId || key == offer.iosItemId);
}

// Refuses an order for another product but doesn't ask OnSale, so a payment that comes after the
// offer ended is still granted. GetGiftById must mark the record before RemoveGiftsNumber signals,
// because a card then reads it to choose between its bought form and going away.
bool GiftSale::Grant(const PaidOrder& order) {
  if (!SellsKey(*offer, order.key)) return false;
  Log("The gift pack {} is granted", offer->id);
  giftModel->GetGiftById(offer->id, false);
  giftModel->RemoveGiftsNumber(offer);
  _loading.Hide();
  if (_granted) _granted();
  return true;
}

std::optional<std::string> GiftSale::Price(bool bothKeys) const {
  const auto attached = [this](const std::string& key) {
    const ProductWrapper* listing = iapModel->Products.Find(ProductConfig::IdOf(key));
    return listing && listing->Product;
  };
  // The price is the Android product's in either case; bothKeys only makes it wait for the iOS
  // product as well.
  if (!attached(offer->androidItemId)) return std::nullopt;
  if (bothKeys && !offer->iosItemId.empty() && !attached(offer->iosItemId)) return std::nullopt;
  return iapModel->GetProductPrice(offer->androidItemId);
}

std::optional<std::string> GiftSale::OldPriceNow(bool bothKeys) const {
  const std::optional<std::string> price = Price(bothKeys);
  if (!price) return std::nullopt;
  const int discount = configModel->ChristmasSale ? configModel->ChristmasDiscount : offer->discount;
  return OldPrice(*price, discount);
}

std::optional<double> GiftSale::SecondsLeft() const {
  const GiftData* record = usrDataModel->UsrGiftPurchasedDict.Find(offer->id);
  if (!record || !record->isLimitedTime) return std::nullopt;
  // Goes below 0 once the end has passed; a card being set up removes itself at 0 or less.
  return (record->endTime.Local() - TimeTool::CurTime()).TotalSeconds();
}

}  // namespace marvolune
