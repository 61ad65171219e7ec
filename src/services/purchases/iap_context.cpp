/*
 * Connects the platform store to the game: it registers the catalogue's products, starts purchases
 * one at a time, and turns the store's callbacks into signals, save changes and analytics. A
 * purchase goes from the model through the service to the store, and comes back in
 * `ProcessPurchase` or `OnPurchaseFailed`. Both classes share the model's `Products`, which the
 * model fills from the catalogue and the service updates with what the store reports. On the
 * Android path a payment ends at the order book, which sees to its goods. The start command must
 * run before any of this works.
 */
#include "services/purchases/iap_context.h"

#include "app/clock/time_tool.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/attribution.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/order_book.h"

namespace marvolune {
namespace {

using platform::ProductType;

constexpr char kPurchaseTimeKey[] = "DebugKey/PurchaseTime";
constexpr char kTag[] = "Sandbox IAP - ";
constexpr char kFirstIosNoAdsTier[] = "com.pravendulomiste.tolvermanix.removeallads.999";

platform::Billing& Store() { return GetService<platform::Billing>(); }

}  // namespace

// --- The store service ---

void StorePurchaseService::Init() {
  Log("{}Initialising purchases", kTag);
  // Decides which path `ProcessPurchase` takes. The sandbox store also answers Android, so with it
  // the platform setting alone settles this.
  IsGooglePlayStoreSelected =
      Store().Store() == platform::AppStore::Android && PlatformSetting::PlatForm == PlatForms::Android;
  std::vector<StoreProduct> products;
  for (const auto& [id, product] : iapModel->Products) products.push_back({.id = id, .type = product.productType});
  Store().Initialise(std::move(products), {.initialized = Bind(&StorePurchaseService::OnInitialized),
                                           .initializeFailed = Bind(&StorePurchaseService::OnInitializeFailed),
                                           .purchased = Bind(&StorePurchaseService::ProcessPurchase),
                                           .purchaseFailed = Bind(&StorePurchaseService::OnPurchaseFailed),
                                           .deferred = Bind(&StorePurchaseService::OnDeferred)});
}

void StorePurchaseService::OnInitialized(const std::vector<StoreProduct>& products) {
  // Set before the signals below, so that a listener can buy or restore at once without being
  // refused.
  IsInitialized = true;
  for (const StoreProduct& product : products) {
    if (ProductWrapper* entry = iapModel->Products.Find(product.id)) entry->Product = product;
    metaDataSignal->Dispatch(product.id, product.metadata);
  }
  Log("- IAPInitializedSignal the products are ready");
  iapModel->IsIAPReady = true;
  initializedSignal->Dispatch();
}

// `IsInitialized` stays false here, so `Purchase` goes on refusing and `Restore` answers false.
void StorePurchaseService::OnInitializeFailed(platform::InitializationFailureReason reason) {
  using enum platform::InitializationFailureReason;
  if (reason == PurchasingUnavailable) Log("Init failed - Billing disabled!");
  if (reason == NoProductsAvailable) Log("Init failed - No products available for purchase!");
  if (reason == AppNotKnown)
    LogError("Init failed - Is your App correctly uploaded on the relevant publisher console?");
  initFailedSignal->Dispatch(reason);
}

// True means only that the store has been asked. The outcome comes later through the callbacks,
// and a refusal here sends no failure signal, so the caller must act on false itself.
bool StorePurchaseService::Purchase(const std::string& productId) {
  if (InPurchase) {
    LogError("{}Purchase error - Please wait, purchase in progress", kTag);
    return false;
  }
  if (!IsInitialized) {
    LogError("{}Purchase error - Purchasing is not initialized", kTag);
    return false;
  }
  if (!iapModel->Products.Find(productId)) {
    LogError("{}Purchase error - No product has id {}", kTag, productId);
    return false;
  }
  Log("Wexor Debug: Item \"{}\" Purchase Start delta {}", productId, SecondsSinceStart());
  PlayerPrefs().SetFloat(kPurchaseTimeKey, static_cast<float>(Time::Now()));
  // Set before the store is called, so that an answer arriving during the call clears the flag and
  // isn't overwritten afterwards.
  InPurchase = true;
  Store().Purchase(productId);
  return true;
}

// The start time lives in the preferences. A payment that the store delivers again after a restart
// is therefore measured from whichever purchase was started last.
double StorePurchaseService::SecondsSinceStart() const {
  return Time::Now() - PlayerPrefs().GetFloat(kPurchaseTimeKey);
}

void StorePurchaseService::ProcessPurchase(const StoreProduct& purchase) {
  const std::string& id = purchase.id;
  Log("{}ProcessPurchase completes - {}", kTag, id);
  InPurchase = false;
  ProductWrapper* entry = iapModel->Products.Find(id);
  // Off the Android path, or for an id that the catalogue lacks, the payment never reaches the
  // order book. It is acknowledged right here, unless the store says that it is finished.
  if (!IsGooglePlayStoreSelected || !entry) {
    processPurchaseCompleteSignal->Dispatch(id);
    if (!purchase.finished) Store().Acknowledge(purchase.transactionId);
    return;
  }
  Log("{}ProcessPurchase - enter platform: {}", kTag, id);
  LogWarning("Wexor Debug: Item \"{}\" Purchase Success cost {}", id, SecondsSinceStart());
  entry->Product = purchase;
  const int price = static_cast<int>(purchase.metadata.localizedPrice);
  if (purchase.type == ProductType::NonConsumable) {
    iapModel->SetNonConsumableProduct(id);
    // The list in the save makes this happen once per product: a restore or a repeated delivery
    // sets the flags again but is not reported a second time.
    if (!Has(usrDataModel->NonConsumableList, id)) {
      usrDataModel->NonConsumableList.push_back(id);
      AnalyticsHelper::ReportIAPBuySuccess(id, purchase.transactionId, price, purchase.metadata.isoCurrencyCode);
      syncUsrDataSignal->Dispatch();
    }
  } else if (id == ProductConfig::Vip) {
    // Read before the signals go out, because a listener that asks `IsSubscribe` can create this
    // very entry and make a first purchase look like a repeated one.
    AnalyticsHelper::ReportVipBuySuccess(usrDataModel->usrIapSubscription.contains(id), purchase.transactionId);
  } else {
    AnalyticsHelper::ReportIAPBuySuccess(id, purchase.transactionId, price, purchase.metadata.isoCurrencyCode);
  }
  // Both signals precede the hand-over to the order book, so their listeners can't count on the
  // goods of this payment being in the save.
  processPurchasedSignal->Dispatch(id);
  Log("{}ProcessPurchase - Notify purchased, productId: {}", kTag, id);
  processPurchaseCompleteSignal->Dispatch(id);
  // Acknowledged only once its goods are given, which may be in a later launch.
  orders->Paid(purchase);
}

void StorePurchaseService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  // Looked up by the enum's number: the names must keep the order of `PurchaseFailureReason`, and
  // a reason added there needs a name here.
  constexpr std::array kReasons{"UserCancelled", "PaymentDeclined", "DuplicateTransaction"};
  Log("{}Purchase failed: {}, PurchaseFailureReason: {}", kTag, product.id, kReasons[static_cast<size_t>(reason)]);
  // Cleared before the signal, so that a listener may start another purchase straight away.
  InPurchase = false;
  purchaseFailedSignal->Dispatch(product, reason);
  LogError("{}Purchase failed after {} s", kTag, SecondsSinceStart());
}

