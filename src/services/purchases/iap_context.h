/*
 * Splits in-app purchases between a service that faces the store and a model that holds the
 * products and what the player owns. A `Checkout` buys through the model, which reaches the store
 * through the injected service. The store's answers arrive at the service's callbacks and go on as
 * signals, and paid transactions go to the `OrderBook`. Service and model inject each other by
 * interface.
 */
#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/inject/context.h"
#include "services/purchases/iap_model.h"

namespace marvolune {

// Declarations are enough here, because the classes below only hold these through `Inject`; a
// source file that uses one needs its full definition.
class IAttributionModel;
class IBpModel;
class IDataModel;
class IUsrDataModel;
class OrderBook;
struct SyncUsrDataSignal;

constexpr const char* kIAPPath = PrefabsPaths::IAP;

struct IAPStartSignal : Signal<> {};

// Talks to the app store: starts it, starts purchases, and hands each paid transaction on.
class IStorePurchaseService {
 public:
  virtual ~IStorePurchaseService() = default;
  virtual void Init() = 0;
  // False if refused: then no signal follows.
  virtual bool Purchase(const std::string& productId) = 0;
  virtual void Restore() = 0;

  bool InPurchase = false;
  bool IsGooglePlayStoreSelected = false;
  bool IsInitialized = false;
};

class StorePurchaseService final : public IStorePurchaseService, public Owner {
 public:
  void Init() override;
  bool Purchase(const std::string& productId) override;
  void Restore() override;

  // What the store reports.
  void OnInitialized(const std::vector<StoreProduct>& products);
  void OnInitializeFailed(platform::InitializationFailureReason reason);
  // `OrderBook::Paid` counts on the purchase signal having gone out first, so that a
  // non-consumable is recorded before any goods are granted. A transaction may arrive without a
  // purchase in this launch, since the store repeats it until it is acknowledged.
  void ProcessPurchase(const StoreProduct& purchase);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
  // The payment is still pending, for instance on a parent's approval, so there is nothing to
  // grant yet.
  void OnDeferred(const StoreProduct& product);
  void OnTransactionsRestored(bool success);

 private:
  double SecondsSinceStart() const;

  Inject<IIAPModel> iapModel;
  Inject<OrderBook> orders;
  Inject<IAPInitializedSignal> initializedSignal;
  Inject<IAPInitFailedSignal> initFailedSignal;
  Inject<IAPPurchaseFailedSignal> purchaseFailedSignal;
  Inject<IAPProcessPurchasedSignal> processPurchasedSignal;
  Inject<IAPProcessPurchaseCompleteSignal> processPurchaseCompleteSignal;
  Inject<IAPRestoreSignal> restoreSignal;
  Inject<IAPPurchaseDeferredSignal> deferredSignal;
  Inject<ProductMetaDataUpdateSignal> metaDataSignal;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrDataSignal;
};

class IAPModel final : public IIAPModel, public Owner {
 public:
  IAPModel();

  bool IsVip() override { return IsSubscribe(ProductConfig::Vip); }
  bool Purchase(const std::string& productId) override;
  void Restore() override;
  void SetNonConsumableProduct(const std::string& productId) override;
  // Takes a catalogue key such as DIAMONDS_300_Android, whereas `Purchase` takes the store's
  // product id.
  std::string GetProductPrice(const std::string& catalogueKey) const override;

  void Init();
  bool IsSubscribe(const std::string& productId);

 private:
  void AttributionReport(const std::string& productId);

  Inject<IStorePurchaseService> purchaseService;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;
  Inject<IAttributionModel> attributionModel;
  Inject<IAPProcessPurchasedSignal> processPurchasedSignal;
  Inject<ReLoadBpPanelSignal> reloadBpPanelSignal;
  Inject<IBpModel> bpModel;
};

class IAPContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class IAPBootstrap : public ContextView {
  void OnAwake() override;
};

}  // namespace marvolune
