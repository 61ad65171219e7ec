#pragma once

#include <array>
#include <optional>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"
#include "services/purchases/no_ad_ladder.h"
#include "services/purchases/product_config.h"
#include "store/purchase_overlay.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class IIAPModel;
class ISessionModel;
class IUsrDataModel;
struct CompleteSetNoAdsPurchasedSignal;
struct IAPProcessPurchasedSignal;
struct IAPPurchaseFailedSignal;
struct MenuRefreshListSignal;
struct ProductMetaDataUpdateSignal;
struct SyncUsrDataSignal;

// The offer to play without ads: one price of a ladder that gets cheaper, or bundles of the same right with coins.
// Whoever opens it hands over what to do once it has closed.
class NoAdPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::NoAdPop;
  static constexpr int kBundles = static_cast<int>(NoAdLadder::kBundles.size());

  Signal<> pressPurchaseBtn, closeNoAdPopSignal, postShowSignal;
  Signal<std::string> pressSinglePurchaseBtn;  // a bundle's catalogue key

  BINDER_INJECT void Init() override;
  void Close() override;

  // The single offer at its price, as yet without an old price.
  void ShowSingleOffer(const std::string& price);
  // None hides them.
  void ShowSellDetail(const std::optional<std::string>& oldPrice, int discount);
  void SetNewPrice(const std::string& price);
  void ShowBundles(bool noAds, const std::array<std::string, kBundles>& texts);
  void PurchasedNoAd();
  void HideThanks();
  Ref<Object> LoadingPanel() const { return _loading; }

 private:
  void PostShow() override { postShowSignal.Dispatch(); }
  ON_CLICK("PurchaseBtn") void OnPurchase() { pressPurchaseBtn.Dispatch(); }
  ON_CLICK("CloseBtn", "ReceiveBtn") void OnClose() { Close(); }

  BIND_VIEW("ThanksText") Ref<Object> _thanks;
  BIND_VIEW("BuyText") Ref<Object> _buyText;
  BIND_VIEW("OldUserText") Ref<Object> _oldUserText;
  BIND_VIEW("OldPrice") Ref<Text> _oldPrice;
  BIND_VIEW("PurchaseBtn") Ref<Object> _purchaseBtn;
  BIND_VIEW("PurchasedText") Ref<Object> _purchasedText;
  BIND_VIEW("ReceiveBtn") Ref<Object> _receiveBtn;
  BIND_VIEW("SellRate") Ref<Object> _sellRate;
  BIND_VIEW("Rate") Ref<Text> _rate;
  BIND_VIEW("PurchasedBtn") Ref<Object> _purchasedBtn;
  BIND_VIEW("NoADDescription") Ref<Object> _description;
  BIND_VIEW("PurchaseBtnGroup") Ref<Object> _bundleGroup;
  BIND_VIEW("LoadingPanel") Ref<Object> _loading;
  BIND_VIEW("PurchaseBtn/NewPrice") Ref<Text> _newPrice;  // the single offer's, not a bundle's
  // One for each of the ladder's bundles, in its order.
  BIND_VIEWS("PurchaseBtnGroup/PurchaseBtn (1)", "PurchaseBtnGroup/PurchaseBtn (2)", "PurchaseBtnGroup/PurchaseBtn (3)",
             "PurchaseBtnGroup/PurchaseBtn (4)", "PurchaseBtnGroup/PurchaseBtn (5)")
  std::vector<Ref<Button>> _bundleBtns;
  BIND_VIEWS("PurchaseBtnGroup/PurchaseBtn (1)/NewPrice", "PurchaseBtnGroup/PurchaseBtn (2)/NewPrice",
             "PurchaseBtnGroup/PurchaseBtn (3)/NewPrice", "PurchaseBtnGroup/PurchaseBtn (4)/NewPrice",
             "PurchaseBtnGroup/PurchaseBtn (5)/NewPrice")
  std::vector<Ref<Text>> _bundlePrices;
};

class NoAdPopMediator : public Mediator<NoAdPopView> {
 private:
  void OnRegister() override;
  void OnRemove() override;
  void OldNoAdUpgrade();
  void UpdateInfo();
  void CheckCurrentNoADPriceIndex();
  void UpdateAndroidPrice();
  void UpdatePrice(const std::string& price);
  void UpdateAllItems();
  void ProductMetaDataUpdate(const std::string& productId, const ProductMetadata& metadata);
  void PurchaseNoAd();
  void BuySingleItem(const std::string& key);
  bool Grant(const PaidOrder& order);
  void ReportCloseNoAdPop();
  // The store's price of a catalogue key; none until the store has it.
  std::optional<std::string> PriceOf(const std::string& key) const;

  std::string _noADStoreID;  // the ladder's step on offer
  Checkout _checkout{*this};
  PurchaseOverlay _loading{*this};

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<ISessionModel> sessionModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<CompleteSetNoAdsPurchasedSignal> noAdsBought;
  Inject<IAPProcessPurchasedSignal> purchased;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
  Inject<MenuRefreshListSignal> menuRefreshList;
  Inject<ProductMetaDataUpdateSignal> productMetaData;
  Inject<SyncUsrDataSignal> syncUsrData;
};

Node NoAdPopTemplate();

}  // namespace marvolune