void StorePurchaseService::OnDeferred(const StoreProduct& product) {
  Log("{}Purchase deferred", kTag);
  deferredSignal->Dispatch(product);
}

void StorePurchaseService::Restore() {
  if (!IsInitialized) return restoreSignal->Dispatch(false);  // there is no store to ask yet
  Store().Restore(Bind(&StorePurchaseService::OnTransactionsRestored));
}

// With the sandbox store, the restored transactions have already gone through `ProcessPurchase`
// when this is called.
void StorePurchaseService::OnTransactionsRestored(bool success) {
  Log("{}OnTransactionsRestored - success: {}", kTag, success ? "True" : "False");
  restoreSignal->Dispatch(success);
}

// --- The purchase model ---

IAPModel::IAPModel() {
  // Keyed by the store's product id, not by the catalogue key. The owned flags start false in each
  // launch, and `SetNonConsumableProduct` raises them.
  for (const auto& [key, product] : ProductConfig::IAPProductsDict()) {
    Products.Add(product.ProductId, product);
    if (product.productType == ProductType::NonConsumable) NonConsumablePurchased.Add(product.ProductId, false);
  }
}

void IAPModel::Init() { Listen(*processPurchasedSignal, &IAPModel::AttributionReport); }

void IAPModel::AttributionReport(const std::string& productId) {
  Log("qwv IAP purchased {}, attribution started: {}", productId, attributionModel->AttributionInitializeComplete);
}

bool IAPModel::Purchase(const std::string& productId) {
  Log("qwv IAP Purchase  {}", productId);
  AnalyticsHelper::ReportClickIAP(productId);
  return purchaseService->Purchase(productId);
}

void IAPModel::Restore() { purchaseService->Restore(); }

