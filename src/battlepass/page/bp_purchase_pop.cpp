/*
 * Sells the current season's pass through a popup with three offers, and celebrates a pass once it
 * is bought. On registering, the mediator binds the view, closes it if there is no pass to sell,
 * and otherwise writes title, boost, totals and prices before it listens to any signal. A tap
 * travels as the offer's place through buySignal to Buy, which gives the checkout the product id
 * at that place and puts up a loading panel. The store's answer returns as a signal that takes the
 * panel away. The templates at the end name their objects to match the paths that the views bind.
 */
#include "battlepass/page/bp_purchase_pop.h"

#include <algorithm>

#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/widgets/toast_pop.h"
#include "battlepass/pass_checkout.h"
#include "battlepass/pass_rules.h"
#include "catalogue/item_signals.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_records.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/reward_sounds.h"

namespace marvolune {
namespace {

constexpr const char* kBoostTiersTerm = "bp/BoostTiers";  // "{0} levels at once"

}  // namespace

void BpPurchasePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  for (int offer = 0; offer < kOffers; ++offer) {
    // The place is captured by value, so each button keeps its own number after the loop has moved
    // on.
    Listen(_buyBtns[offer]->onClick, [this, offer] { buySignal.Dispatch(offer); });
  }
}

void BpTitlePanel::BindParts() { BINDER_PROLOGUE(); }

// Must run before SetRewardNums, which writes through _titlePanel without testing it.
void BpPurchasePopView::SetTitlePanel(int seasonId, const std::string& titleTerm) {
  const Ref<Object> panel = Resources::Instantiate(PrefabsPaths::BpTitlePanel(seasonId), _panel);
  // Instantiating adds the panel as a child of the offers' column; place 0 moves it above the
  // offers.
  panel->SetSiblingIndex(0);
  _titlePanel = std::make_unique<BpTitlePanel>();
  _titlePanel->BindTo(panel);
  _titlePanel->introduce->SetText(Translate(titleTerm));
}

void BpPurchasePopView::SetBoostTiers(int tiers) {
  for (const Ref<Text>& text : _boostTiers) text->SetText(Translate(kBoostTiersTerm, tiers));
}

void BpPurchasePopView::SetRewardNums(int coins, int songs, int stingProps) {
  // The order here is that of the bound lists in BpTitlePanel: Coin, Cd, Sting. A kind added to
  // one has to be added to the others at the same place.
  const int counts[] = {coins, songs, stingProps};
  for (size_t kind = 0; kind < std::size(counts); ++kind) {
    // A count of 0 hides the whole row, icon included. With 500 coins, 3 songs and no props, the
    // first two rows show and the third stays away.
    _titlePanel->counts[kind]->SetActive(counts[kind] > 0);
    _titlePanel->countTexts[kind]->SetText(Times(counts[kind]));
  }
}

// Reveals an offer and writes its price in one step. It can be called again for the same offer,
// which is how a price that comes late replaces the first one. A place outside 0 to 2 is ignored,
// so a pass with more product ids than the popup has offers does no harm here.
void BpPurchasePopView::ShowOffer(int offer, const std::string& price) {
  if (offer < 0 || offer >= kOffers) return;
  _offers[offer]->SetActive(true);
  _prices[offer]->SetText(price);
}

