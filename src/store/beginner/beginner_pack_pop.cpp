/*
 * Runs the beginner pack's popup. The view fills two tier panels and turns presses into signals;
 * the mediator answers them with data from the models and with the checkout. A tier's button
 * either opens the choice of songs or buys, and `SetBuyState` switches between the two. The picks
 * live in the data model, not here, so the slots are redrawn from there when the choice closes. A
 * paid order comes back through `Grant`, which gives the goods and closes the popup.
 */
#include "store/beginner/beginner_pack_pop.h"

#include <fmt/format.h>

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

using BeginnerOffer::Tier;
constexpr int64_t kSecondsADay = 86400;
constexpr double kPriceRetrySeconds = 0.5;
constexpr std::array kTiers{Tier::Normal, Tier::Deluxe};

}  // namespace

// The view.

void BeginnerPackPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // Parts are bound before anything else touches a panel, since the setters below reach straight
  // into them. Both tiers use the same part names, so each panel is bound to its own root.
  for (const Tier tier : kTiers) {
    Panel(tier).parts.BindTo(tier == Tier::Normal ? _normal : _deluxe);
    Listen(Panel(tier).parts.buy->onClick, [this, tier] { OnBuyButton(tier); });
  }
  _choosePanel->SetActive(false);
  _chooseMask->SetActive(false);
}

void BeginnerTierPanel::BindParts() { BINDER_PROLOGUE(); }
void BeginnerSongSlot::BindParts() { BINDER_PROLOGUE(); }

// The signal lets the mediator take down the weapon previews on either way out, the close button
// or a grant.
void BeginnerPackPopView::Close() {
  PopView::Close();
  closeSignal.Dispatch();
}

void BeginnerPackPopView::SetTimeLeft(int64_t seconds) { TimeTool::AddTimeCountDown(*_timeText, seconds); }

// The counts stand in the order of the bound icons: weapon, decoration, songs. A tier with a
// weapon, no decoration and three songs gives 1, 0, 3, so the middle icon is hidden.
void BeginnerPackPopView::SetIcons(Tier tier, const BeginnerPackContent& content) {
  const BeginnerTierPanel& parts = Panel(tier).parts;
  const int counts[] = {content.weaponId.empty() ? 0 : 1, content.decId.empty() ? 0 : 1, content.chooseCount};
  for (size_t i = 0; i < std::size(counts); ++i) {
    parts.icons[i]->SetActive(counts[i] > 0);
    parts.iconCounts[i]->SetText(Times(counts[i]));
  }
}

Ref<Object> BeginnerPackPopView::SetWeaponPicture(Tier tier, TexturePtr texture) {
  const BeginnerTierPanel& parts = Panel(tier).parts;
  parts.weaponPicture->SetTexture(std::move(texture));
  parts.weaponPicture->color = kWhite;
  parts.weaponMark->SetActive(false);
  return parts.weaponPicture->object;
}

// The template's own cell becomes slot 0 and the others are cloned from it, so three picks take
// two clones. With no picks the cell would still stand in the row, hence the last line. Call this
// once for a tier: a second call would add clones and listeners to those already there.
void BeginnerPackPopView::MakeSlots(Tier tier, int count) {
  const BeginnerTierPanel& parts = Panel(tier).parts;
  const Ref<Object> model = parts.firstSlot;
  for (int i = 0; i < count; ++i) {
    BeginnerSongSlot slot;
    slot.BindTo(i == 0 ? model : model->Clone(parts.slotRow));
    slot.object->SetActive(true);
    slot.normalFrame->SetActive(tier == Tier::Normal);
    slot.deluxeFrame->SetActive(tier == Tier::Deluxe);
    slot.cover->object.SetActive(false);
    Listen(slot.object->Get<Button>()->onClick, [this, tier] { chooseLevelSignal.Dispatch(tier); });
  }
  if (count == 0) model->SetActive(false);
}

// The slot is found by its place in the row, so the row may hold nothing but slots. A null cover
// empties the slot; an index outside the row is logged and ignored, which covers a call made
// before `MakeSlots`.
void BeginnerPackPopView::SetSlotCover(Tier tier, int index, const std::shared_ptr<Sprite>& cover) {
  const std::vector<Ref<Object>> slots = Panel(tier).parts.slotRow->Children();
  if (index < 0 || index >= std::ssize(slots)) {
    return LogError("qwv index {}musicPanel.childCount {}", index, slots.size());
  }
  BeginnerSongSlot slot;
  slot.BindTo(slots[index]);
  slot.cover->object.SetActive(cover != nullptr);
  if (cover) slot.cover->sprite = cover;
}

