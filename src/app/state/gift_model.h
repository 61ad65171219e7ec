#pragma once

#include "data/config/config_records.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace engine {
class Canvas;
class Context;
}  // namespace engine

namespace marvolune {

// The offers on sale are known.
struct FinishGiftInitSignal : Signal<> {};
// An offer has left the sale.
struct ReCheckGiftInMenuSignal : Signal<> {};
struct ReCheckGiftInStoreSignal : Signal<GiftPtr> {};
// An offer has joined it.
struct AddNewGiftInStoreSignal : Signal<GiftPtr> {};
// A pack was granted, which may unlock a scene.
struct ScenePopCheckUnlokSignal : Signal<> {};

// The argument of an offer's popup.
struct GiftExtraData {
  GiftPtr Thisgift;
  bool ifFinshBuy = false;  // it opens after the purchase
};

// Gift packs: a weapon with songs and currency, sold as one product for a limited time.
class IGiftModel {
 public:
  virtual ~IGiftModel() = default;

  // Reads the configuration, once the weapons and decorations are known. A faulty offer, or a later one of a repeated
  // id, is dropped with a line in the log.
  virtual void Init() = 0;

  // None if no offer is sold as this product.
  virtual GiftPtr FindGiftEntry(const std::string& productKey) const = 0;
  // The position in `Gifts` of the offer to feature; -1 for none.
  virtual int FindMaxGifts() const = 0;
  // The price as the store writes it, or "Loading".
  virtual std::string InitIapInfo(const GiftEntry& offer) const = 0;
  // These do nothing for an absent offer.
  virtual void OpenGiftPop(GiftPtr offer, bool ifFinshBuy, Ref<Canvas> canvas) = 0;
  virtual void OpenGiftPop(int id, bool ifFinshBuy, Ref<Canvas> canvas) = 0;

  // Puts the offer on sale if the player can buy it now.
  virtual void CheckGiftsId(GiftPtr offer) = 0;
  // Grants the pack, and saves if `isSync` (a checkout's grant stores it with its transaction). The caller then
  // takes it off sale.
  virtual void GetGiftById(int id, bool isSync) = 0;
  virtual void RemoveGiftsNumber(GiftPtr offer) = 0;
  // Quietly drops the offers that a save from the cloud marks as bought.
  virtual void RemoteGift() = 0;

  // On sale now: by falling weight, then those that have started since.
  std::vector<GiftPtr> Gifts;
  OrderedMap<int, GiftPtr> GiftDic;
  OrderedMap<int, GiftPtr> FullGiftDic;     // every offer
  OrderedMap<int, GiftPtr> LevelToGiftDic;  // the first offer of each song
  OrderedMap<int, DateTime> UnStartGifts;   // the starts of the offers that lie ahead

  // For the debug inspector.
  FIELDS(Gifts, GiftDic, FullGiftDic, LevelToGiftDic, UnStartGifts)
};

void BindGiftModel(Context& context);

}  // namespace marvolune