void BpPurchasePopMediator::OnRegister() {
  view->Init();
  // Between seasons there is nothing to sell.
  const BattlePass* pass = bpModel->SeasonActive() ? bpModel->CurBattlePass() : nullptr;
  // Leaves before any signal is connected and before _productIds is filled, so a popup closed here
  // can't start a purchase.
  if (!pass) return view->Close();
  view->SetTitlePanel(bpModel->CurSeason.id, bpModel->CurSeason.title);
  const int levels = static_cast<int>(pass->passEntities.size());
  const int level = bpModel->SeasonData(bpModel->LastActiveSeason().id)->level;
  // The boost's size comes from PassCheckout's constant, with the pass's length and the player's
  // level to limit it, so the words on both boosted offers change with the checkout's number.
  view->SetBoostTiers(BoostTiers(levels, level, PassCheckout::kBoostLevels));
  const OrderedMap<PassRewardType, int> totals = bpModel->CountBpRewardNums();
  // Three plain ints: swapping two would still compile and put a count beside the wrong icon.
  // Level stands for the songs here, and ScProp for the sting props.
  view->SetRewardNums(totals.Get(PassRewardType::Coin), totals.Get(PassRewardType::Level),
                      totals.Get(PassRewardType::ScProp));
  // The ids' order is the offers' order. Buy turns a place into an id through this list, and
  // ProductDataUpdate turns an id back into a place.
  _productIds = pass->gpStoreId;
  // Offers start hidden in the template, so a pass with two ids shows Offer0 and Offer1 and leaves
  // Offer2 out of sight.
  for (int offer = 0; offer < static_cast<int>(_productIds.size()); ++offer) {
    const std::string price = iapModel->GetProductPrice(ProductConfig::KeyOf(_productIds[offer]));
    view->ShowOffer(offer, price);
  }
  // Connected after _productIds is set, since Buy looks the tapped place up in that list.
  Listen(view->buySignal, &BpPurchasePopMediator::Buy);
  // A store that starts late prices the offers when it can.
  Listen(*productMetaData, &BpPurchasePopMediator::ProductDataUpdate);
  // Any completed purchase closes the popup; the pass's checkout has granted it already.
  Listen(*purchased, [this](const std::string&) { Purchased(); });
  // A failed one leaves the popup open, to try again.
  Listen(*purchaseFailed, [this](const StoreProduct&, PurchaseFailureReason) { CloseLoadingPanel(); });
}

void BpPurchasePopMediator::ProductDataUpdate(const std::string& productId, const ProductMetadata& metadata) {
  const auto found = std::ranges::find(_productIds, productId);
  if (found == _productIds.end()) return;  // another season's, or another product
  // The distance from the start of the list is the offer's place: a match on the second id gives
  // 1, so Offer1 gets the store's own price text.
  view->ShowOffer(static_cast<int>(found - _productIds.begin()), metadata.localizedPriceString);
}

// The store and gear popups that led here close with it, and the menu shows the pass.
void BpPurchasePopMediator::Purchased() {
  CloseLoadingPanel();
  closeStorePop->Dispatch();
  equipPopClose->Dispatch();
  switchListPage->Dispatch(ListPage::BattlePass);
  // The popup's own closing comes last, after the signals that clear away the loading panel and
  // the popups beneath have gone out.
  view->Close();
}

void BpPurchasePopMediator::CloseLoadingPanel() { closeLoadingPanel->Dispatch(); }

void BpPurchasePopMediator::Buy(int offer) {
  // The view has three buttons whatever the number of ids, so the place is checked against the
  // list and not against kOffers.
  if (offer < 0 || offer >= static_cast<int>(_productIds.size())) return;
  if (!_checkout.Buy(_productIds[offer])) {
    // No store, a product it doesn't know, or a purchase still under way: the player hears of it, and may try again.
    LogError("qwv the store didn't take up {}", _productIds[offer]);
    ToastPop::Instance()->PopToast(Translate("bp/StoreRefused"), &view->object);
    return;
  }
  // Until the store answers; should it never, the panel gives up by itself.
  Ref<Canvas> canvas;
  // Climbs from the popup's parent and stops at the nearest ancestor that has a Canvas, so the
  // loading panel opens on the canvas that holds this popup. With none found the panel is left
  // out, and the purchase goes on without it.
  for (Ref<Object> at = view->object.Parent(); at && !canvas; at = at->Parent()) canvas = at->Get<Canvas>();
  if (canvas) popSignal->Open(PrefabsPaths::LoadingPanelPop, canvas, PopCaching::DontCache);
}

