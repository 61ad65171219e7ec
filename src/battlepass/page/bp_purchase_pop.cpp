#include "battlepass/page/bp_purchase_pop.h"

#include "app/state/bp_model.h"
#include "catalogue/item_signals.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"

namespace marvolune {

void BpPurchasePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  for (int offer = 0; offer < kOffers; ++offer) {
    if (const Ref<Button> buy = _offers[offer]->GetBelow<Button>("BuyBtn")) {
      Listen(buy->onClick, [this, offer] { buySignal.Dispatch(offer); });
    }
  }
}

void BpPurchasePopView::ShowSeason(const std::string& titleTerm) { _seasonText->SetText(Translate(titleTerm)); }

void BpPurchasePopView::ShowOffer(int offer, const std::string& price) {
  if (offer < 0 || offer >= kOffers) return;
  _offers[offer]->SetActive(true);
  if (const Ref<Text> text = _offers[offer]->GetBelow<Text>("Price")) text->SetText(price);
}

void BpPurchasePopMediator::OnRegister() {
  view->Init();
  // Between seasons there is nothing to sell.
  const BattlePass* pass = bpModel->SeasonActive() ? bpModel->CurBattlePass() : nullptr;
  if (!pass) return view->Close();
  view->ShowSeason(bpModel->CurSeason.title);
  _productIds = pass->gpStoreId;
  for (int offer = 0; offer < static_cast<int>(_productIds.size()); ++offer) {
    const std::string price = iapModel->GetProductPrice(ProductConfig::KeyOf(_productIds[offer]));
    view->ShowOffer(offer, price);
  }
  Listen(view->buySignal, &BpPurchasePopMediator::Buy);
  // Any completed purchase closes the popup; the pass's checkout has granted it already.
  Listen(*purchased, [this](const std::string&) {
    CloseLoadingPanel();
    if (switchListPage) switchListPage->Dispatch(ListPage::BattlePass);
    view->Close();
  });
  // A failed one leaves the popup open, to try again.
  if (purchaseFailed)
    Listen(*purchaseFailed, [this](const StoreProduct&, PurchaseFailureReason) { CloseLoadingPanel(); });
}

void BpPurchasePopMediator::CloseLoadingPanel() {
  if (closeLoadingPanel) closeLoadingPanel->Dispatch();
}

void BpPurchasePopMediator::Buy(int offer) {
  if (offer < 0 || offer >= static_cast<int>(_productIds.size())) return;
  if (!_checkout.Buy(_productIds[offer])) return LogError("qwv the store didn't take up {}", _productIds[offer]);
  // Until the store answers; should it never, the panel gives up by itself.
  Ref<Canvas> canvas;
  for (Ref<Object> at = view->object.Parent(); at && !canvas; at = at->Parent()) canvas = at->Get<Canvas>();
  if (canvas) popSignal->Open(PrefabsPaths::LoadingPanelPop, canvas, PopCaching::DontCache);
}

void GetBattlePassAnimPopMediator::OnRegister() {
  if (closeLoadingPanel) closeLoadingPanel->Dispatch();
  view->Init();
}

void GetBattlePassAnimPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

Node BpPurchasePopTemplate() {
  using namespace kit;
  auto offer = [](int place, const char* name, const char* note, Tone tone) {
    return On(surface::kCard,
              Row("Offer" + std::to_string(place),
                  {Grow(Column(
                       {Label("Name", Term(name), type::kHeading.Tinted(color::kGold)), Note("Note", Term(note))},
                       {.gap = space::kXs, .justify = Justify::Start})),
                   TextButton("BuyBtn", Words::Name(""), tone, {.scale = Scale::Small, .textName = "Price"})},
                  {.gap = space::kS, .padding = Insets::All(space::kS), .direction = RowDirection::Reading}))
        .Inactive();
  };
  return Popup("BpPurchasePop", Term("bp/BuyTitle"),
               {Label("SeasonText", {}, type::kLabel.Tinted(color::kMuted)),
                offer(0, "bp/OfferPass", "bp/OfferPassNote", Tone::Secondary),
                offer(1, "bp/OfferBoost", "bp/OfferBoostNote", Tone::Accent),
                offer(2, "bp/OfferPlus", "bp/OfferPlusNote", Tone::Reward)})
      .With<BpPurchasePopView>();
}

Node GetBattlePassAnimPopTemplate() {
  using namespace kit;
  return Popup(
             "GetBattlePassAnimPop", Term("bp/GotPassTitle"),
             {Node("Shine",
                   {Floating(Rays("Rays", 360)).Anchor(anchor::kCentre),
                    Floating(kit::Icon(marvolune::Icon::Ticket, size::kIconXl, color::kGold)).Anchor(anchor::kCentre)})
                  .Size(360, 240),
              Body("Text", Term("bp/GotPassText")), PrimaryButton("Close", Term("bp/GotPassClose"))},
             {.closeName = ""})
      .With<GetBattlePassAnimPopView>();
}

}  // namespace marvolune
