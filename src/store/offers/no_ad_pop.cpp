/*
 * Sells play without ads, either as one product whose price moves along a ladder of steps or as a
 * set of bundles, some with coins; `IsNoAdAddCoin` in the config decides which. The view only
 * switches parts and writes texts. The mediator picks the step, looks up prices and starts
 * purchases, and the checkout calls back into `Grant`, which records the right and redraws the
 * popup. Two flags matter throughout: `IsNoAd` for the older product and `IsNoAllAD` for the
 * present right.
 */
#include "store/offers/no_ad_pop.h"

#include <fmt/format.h>

#include "app/state/data_model.h"
#include "app/state/reasons.h"
#include "app/state/session_model.h"
#include "catalogue/list_signals.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/level_signals.h"
#include "services/purchases/iap_model.h"
#include "store/gift_sale.h"

namespace marvolune {

// The view.

void NoAdPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  static_assert(kBundles == 5, "a bundle's button is bound by its name");
  for (int i = 0; i < kBundles; ++i) {
    // The closure owns a copy of the key, which tells the mediator which bundle was pressed.
    const std::string key = NoAdLadder::kBundles[i].key;
    if (_bundleBtns[i]) Listen(_bundleBtns[i]->onClick, [this, key] { pressSinglePurchaseBtn.Dispatch(key); });
  }
}

void NoAdPopView::Close() {
  // The instance goes as it closes: keep what its opener asked for first.
  Action then;
  if (const Action* after = ExtraData(kPath)) then = *after;
  PopView::Close();
  closeNoAdPopSignal.Dispatch();
  // Comes after the close signal, so that the opener goes on once the closing has been announced.
  if (then) then();
}

void NoAdPopView::ShowSingleOffer(const std::string& price) {
  _thanks->SetActive(false);
  _buyText->SetActive(true);
  _oldUserText->SetActive(false);
  // Clears any sale shown before. `UpdatePrice` therefore adds its discount after this call, not
  // before it.
  ShowSellDetail(std::nullopt, 0);
  SetNewPrice(price);
}

void NoAdPopView::ShowSellDetail(const std::optional<std::string>& oldPrice, int discount) {
  _sellRate->SetActive(oldPrice.has_value());
  _oldPrice->object.SetActive(oldPrice.has_value());
  // Without an old price both parts are hidden and `discount` is not read. With one, a discount of
  // 30 is written as minus 30 percent.
  if (!oldPrice) return;
  _oldPrice->SetText(*oldPrice);
  _rate->SetText(Percent(-discount));
}

void NoAdPopView::SetNewPrice(const std::string& price) { _newPrice->SetText(price); }

// `noAds` chooses between the owner's view and the bundles. The single offer's button and sale are
// hidden in both cases, and the bundle texts are written even while their group is hidden.
void NoAdPopView::ShowBundles(bool noAds, const std::array<std::string, kBundles>& texts) {
  _description->SetActive(noAds);
  _bundleGroup->SetActive(!noAds);
  _purchasedBtn->SetActive(noAds);
  _oldUserText->SetActive(false);
  _sellRate->SetActive(false);
  _oldPrice->object.SetActive(false);
  _purchaseBtn->SetActive(false);
  for (int i = 0; i < kBundles; ++i) _bundlePrices[i]->SetText(texts[i]);
}

// Hides what can be bought, in either mode, and leaves the description alone, so a description
// that `ShowBundles` has switched on stays.
void NoAdPopView::PurchasedNoAd() {
  for (const Ref<Object>& shown : {_purchasedText, _receiveBtn, _purchasedBtn}) shown->SetActive(true);
  for (const Ref<Object>& hidden : {_buyText, _purchaseBtn, _sellRate, _thanks, _bundleGroup}) hidden->SetActive(false);
  _oldPrice->object.SetActive(false);
}

void NoAdPopView::HideThanks() { _thanks->SetActive(false); }

// The mediator.