void BeginnerPackPopView::SetPrice(Tier tier, const std::string& price, int discount) {
  Panel(tier).price = price;
  Panel(tier).discount = discount;
  Panel(tier).parts.discountText->SetText(Percent(-discount));
  // Runs the state again so that a tier already selling shows the new price. A tier still choosing
  // stays that way.
  SetBuyState(tier, Panel(tier).buy);
}

// A request to sell is dropped, not remembered, while the price is empty. Whoever brings the price
// later has to ask again, as the retry in `ShowPrices` does.
void BeginnerPackPopView::SetBuyState(Tier tier, bool buy) {
  PackPanel& panel = Panel(tier);
  // A price not yet known can't be paid.
  panel.buy = buy && !panel.price.empty();
  panel.parts.price->SetText(panel.buy ? panel.price : Translate("BeginnerPack/Choose"));
  panel.parts.discount->SetActive(panel.buy);
}

void BeginnerPackPopView::OnBuyButton(Tier tier) {
  if (Panel(tier).buy) return buyProduct.Dispatch(tier);
  chooseLevelSignal.Dispatch(tier);
}

// Items are kept between openings and only added when short. After a tier with 8 songs, one with 5
// hides the last 3; going back to 8 shows them again without making new ones.
void BeginnerPackPopView::OpenChoosePanel(Tier tier, int songs) {
  _chooseMask->SetActive(true);
  _choosePanel->SetActive(true);
  _normalOutLine->SetActive(tier == Tier::Normal);
  _deluxeOutLine->SetActive(tier == Tier::Deluxe);
  const Ref<Object> grid = _chooseScroll->content->object;
  // The items wake with the panel, and follow the tier as it is announced.
  for (int i = static_cast<int>(grid->Children().size()); i < songs; ++i) {
    Resources::Instantiate(PrefabsPaths::BeginnerLevelItem, grid);
  }
  const std::vector<Ref<Object>> items = grid->Children();
  for (int i = 0; i < std::ssize(items); ++i) items[i]->SetActive(i < songs);
}

void BeginnerPackPopView::OnConfirm() {
  // A second press finds the panel closed and stops here, so the closing is announced once for
  // each opening.
  if (!_choosePanel->ActiveSelf()) return;
  _choosePanel->SetActive(false);
  _chooseMask->SetActive(false);
  closeChoosePanelSignal.Dispatch();
}

void BeginnerPackPopView::SetLoading(bool show) {
  // The timer of an earlier showing must go first, or it would hide a panel that was shown again
  // since. The timeout frees the popup if no answer to a purchase arrives.
  _hideLoading.Stop();
  _loadingPanel->SetActive(show);
  if (show) _hideLoading = CallAfter(kLoadingSeconds, [this] { _loadingPanel->SetActive(false); });
}

// The mediator.