// Asks three sources in turn: the cache of earlier yeses, the store's receipt, and the expiry in
// the save. Once the store has described the product its word is final, and the save is used only
// until then.
bool IAPModel::IsSubscribe(const std::string& productId) {
  if (PlatformSetting::IsHideAndriod()) return false;
  if (Has(SubscriptionCache, productId)) return true;
  const ProductWrapper* entry = Products.Find(productId);
  if (entry && entry->Product) {
    if (entry->productType != ProductType::Subscription || entry->Product->transactionId.empty()) return false;
    const std::optional<platform::SubscriptionInfo> info = Store().Subscription(productId);
    if (!info) return false;
    // Written even if the subscription has lapsed, so that the save holds the latest expiry for a
    // start without the store. A sandbox payment at second 1,000,000 runs 604,800 seconds and is
    // saved as ending at 1,604,800.
    UsrIapSubscription& saved = usrDataModel->usrIapSubscription[productId];
    saved.id = productId;
    saved.expireSerializeDateTime = DateTime::FromUnixSeconds(static_cast<double>(info->expiryUnixSeconds)).ToLocal();
    if (!((info->subscribed && !info->expired) || info->freeTrial)) return false;
    SubscriptionCache.push_back(productId);
    return true;
  }
  const UsrIapSubscription* saved = usrDataModel->usrIapSubscription.Find(productId);
  // Both sides are compared in UTC, since the expiry was saved as local time. No saved entry means
  // not subscribed.
  return saved && TimeTool::CurTime().ToUtc() < DateTime(saved->expireSerializeDateTime).ToUtc();
}

void IAPModel::SetNonConsumableProduct(const std::string& productId) {
  // By the catalogue, so that what is granted as a reward counts before the store has answered.
  const ProductWrapper* entry = Products.Find(productId);
  if (entry && entry->productType == ProductType::NonConsumable) {
    if (bool* flag = NonConsumablePurchased.Find(productId)) *flag = true;
    if (ProductConfig::NonConsumableAd(productId)) {
      Log("productID   {}", productId);
      dataModel->SetIsNoAllAD(true);
    } else if (bpModel->BpProduct(productId)) {
      const std::vector<std::string> pieces = Split(productId, '.');
      if (pieces.size() >= 2) {
        // The season is the last piece but one: "com.studio.game.season12.499" gives "season12",
        // then 12. If no number is left, no season is marked.
        std::string season = pieces[pieces.size() - 2];
        if (season.starts_with("season")) season.erase(0, std::string_view("season").size());
        if (const std::optional<int> number = ParseInt(season)) {
          auto& seasons = usrDataModel->UsrSeasonDataDic;
          // Makes the record if the save has none, so that the next line has one to write to.
          if (!seasons.contains(*number)) seasons.Add(*number, std::make_shared<UsrSeasonData>(UsrSeasonData{*number}));
          seasons[*number]->bpPurchased = true;
        }
        if (pieces.back() == "1899") {
          if (bool* flag = NonConsumablePurchased.Find(kFirstIosNoAdsTier)) *flag = true;
        }
      }
    }
  }
  // Sent even for an id that matched nothing above.
  reloadBpPanelSignal->Dispatch();
}

std::string IAPModel::GetProductPrice(const std::string& catalogueKey) const {
  const ProductWrapper* entry = Products.Find(ProductConfig::IdOf(catalogueKey));
  return entry && entry->Product ? entry->Product->metadata.localizedPriceString : "??";
}

// --- The context ---

namespace {

class IAPStartCommand : public Command {
 public:
  void Execute() {
    contextView->KeepAcrossScenes();
    // The cast holds only while `MapBindings` binds `IIAPModel` to `IAPModel`. The model listens
    // before the store is opened, so it hears the first payment delivered.
    static_cast<IAPModel&>(*iapModel).Init();
    purchaseService->Init();
  }

 private:
  Inject<IIAPModel> iapModel;
  Inject<IStorePurchaseService> purchaseService;
};

}  // namespace

void IAPContext::MapBindings() {
  BindLocalSignals<IAPStartSignal>();
  BindSharedSignals<IAPInitializedSignal, IAPInitFailedSignal, IAPPurchaseFailedSignal, IAPProcessPurchasedSignal,
                    IAPProcessPurchaseCompleteSignal, IAPRestoreSignal, IAPPurchaseDeferredSignal,
                    ProductMetaDataUpdateSignal, ReLoadBpPanelSignal>();
  BindCommandOnce<IAPStartSignal, IAPStartCommand>();
  BindShared<IIAPModel, IAPModel>();
  BindShared<IStorePurchaseService, StorePurchaseService>();
}

// Needs the bindings of `MapBindings` in place, as the signal is what runs `IAPStartCommand`.
void IAPContext::Launch() { Get<IAPStartSignal>().Dispatch(); }

void IAPBootstrap::OnAwake() {
  object.name = "iap";
  StartContext<IAPContext>();
}

}  // namespace marvolune