void NoAdPopMediator::OnRegister() {
  view->Init();
  _loading.Bind(view->LoadingPanel());
  syncUsrData->Dispatch();
  Listen(view->pressPurchaseBtn, &NoAdPopMediator::PurchaseNoAd);
  Listen(view->pressSinglePurchaseBtn, &NoAdPopMediator::BuySingleItem);
  Listen(view->closeNoAdPopSignal, &NoAdPopMediator::ReportCloseNoAdPop);
  Listen(view->postShowSignal, &NoAdPopMediator::UpdateInfo);
  // A payment for another product only takes the cover away; the checkout grants what this popup sells.
  Listen(*purchased, [this](const std::string&) { _loading.Hide(); });
  Listen(*purchaseFailed, [this](const StoreProduct&, PurchaseFailureReason reason) {
    Log("IAPProgressFailed->Reason:{}", static_cast<int>(reason));
    _loading.Hide();
  });
  Listen(*productMetaData, &NoAdPopMediator::ProductMetaDataUpdate);
  // Runs before `UpdateInfo`, so that an upgraded owner already counts as one when the prices are
  // drawn.
  OldNoAdUpgrade();
  UpdateInfo();
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

// The checkout holds a closure over this mediator, so the `Open` made at registration is ended
// here.
void NoAdPopMediator::OnRemove() { _checkout.Close(); }

// The older product brings the newer right with it.
void NoAdPopMediator::OldNoAdUpgrade() {
  // Goes on only for a player who has the older product but not yet the newer right, so a second
  // run changes nothing.
  if (!usrDataModel->IsNoAd || dataModel->IsNoAllAD()) return;
  dataModel->SetIsNoAllAD(true);
  view->HideThanks();
  view->PurchasedNoAd();
}

// As it registers and each time it is shown, so twice for one opening.
void NoAdPopMediator::UpdateInfo() {
  // With bundles on sale the ladder is not consulted, and the saved step stays where it is.
  if (configModel->IsNoAdAddCoin) return UpdateAllItems();
  CheckCurrentNoADPriceIndex();
  UpdateAndroidPrice();
}

void NoAdPopMediator::CheckCurrentNoADPriceIndex() {
  IUsrDataModel& usr = *usrDataModel;
  // `Next` gets the counters as plain values and changes nothing here itself; the lines below
  // store its answer.
  const NoAdLadder::Step step = NoAdLadder::Next({.index = usr.CurrentNoADPriceIndex,
                                                  .launchCount = usr.LaunchCount,
                                                  .sessionCount = configModel->NoADDiscountSessionCount,
                                                  .openCount = sessionModel->OpenNoADPopCount,
                                                  .activeCount = configModel->NoADDiscountActiveCount,
                                                  .steppedThisLaunch = sessionModel->IsAddPriceDiscount,
                                                  .ownsOlderProduct = usr.IsNoAd,
                                                  .oldUserIndex = configModel->NoADOldUserPriceIndex});
  // Kept even when the step has not changed. As this runs twice for one opening, the second call
  // must be told whether this launch has already had its step.
  sessionModel->IsAddPriceDiscount = step.steppedThisLaunch;
  if (!step.changed) return;
  // Only a new step is worth a sync, so an unchanged one has returned above.
  usr.CurrentNoADPriceIndex = step.index;
  syncUsrData->Dispatch();
}

void NoAdPopMediator::UpdateAndroidPrice() {
  // The key kept here is also the one that `PurchaseNoAd` buys, so the price on the button and the
  // product charged belong to the same step.
  _noADStoreID = NoAdLadder::SingleKey(usrDataModel->CurrentNoADPriceIndex);
  if (_noADStoreID.empty()) return;
  // If the store has not told the price yet, the popup is left as it is and
  // `ProductMetaDataUpdate` fills the price in when it comes.
  if (const std::optional<std::string> price = PriceOf(_noADStoreID)) UpdatePrice(*price);
}

void NoAdPopMediator::UpdatePrice(const std::string& price) {
  // An owner gets the thanks for the purchase instead of a price, whatever the step.
  if (dataModel->IsNoAllAD()) return view->PurchasedNoAd();
  const int index = usrDataModel->CurrentNoADPriceIndex;
  view->ShowSingleOffer(price);
  // At index 2 with a discount of 30, the tag shows 30 percent off and the old price is worked out
  // from the current one. At index 0, or with a discount of 0, the sale stays cleared.
  const int discount = NoAdLadder::Discount(configModel->NoADDiscount, index);
  // The first step is the full price.
  if (index != 0 && discount > 0) view->ShowSellDetail(GiftSale::OldPrice(price, discount), discount);
}

void NoAdPopMediator::UpdateAllItems() {
  std::array<std::string, NoAdPopView::kBundles> texts;
  for (int i = 0; i < NoAdPopView::kBundles; ++i) {
    const NoAdLadder::Bundle& bundle = NoAdLadder::kBundles[i];
    // A price that is not known yet becomes an empty text, so the button still gets its wording.
    const std::string price = PriceOf(bundle.key).value_or("");
    // A bundle of 5000 coins reads "+", the grouped number, then the phrase with its price; a
    // bundle without coins uses a phrase of its own.
    texts[i] = bundle.coins > 0
                   ? PhrasesKeptWhole(fmt::format("+{} {}", Grouped(bundle.coins),
                                                  WithPrice(Translate("NoAdPop/NoAdPop_BuyButtonText"), price)))
                   : WithPrice(Translate("NoAdPop/NoAdPop_BuyButtonText2"), price);
  }
  view->ShowBundles(dataModel->IsNoAllAD(), texts);
}

// The store tells each product's price once, as it starts.
void NoAdPopMediator::ProductMetaDataUpdate(const std::string& productId, const ProductMetadata& metadata) {
  // The bundles take their prices in `UpdateAllItems`, and an owner has nothing left to buy, so
  // neither needs this update.
  if (configModel->IsNoAdAddCoin || dataModel->IsNoAllAD()) return;
  const std::string key = ProductConfig::KeyOf(productId);
  const int discount = NoAdLadder::Discount(configModel->NoADDiscount, usrDataModel->CurrentNoADPriceIndex);
  // Needs a discount from 1 to 99 and no Christmas sale. This product's price then serves as the
  // old price beside the one charged, and the two may arrive in either order.
  if ((key == "NO_AD_NO1_iOS" || key == "NO_AD_NO1_Android") && !configModel->ChristmasSale && discount > 0 &&
      discount < 100) {
    // The first step's price is the price before any discount.
    view->ShowSellDetail(metadata.localizedPriceString, discount);
  }
  // Only the step on offer writes the price that the button charges.
  if (!_noADStoreID.empty() && key == _noADStoreID) view->SetNewPrice(metadata.localizedPriceString);
}

void NoAdPopMediator::PurchaseNoAd() {
  // The key is empty until a step has been chosen; a press before that does nothing and raises no
  // cover.
  if (_noADStoreID.empty()) return;
  _loading.Show();
  // When `Buy` returns false the cover goes at once. Otherwise it stays until the order is granted
  // or one of the purchase signals takes it away.
  if (!_checkout.Buy(ProductConfig::IdOf(_noADStoreID))) _loading.Hide();
}

// The key comes with the press, so this path does not depend on the step kept in `_noADStoreID`.
void NoAdPopMediator::BuySingleItem(const std::string& key) {
  _loading.Show();
  if (!_checkout.Buy(ProductConfig::IdOf(key))) _loading.Hide();
}

// The right itself is recorded as the payment comes; a bundle adds its coins. The checkout stores the save.
bool NoAdPopMediator::Grant(const PaidOrder& order) {
  // For a product that is not on the ladder the answer is false, and neither the cover nor the
  // save is touched.
  if (!NoAdLadder::Sells(order.key)) return false;
  _loading.Hide();
  // Setting the flag stores the save: before the coins, which the checkout stores with the transaction.
  if (!dataModel->IsNoAllAD()) dataModel->SetIsNoAllAD(true);
  // The single product is no bundle, and a bundle may carry 0 coins; both bring the right alone.
  // Coins are added even if the player already had the right.
  if (const std::optional<NoAdLadder::Bundle> bundle = NoAdLadder::BundleOf(order.key); bundle && bundle->coins > 0) {
    dataModel->GetCoin(CoinReceive::buyNoAdCoin, bundle->coins, order.key);
  }
  // Redraws the bundles for an owner first; `PurchasedNoAd` then hides their group and adds the
  // button that confirms. The other way round, `ShowBundles` would have the last word.
  if (configModel->IsNoAdAddCoin) UpdateAllItems();
  view->PurchasedNoAd();
  // Sent once the right is recorded, so that listeners who check it find it set.
  noAdsBought->Dispatch();
  menuRefreshList->Dispatch();
  return true;
}

void NoAdPopMediator::ReportCloseNoAdPop() {
  syncUsrData->Dispatch();
  // The same upgrade as `OldNoAdUpgrade`, for an older right that turned up while the popup was
  // open. The view is closing, so it is not redrawn.
  if (usrDataModel->IsNoAd && !dataModel->IsNoAllAD()) dataModel->SetIsNoAllAD(true);
}

std::optional<std::string> NoAdPopMediator::PriceOf(const std::string& key) const {
  // Empty both for an id that the list does not hold and for an entry whose product is not there
  // yet. Callers then keep the old display or write an empty price.
  const ProductWrapper* entry = iapModel->Products.Find(ProductConfig::IdOf(key));
  if (!entry || !entry->Product) return std::nullopt;
  return entry->Product->metadata.localizedPriceString;
}

// The template.

Node NoAdPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  Node hero = Node("Hero", {Shape("Glow", surface::Glow(color::kMagenta.WithAlpha(0.45f), 70)).Size(260, 180),
                            kit::Icon(Id::NoAds, size::kIconXl * 0.75f, color::kMagenta)})
                  .Height(170);
  Node detail = Row("SellDetail",
                    {Label("OldPrice", "", type::kNote.Sized(26)).Inactive(),
                     kit::Tag("SellRate", Percent(0), color::kMagenta, "Rate").Inactive()},
                    {.gap = space::kS, .direction = RowDirection::Reading});
  std::vector<Node> bundles;
  for (int i = 0; i < NoAdPopView::kBundles; ++i) {
    // Names count from 1 while `i` counts from 0, so the first bundle of the ladder is
    // "PurchaseBtn (1)". The order here must match `kBundles`, from which the view takes each
    // button's key.
    const std::string name = fmt::format("PurchaseBtn ({})", i + 1);
    const bool coins = NoAdLadder::kBundles[i].coins > 0;
    bundles.push_back(coins ? RewardButton(name, "", {.icon = Id::Coin, .textName = "NewPrice"})
                            : SecondaryButton(name, "", {.textName = "NewPrice"}));
  }
  Node purchased = Surface("PurchasedBtn", surface::kGlass,
                           {Row({kit::Icon(Id::Check, size::kIconS, color::kGreen),
                                 Label("Text", Term("NoAdPop/Purchased"), type::kLabel.Tinted(color::kGreen))},
                                {.gap = space::kXs,
                                 .padding = Insets::Sides(space::kM, space::kXs),
                                 .direction = RowDirection::Reading})})
                       .Inactive();
  Node loading = Floating(Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)})).Stretch().Inactive();
  // The single offer's parts start visible; the bundles, the owner's texts and the loading cover
  // start hidden until the view or the mediator switches them.
  return Popup("NoAdPop", Term("NoAdPop/NoAdPop_title"),
               {hero, Body("ThanksText", Term("NoAdPop/Thanks")).Inactive(), Body("BuyText", Term("NoAdPop/Pitch")),
                Body("OldUserText", Term("NoAdPop/OldUser")).Inactive(), detail,
                PrimaryButton("PurchaseBtn", "", {.scale = Scale::Large, .textName = "NewPrice"}),
                Column("PurchaseBtnGroup", std::move(bundles), {.gap = space::kS}).Inactive(),
                Body("PurchasedText", Term("NoAdPop/Done")).Inactive(),
                Body("NoADDescription", Term("NoAdPop/Description")).Inactive(), purchased,
                PrimaryButton("ReceiveBtn", Term("NoAdPop/Ok"), {.scale = Scale::Large}).Inactive()})
      .Add(loading)
      .With<NoAdPopView>();
}

}  // namespace marvolune