// The pass bought: its celebration rings with the chime of every purchase that is celebrated.
void GetBattlePassAnimPopMediator::OnRegister() {
  // The celebration may open while the loading panel is still up, so that goes first.
  closeLoadingPanel->Dispatch();
  EffectsSpeaker(object);
  view->Init();
  PlaySoundOnce(*this, "Audio/sound/sfx_vipsuccess.mp3");
}

void GetBattlePassAnimPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

// Names are the contract with the view: "Offer0/BuyBtn/Price" and "Offer1/Tiers" are bound by
// path, so renaming an object here means changing BpPurchasePopView too. Offer0 has no Tiers line,
// as it doesn't carry the boost.
Node BpPurchasePopTemplate() {
  using namespace kit;
  // The lines come in by value, so the heading can be put in front of them before they are moved
  // into the column.
  auto offer = [](int place, const char* name, std::vector<Node> lines, Tone tone) {
    lines.insert(lines.begin(), Label("Name", Term(name), type::kHeading.Tinted(color::kGold)));
    return On(surface::kCard,
              Row("Offer" + std::to_string(place),
                  {Grow(Column(std::move(lines), {.gap = space::kXs, .justify = Justify::Start})),
                   TextButton("BuyBtn", Words::Name(""), tone, {.scale = Scale::Small, .textName = "Price"})},
                  {.gap = space::kS, .padding = Insets::All(space::kS), .direction = RowDirection::Reading}))
        .Inactive();
  };
  // The boost's levels are written when the popup opens: fewer than twenty near the pass's end.
  const auto tiers = [] { return Note("Tiers"); };
  return Popup(std::string(BpPurchasePopView::kName), Term("bp/BuyTitle"),
               {Column("Panel",
                       {offer(0, "bp/OfferPass", {Note("Note", Term("bp/OfferPassNote"))}, Tone::Secondary),
                        offer(1, "bp/OfferBoost", {tiers()}, Tone::Accent),
                        offer(2, "bp/OfferPlus", {Note("Note", Term("bp/OfferPlusNote")), tiers()}, Tone::Reward)},
                       {.gap = space::kS})})
      .With<BpPurchasePopView>();
}

Node BpTitlePanelTemplate(int season) {
  using namespace kit;
  // Each season's panel wears the colour of its page's background.
  const Color tints[] = {color::kViolet, color::kMagenta, color::kCyan, color::kGold};
  // Seasons count from 1 and the four colours repeat: season 1 gives index 0, season 4 gives 3 and
  // season 5 gives 0 again. The added 4 keeps the index from going negative for season 0, which
  // gives 3.
  const Color tint = tints[(season - 1 + 4) % 4];
  // One row of an icon and a number, hidden until SetRewardNums finds that the season gives some
  // of its kind.
  const auto count = [](const char* name, marvolune::Icon icon) {
    return Row(name,
               {kit::Icon(icon, size::kIconS, color::kGold), Label("Text", "", type::kLabel.Tinted(color::kText))},
               {.gap = space::kXs, .direction = RowDirection::Reading})
        .Inactive();
  };
  return On(surface::Flat(tint.WithAlpha(0.18f), radius::kL),
            Column("TitlePanel",
                   {Label("BpIntroduce", "", type::kHeading.Tinted(color::kGold)),
                    Row("WeaponDisplay",
                        {count("Coin", marvolune::Icon::Coin), count("Cd", marvolune::Icon::Music),
                         count("Sting", marvolune::Icon::StingProp)},
                        {.gap = space::kM, .direction = RowDirection::Reading})},
                   {.gap = space::kXs, .padding = Insets::All(space::kS)}));
}

Node GetBattlePassAnimPopTemplate() {
  using namespace kit;
  // The rays and the ticket float on the same centre point, so they overlap instead of being laid
  // out one after the other.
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
