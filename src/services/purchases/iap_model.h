#pragma once

#include "engine/core/signal.h"
#include "services/purchases/product_config.h"

namespace marvolune {

// The texts in these signals are the store's product ids.
struct IAPInjectSignal : Signal<> {};
struct IAPInitializedSignal : Signal<> {};
struct IAPInitFailedSignal : Signal<platform::InitializationFailureReason> {};
struct ProductMetaDataUpdateSignal : Signal<std::string, ProductMetadata> {};
// A product was bought or restored, and a non-consumable is recorded by now. Redraw on it, but leave the granting of
// goods to a `Checkout`.
struct IAPProcessPurchasedSignal : Signal<std::string> {};
struct IAPProcessPurchaseCompleteSignal : Signal<std::string> {};
struct IAPPurchaseFailedSignal : Signal<StoreProduct, PurchaseFailureReason> {};
struct IAPPurchaseDeferredSignal : Signal<StoreProduct> {};
struct IAPRestoreSignal : Signal<bool> {};
// The battle-pass page is to be built again: a pass may have been bought.
struct ReLoadBpPanelSignal : Signal<> {};

// What is for sale at which price, and what the player owns for good.
class IIAPModel {
 public:
  virtual ~IIAPModel() = default;

  virtual bool IsVip() = 0;
  bool CheckIsVip() { return IsVip(); }
  // Screens buy through a `Checkout`. False if the purchase was refused: no signal follows then.
  virtual bool Purchase(const std::string& productId) = 0;
  // Answers with `IAPRestoreSignal`.
  virtual void Restore() = 0;

  // Gives the player a non-consumable, bought or not. The caller saves.
  virtual void SetNonConsumableProduct(const std::string& productId) = 0;
  // Whether that happened in this launch.
  bool PurchasedNonConsumableProduct(const std::string& productId) const {
    return NonConsumablePurchased.Get(productId);
  }
  // As the store words it, or "??" until the store has initialised.
  virtual std::string GetProductPrice(const std::string& catalogueKey) const = 0;

  OrderedMap<std::string, ProductWrapper> Products;  // by product id
  std::vector<std::string> SubscriptionCache;        // found active in this launch, and so not asked again
  OrderedMap<std::string, bool> NonConsumablePurchased;
  bool IsIAPReady = false;
};

}  // namespace marvolune