void BeginnerPackPopMediator::OnRegister() {
  view->Init();
  Listen(view->buyProduct, &BeginnerPackPopMediator::Purchase);
  Listen(view->chooseLevelSignal, &BeginnerPackPopMediator::OpenChoosePanel);
  Listen(view->closeChoosePanelSignal, &BeginnerPackPopMediator::CloseChoosePanel);
  Listen(view->closeSignal, &BeginnerPackPopMediator::RemovePreview);
  Listen(*purchaseFailed, [this](const StoreProduct& product, PurchaseFailureReason reason) {
    // The failure signal isn't limited to this offer, so products that sell neither tier are
    // passed over.
    if (!BeginnerOffer::TierOf(ProductConfig::KeyOf(product.id))) return;
    Log("IAPProgressFailed->Reason:{}", static_cast<int>(reason));
    view->SetLoading(false);
  });
  // Start of the offer plus its length, less the present, all in seconds. With 3 days to show and
  // 1000 seconds gone, that is 259200 - 1000 = 258200.
  view->SetTimeLeft(usrDataModel->BeginnerPackInitTime + configModel->beginnerPack.showDay * kSecondsADay -
                    TimeTool::CurTotleSecond());
  const Ref<LoadMono> previews = LoadMono::Instance();
  for (const Tier tier : kTiers) {
    const BeginnerPackContent& content = Content(tier);
    view->SetIcons(tier, content);
    // Without a weapon in the store's dictionary the panel keeps its blade mark. Otherwise the
    // texture is set first, as `FitTo` needs the picture object that `SetWeaponPicture` returns.
    if (const WeaponPtr weapon = storeModel->WeaponDic.Get(content.weaponId)) {
      previews->FitTo(weapon->id, view->SetWeaponPicture(tier, previews->GetGoAndTexture(*weapon)->Item3()));
    }
    view->MakeSlots(tier, content.chooseCount);
  }
  ShowPrices();
  // Every opening starts by choosing, whatever was picked before.
  for (const Tier tier : {Tier::Deluxe, Tier::Normal}) {
    ShowPicks(tier);
    view->SetBuyState(tier, false);
  }
  // Opened last, so `Grant` is handed over once the panels and slots it may close are complete.
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

void BeginnerPackPopMediator::OnRemove() { _checkout.Close(); }

const BeginnerPackContent& BeginnerPackPopMediator::Content(Tier tier) const {
  return tier == Tier::Deluxe ? dataModel->Deluxe() : dataModel->Normal();
}

// A reference to the shared list itself, not a copy: the picks can change between two calls, and
// this class only reads them.
std::vector<int>& BeginnerPackPopMediator::Picks(Tier tier) const {
  return tier == Tier::Deluxe ? dataModel->BgnChooseDeluxeList : dataModel->BgnChooseNormalList;
}

// The store's prices may come late: each second look again, and a tier whose picks are complete then sells.
void BeginnerPackPopMediator::ShowPrices() {
  if (!iapModel->IsIAPReady) {
    _priceRetry = CallAfter(kPriceRetrySeconds, [this] {
      ShowPrices();
      for (const Tier tier : kTiers) {
        if (BeginnerOffer::Ready(Content(tier), Picks(tier))) view->SetBuyState(tier, true);
      }
    });
    return;
  }
  for (const Tier tier : kTiers) ShowPrice(tier);
}

void BeginnerPackPopMediator::ShowPrice(Tier tier) {
  const std::string price = iapModel->GetProductPrice(BeginnerOffer::KeyOf(tier));
  if (!price.empty()) view->SetPrice(tier, price, Content(tier).disCount);
}

// Slots past the end of the picks are emptied at once, while covers arrive through a callback. If
// slot 1 asked for song 7 and holds song 9 by the time the cover comes, the level no longer
// matches and the cover is dropped.
void BeginnerPackPopMediator::ShowPicks(Tier tier) {
  const std::vector<int>& picks = Picks(tier);
  for (int i = 0; i < Content(tier).chooseCount; ++i) {
    if (i >= std::ssize(picks)) {
      view->SetSlotCover(tier, i, nullptr);
      continue;
    }
    dataModel->GetLevelPreview(picks[i], Bind([this, tier, i](const std::shared_ptr<Sprite>& cover, int level) {
                                 // A pick changed meanwhile keeps the slot for its own cover.
                                 const std::vector<int>& now = Picks(tier);
                                 if (i < std::ssize(now) && now[i] == level) view->SetSlotCover(tier, i, cover);
                               }));
  }
}

void BeginnerPackPopMediator::OpenChoosePanel(Tier tier) {
  const BeginnerPackContent& content = Content(tier);
  if (content.songList.empty()) return;
  // Remembered because the closing signal carries no tier. The view must build its items before
  // the signal below goes out, since they take their tier from it.
  _choosing = tier;
  view->OpenChoosePanel(tier, static_cast<int>(content.songList.size()));
  openChoose->Dispatch(tier == Tier::Deluxe);
}

void BeginnerPackPopMediator::CloseChoosePanel() {
  ShowPicks(_choosing);
  closeChoose->Dispatch();
  view->SetBuyState(_choosing, BeginnerOffer::Ready(Content(_choosing), Picks(_choosing)));
}

void BeginnerPackPopMediator::Purchase(Tier tier) {
  // Shown before the checkout is asked, so that a failure reported during the call can still hide
  // it. A refused purchase hides it here; an accepted one waits for the grant, the failure signal
  // or the timeout.
  view->SetLoading(true);
  const std::string productId = ProductConfig::IdOf(BeginnerOffer::KeyOf(tier));
  if (!_checkout.Buy(productId, BeginnerOffer::Details(Picks(tier)))) view->SetLoading(false);
}

// The tier's goods, shown on this popup's canvas; the popup then closes for good, as the offer has ended.
bool BeginnerPackPopMediator::Grant(const PaidOrder& order) {
  const std::optional<Tier> tier = BeginnerOffer::TierOf(order.key);
  if (!tier) return false;
  Log("qwv beginner pack {} granted", order.key);
  const RewardQueue shown =
      BeginnerOffer::Grant(*dataModel, *usrDataModel, Content(*tier), BeginnerOffer::PicksOf(order.details));
  if (!shown.empty()) dataModel->PopRewardPop(shown, view->popCache->PopCanvas);
  purchaseSuccess->Dispatch();
  weaponStoreRefresh->Dispatch();
  view->SetLoading(false);
  view->Close();
  return true;
}

void BeginnerPackPopMediator::RemovePreview() {
  for (const Tier tier : kTiers) {
    if (!Content(tier).weaponId.empty())
      LoadMono::RemoveOne(Content(tier).weaponId, LoadMono::CameraLoadType::GridView);
  }
}

}  // namespace marvolune
