#include "store/shop/store_pop.h"

#include <utility>

#include "app/clock/time_tool.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/reasons.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "app/util/ui_tool.h"
#include "data/config/config_model.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "store/gift_sale.h"
#include "store/power_model.h"
#include "store/reward_sounds.h"
#include "store/shop/section_jump.h"
#include "store/shop/store_free_rewards.h"
#include "store/shop/store_season_cell.h"
#include "store/store_lock.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr const char* kCoinPlacement = "reward_getcoin";
constexpr const char* kDiamondPlacement = "reward_getdiamond";
constexpr const char* kPropPlacement = "prop";
constexpr const char* kExplodeSound = "Audio/sound/sfx_coin_explode.mp3";
constexpr const char* kReceiveSound = "Audio/sound/sfx_coin_receive.mp3";
// As wide as the head of counts may reach when their least sizes need more than the page's inside: a little short of
// the screen's edges.
constexpr float kHeadWidest = kit::kReferenceSize.x - 2 * kit::space::kXs;
// The red dots that the store shows: its daily coins, the launch gift and the coin pack.
constexpr int kStoreRedDots = RedDotConfig::StoreDailyCoin | RedDotConfig::LaunchCoin | RedDotConfig::CoinPack;

PassRewardType RewardTypeOf(PackKind kind) {
  switch (kind) {
    case PackKind::Coin: return PassRewardType::Coin;
    case PackKind::Diamond: return PassRewardType::Diamond;
    case PackKind::Prop: break;
  }
  return PassRewardType::ScProp;
}

Ref<StorePopView>& TheStore() {
  static Ref<StorePopView> store;
  return store;
}

}  // namespace

// The view.

void StorePopView::OnDestroy() {
  if (TheStore() == this) TheStore() = nullptr;
}

void StorePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  if (!TheStore()) TheStore() = this;
  // The menu makes its page as it loads, before any popup: the first store of the menu is that page.
  onMenuTab = TheStore() == this && runModel->CurScene() == GameScene::Menu;
  if (onMenuTab) {
    // Its end stays above the menu's bottom bar.
    _column->padding.bottom = kit::kNavBarHeight;
    MarkLayoutDirty(_column->object);
  }
  for (auto [ad, button] : {std::pair{&_coinAd, _coinAdBtn}, {&_diamondAd, _diamondAdBtn}, {&_propAd, _propAdBtn}}) {
    ad->BindTo(button);
  }
  _countDowns = CallEvery(0, 1, &StorePopView::RefreshCountDowns);
}

void StorePackCell::BindParts() { BINDER_PROLOGUE(); }
void StoreAdButton::BindParts() { BINDER_PROLOGUE(); }
void StoreSeasonParts::BindParts() { BINDER_PROLOGUE(); }

void StorePopView::ShowNoAdRow(bool shown, bool purchased, bool christmasSale) {
  _noAd->SetActive(shown);
  _noAdPriceBtn->SetActive(!purchased);
  _noAdPurchasedBtn->SetActive(purchased);
  _noAdHoliday->SetActive(christmasSale);
  _noAdValue->SetActive(false);
}

void StorePopView::ShowFeatured(bool christmasSale) {
  _featuredHoliday->SetActive(christmasSale);
  _featuredArt->SetActive(!christmasSale);
}

void StorePopView::ShowVipRow(bool shown, bool joined) {
  _vip->SetActive(shown);
  // A member's button still opens the offer, which shows the subscription as had.
  _vipLabel->SetTerm(joined ? "StorePop/VipJoined" : "StorePop/GetVip");
}

void StorePopView::PlaceSeasonCell(int seasonId) {
  if (_seasonCell || !_scroll->content) return;
  const std::string path = PrefabsPaths::StoreBpSeason(seasonId).Name();
  // With no season in the configuration the id is 0, which has no cell.
  if (!Resources::Load<Node>(path)) return Log("The store has no cell for the season {} at {}", seasonId, path);
  _seasonCell = Resources::Instantiate(path, _scroll->content->object);
  _seasonCell->SetSiblingIndex(2);
  _seasonCell->SetActive(false);
  Log("The store's season cell {} from {}: {}", seasonId, path, _seasonCell->name);
  _season.BindTo(_seasonCell);
  if (_season.buy) Listen(_season.buy->onClick, &StorePopView::OnSeason);  // a miss is reported by the binding
}

void StorePopView::ShowSeasonCell(bool shown, bool purchased, const std::string& description) {
  if (!_seasonCell) return;
  UiTool::ShowIf(_seasonCell, shown);
  _season.purchased->SetActive(purchased);
  _season.buy->object.SetActive(!purchased);
  _season.price->object.SetActive(!purchased);  // a bought pass has no price to show
  _season.description->SetText(description);
}

void StorePopView::SetBattlePassPriceText(const std::string& price) {
  if (_seasonCell) _season.price->SetText(price);
}

float StorePopView::ScrollViewHeight() const { return _scroll->content ? _scroll->content->LocalRect().size.y : 0; }

void StorePopView::ShowNoAdSuccess() {
  _scroll->object.SetActive(false);
  _noAdSuccess->SetActive(true);
  _closeBtn->SetActive(false);
}

void StorePopView::HideNoAdSuccess() {
  _noAdSuccess->SetActive(false);
  _scroll->object.SetActive(!_lock->ActiveSelf());
  _closeBtn->SetActive(!IsOnMenuTab());
}

// An ad's coins or diamonds fly once it has paid.
void StorePopView::OnCoinAd() { playAdSignal.Dispatch(kCoinPlacement); }

void StorePopView::OnDailyCoin() {
  ShowFly(PackKind::Coin);
  dailyFreeCoinSignal.Dispatch();
}

void StorePopView::OnDiamondAd() { playAdSignal.Dispatch(kDiamondPlacement); }

void StorePopView::Show() {
  PopView::Show();
  shownSignal.Dispatch();
}

void StorePopView::PostShow() {
  _closeBtn->SetActive(!IsOnMenuTab());
  if (IsOnMenuTab()) return;
  if (const OpenStoreExtraDataModel* open = ExtraData(kPath)) JumpTo(open->openFor);
}

void StorePopView::Close() {
  _notEnoughCoinToast->SetActive(false);
  if (IsOnMenuTab()) {
    object.SetActive(false);
  } else {
    PopView::Close();
  }
  closeStorePopSignal.Dispatch();
}

void StorePopView::UpdateHeader(int power, int maxPower, int coins, int diamonds, int props, bool vip) {
  // A VIP spends no energy: the count gives way to the sign of endless energy, as in the menu. Energy past its most,
  // from ads and rewards, has no cap, nor do sting props, which purchases add to without end: short of room, the
  // balances give way for them as far as their own counts allow.
  _powerText->SetText(vip ? "\u221E" : kit::EnergyCount(power, maxPower));
  kit::KeepEnergyWhole(*_powerPill, *_powerText, !vip && power > maxPower);
  _coinText->SetText(Grouped(coins));
  kit::KeepCountWhole(*_coinPill, *_coinText);
  _diamondText->SetText(Grouped(diamonds));
  kit::KeepCountWhole(*_diamondPill, *_diamondText);
  _itemText->SetText(Grouped(props));
  kit::KeepCountWhole(*_propPill, *_itemText);
  kit::KeepRowWhole(*_powerPill->Parent(), kHeadWidest);
}

void StorePopView::InitGrid(PackKind kind, const std::vector<StoreGridItem>& cells, bool firstBanner) {
  const Ref<Object> grid = kind == PackKind::Coin ? _coinGrid : kind == PackKind::Diamond ? _diamondGrid : _propGrid;
  // Switched off first, so that the grid is laid out without them in this frame.
  for (const Ref<Object>& old : grid->Children()) {
    old->SetActive(false);
    old->Destroy();
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const StoreGridItem& item = cells[i];
    StorePackCell cell;
    cell.BindTo(StoreGridCellTemplate(kind).Instantiate(grid));
    cell.bestValueTag->SetActive(item.IsBestValue);
    cell.hotTag->SetActive(item.IsHot && !item.IsBestValue);
    // The logos stand in the order of their numbers.
    const std::vector<Ref<Object>> logos = cell.logoArea->Children();
    for (int logo = 0; logo < std::ssize(logos); ++logo) {
      if (logos[logo] != cell.numBack) logos[logo]->SetActive(logo == item.Logo);
    }
    cell.num->SetText(Grouped(item.Num));
    // Diamonds have no first purchase, and no room for one.
    cell.bonusSlot->SetActive(kind != PackKind::Diamond);
    cell.bonus->SetActive(kind != PackKind::Diamond && item.IsFirstPurchase);
    cell.bonusText->SetText(fmt::format("+{}", Grouped(item.RewardNum)));
    if (cell.numBack) cell.numBack->SetActive(kind == PackKind::Diamond && i > 3);
    cell.price->SetText(item.Price);
    const std::string key = item.ItemID;
    Listen(cell.buy->onClick, [this, key, kind] {
      if (kind == PackKind::Diamond) PlayerPrefsTool::SetIntKeyBool("PlayerPrefsKey/IsHasViewBuyDiamondKey", true);
      buyItemSignal.Dispatch(key);
    });
  }
  if (kind == PackKind::Coin) _firstCoinBanner->SetActive(firstBanner);
  if (kind == PackKind::Prop) _firstPropBanner->SetActive(firstBanner);
  SetGridHeight(*grid, static_cast<int>(cells.size()));
}

void StorePopView::SetGridHeight(Object& grid, int cells) {
  const GridLayout& layout = *grid.Get<GridLayout>();
  RectTransform& rectangle = grid.Rectangle();
  rectangle.SetSizeDelta(
      {rectangle.SizeDelta().x, StoreGrids::GridHeight(cells, layout.columns, layout.cellSize.y, layout.spacing.y)});
}

StoreAdButton& StorePopView::AdButtonOf(PackKind kind) {
  return kind == PackKind::Coin ? _coinAd : kind == PackKind::Diamond ? _diamondAd : _propAd;
}

void StorePopView::SetAdButton(PackKind kind, int left) {
  StoreAdButton& button = AdButtonOf(kind);
  const bool some = left > 0;
  button.badge->SetActive(some);
  if (some) button.badgeText->SetText(Grouped(left));
  button.object->Get<Button>()->SetInteractable(some);
  button.highlight->SetActive(some);
  button.grey->SetActive(!some);
  button.countDown->SetActive(!some);
  RefreshCountDowns();
}

// Until the next day begins, when the daily allowances start again.
void StorePopView::RefreshCountDowns() {
  const std::string left = TimeTool::ToTimeStr3(TimeTool::RefreshTime(TimeTool::kDayStartHour));
  for (const StoreAdButton* button : {&_coinAd, &_diamondAd, &_propAd}) {
    if (button->countDown && button->countDown->ActiveSelf()) button->countDownText->SetText(left);
  }
}

void StorePopView::ShowFreeCoin(bool giftWaiting, const std::string& adText) {
  _coinAdBtn->SetActive(!giftWaiting);
  _dailyCoinBtn->SetActive(giftWaiting);
  _dailyCoinFrame->SetActive(giftWaiting);
  _freeCoinTitle->color = giftWaiting ? Color::Hex(0xF0FF00) : kit::color::kText;
  SetFreeCoinText(giftWaiting ? "+100" : adText);
}

void StorePopView::SetFreeCoinText(const std::string& text) { _freeCoinNumber->SetText(text); }

void StorePopView::SetFreeDiamondText(const std::string& text) { _freeDiamondNumber->SetText(text); }

void StorePopView::SetFreePropText(const std::string& text) { _freePropNumber->SetText(text); }

void StorePopView::UpdateLoadingPanel(bool show) { _loading->SetActive(show); }

void StorePopView::ShowPurchaseSuccess(PackKind kind, int amount) {
  const Ref<Object> panel = kind == PackKind::Coin      ? _coinSuccess
                            : kind == PackKind::Diamond ? _diamondSuccess
                                                        : _propSuccess;
  const Ref<Text> text = kind == PackKind::Coin      ? _coinSuccessText
                         : kind == PackKind::Diamond ? _diamondSuccessText
                                                     : _propSuccessText;
  text->SetText(Grouped(amount));
  panel->SetActive(true);
  _closeBtn->SetActive(false);
}

// Bought coins and diamonds land as the free ones do, with their flight and their sound, once collected.
void StorePopView::CollectPurchase() {
  const bool coins = _coinSuccess->ActiveSelf(), diamonds = _diamondSuccess->ActiveSelf();
  HideSuccess();
  if (!coins && !diamonds) return;
  ShowFly(coins ? PackKind::Coin : PackKind::Diamond);
  PlayRewardLanding(*this, kExplodeSound, kReceiveSound);
}

void StorePopView::HideSuccess() {
  for (const Ref<Object>& panel : {_coinSuccess, _diamondSuccess, _propSuccess}) panel->SetActive(false);
  _closeBtn->SetActive(!IsOnMenuTab());
}

// The packs stay out of reach, and out of sight, behind the lock.
void StorePopView::ShowLock(bool locked) {
  _lock->SetActive(locked);
  _scroll->object.SetActive(!locked);
}

void StorePopView::ShowFly(PackKind kind) {
  const bool coins = kind != PackKind::Diamond;
  const Ref<Object> fly = coins ? _coinFly : _diamondFly;
  fly->SetActive(false);
  fly->SetActive(true);
  RoutineHandle& hide = coins ? _hideCoinFly : _hideDiamondFly;
  hide.Stop();
  hide = CallAfter(kFlySeconds, [fly] { UiTool::ShowIf(fly, false); });
}

void StorePopView::JumpTo(OpenStoreFor section) {
  const char* title = SectionJump::TitleOf(section);
  if (!title) return;
  Log("qwv store jumps to {}", title);
  const Ref<RectTransform> target = section == OpenStoreFor::coin      ? _coinsTitle
                                    : section == OpenStoreFor::diamond ? _diamondsTitle
                                                                       : _propsTitle;
  // From the next frame, once the sections are laid out.
  _jump.Stop();
  _jump = CallEvery(SectionJump::kStepSeconds, SectionJump::kStepSeconds, [this, target] {
    const std::optional<float> next =
        target ? SectionJump::Step(_scroll->Position(), SectionJump::Below(*_scroll, *target), _scroll->Range())
               : std::nullopt;
    if (!next) return _jump.Stop();
    _scroll->SetPosition(*next);
  });
}

// The gift packs' sections.

Ref<Object> StorePopView::SectionObject(GiftSections::Section section) const { return _giftShelves.at(section); }

void StorePopView::ResizeSection(GiftSections::Section section) {
  const Ref<Object> holder = SectionObject(section);
  holder->Rectangle().SetSizeDelta({holder->Rectangle().SizeDelta().x, _giftSections.Height(section)});
  // An empty section takes no room, nor the gap after it, and its title goes with it.
  const bool shown = _giftSections.Count(section) > 0;
  holder->SetActive(shown);
  _giftHeadings.at(section)->SetActive(shown);
  MarkLayoutDirty(*holder);
}

void StorePopView::CreateGiftsPrefab(const std::vector<GiftPtr>& gifts, bool christmasSale) {
  for (const auto& [id, placed] : _giftCards) {
    for (const Ref<Object>& part : {placed.card, placed.spacer, placed.separator}) {
      if (!part) continue;
      part->SetActive(false);
      part->Destroy();
    }
  }
  _giftCards.clear();
  _giftOrder.clear();
  _giftSections.Clear();
  for (int section = 0; section < GiftSections::kCount; ++section) {
    ResizeSection(static_cast<GiftSections::Section>(section));
  }
  for (const GiftPtr& entry : gifts) CreatOneGiftsPrefab(entry, christmasSale);
}

void StorePopView::CreatOneGiftsPrefab(const GiftPtr& entry, bool christmasSale) {
  if (!entry || _giftCards.contains(entry->id)) return;
  if (!GiftPaths::HasArt(entry->theme)) return;  // a theme without its art stays off the shelves
  const std::string path = GiftPaths::GetInStore(entry->theme).Name();
  const std::optional<GiftSections::Placement> placement = _giftSections.Add(entry->id, entry->theme, christmasSale);
  if (!placement) return;
  const Ref<Object> section = SectionObject(placement->section);
  PlacedCard placed{.section = placement->section};
  if (placement->separator) placed.separator = Resources::Instantiate(kLinePath, section);
  if (placement->spacer) {
    placed.spacer = Object::Create("spance", section);
    placed.spacer->Rectangle().SetSizeDelta({kit::size::kPageWidth, GiftSections::kOneLineHeight});
  }
  section->SetActive(true);  // so that the card wakes, and its mediator with it
  placed.card = Resources::Instantiate(path, section);
  ResizeSection(placement->section);
  _giftCards[entry->id] = placed;
  _giftOrder.push_back(entry->id);
  placed.card->ForEachBelow<GiftCard>([&](GiftCard& card) {
    card.UpdateEntry(entry, Bind([this, entry] {
                       if (const auto found = _giftCards.find(entry->id); found != _giftCards.end()) {
                         found->second.card = nullptr;  // it takes itself away
                         CheckContainsGifts(entry);
                       }
                     }));
  });
}

std::vector<int> StorePopView::GiftCardIds() const { return _giftOrder; }

void StorePopView::CheckContainsGifts(const GiftPtr& entry) {
  if (!entry) return;
  Log("qwv  gift  {}", entry->id);
  const auto found = _giftCards.find(entry->id);
  if (found == _giftCards.end()) return;
  const PlacedCard placed = found->second;
  _giftCards.erase(found);
  std::erase(_giftOrder, entry->id);
  const std::optional<GiftSections::Placement> removed = _giftSections.Remove(entry->id);
  // A holiday section keeps one space fewer than cards: the last one goes with whichever card.
  Ref<Object> spacer = placed.spacer;
  if (removed && removed->spacer && !spacer) {
    for (auto& [id, other] : _giftCards) {
      if (other.section == placed.section && other.spacer) spacer = std::exchange(other.spacer, nullptr);
      if (spacer) break;
    }
  }
  for (const Ref<Object>& part : {placed.card, removed && removed->spacer ? spacer : Ref<Object>{}, placed.separator}) {
    if (!part) continue;
    part->SetActive(false);
    part->Destroy();
  }
  ResizeSection(placed.section);
  Log("qwv  remove {}", entry->id);
}

// The mediator.

void StorePopMediator::OnRegister() {
  view->Init();
  Listen(view->shownSignal, &StorePopMediator::Hook);
  Listen(view->closeStorePopSignal, [this] { Unhook(true); });
  // The cards follow the offers even while the page is hidden: each grants its pack's payments.
  Listen(*giftsReady, &StorePopMediator::ReInitStore);
  Listen(*addNewGift, [this](const GiftPtr& offer) { view->CreatOneGiftsPrefab(offer, configModel->ChristmasSale); });
  Listen(*giftGone, [this](const GiftPtr& offer) { view->CheckContainsGifts(offer); });
  EffectsSpeaker(object);
  if (view->IsOnMenuTab()) {
    // The page waits, hidden, until the menu brings it in: the menu stays shown and no tune plays. Its grids and its
    // season's cell are made as it first shows. A payment of an earlier launch that waits is granted out of sight,
    // by the store or by its pack's gift card, and the menu tells of it.
    Listen(*storePage, &StorePopMediator::MenuPage);
    Refresh();
    view->object.SetActive(false);
    _earlier.Open([this](const PaidOrder& order) { return order.earlierLaunch && Grant(order); },
                  [this](const PaidOrder&) { goodsArrived->Dispatch(); });
    return;
  }
  Hook();
  storePopOpen->Dispatch();
  ++dataModel->GetAdReport(ADRewardType::coin).showTimes;
  ++dataModel->GetAdReport(ADRewardType::prop).showTimes;
  AnalyticsHelper::ReportShopShow(usrDataModel->PlayDay, static_cast<int64_t>(usrDataModel->PlaySeconds));
}

void StorePopMediator::MenuPage(bool shown, OpenStoreFor section) {
  if (!shown) {
    if (view->object.ActiveSelf()) view->Close();
    return;
  }
  if (!view->object.ActiveSelf()) view->Show();
  view->JumpTo(section);
}

void StorePopMediator::OnRemove() {
  _checkout.Close();
  _earlier.Close();
}

// While shown it listens, sells and answers red dots; a closed store does none of that.
void StorePopMediator::Hook() {
  if (!_hooked) {
    _hooked = true;
    Listen(view->buyItemSignal, &StorePopMediator::BuyItem);
    Listen(view->playAdSignal, &StorePopMediator::PlayAd);
    Listen(view->dailyFreeCoinSignal, &StorePopMediator::GetDailyCoin);
    Listen(view->adGetPropsSignal, &StorePopMediator::AdRewardCutStingItem);
    Listen(view->noAdClickSignal, &StorePopMediator::OpenNoADPop);
    Listen(view->vipBtnClickSignal, &StorePopMediator::ShowVipPop);
    Listen(view->purchaseBattlePassSignal, &StorePopMediator::PurchaseBattlePass);
    Listen(*coinUpdate, &StorePopMediator::UpdateUIValues);
    Listen(*diamondUpdate, &StorePopMediator::UpdateUIValues);
    Listen(*redDotAnswer, &StorePopMediator::RedDot);
    Listen(*closeStorePop, [this] { view->Close(); });
    Listen(*purchased, [this](const std::string&) { UpdateUI(); });
    Listen(*purchaseFailed, [this](const StoreProduct&, PurchaseFailureReason reason) {
      Log("IAPProgressFailed->Reason:{}", static_cast<int>(reason));
      LoadingTimeOut();
    });
    _checkout.Open([this](const PaidOrder& order) { return GrantOffers(order) || Grant(order); });
  }
  UpdateUI();
}

void StorePopMediator::Unhook(bool announce) {
  if (!_hooked) return;
  _hooked = false;
  for (Signal<std::string>* signal : {&view->buyItemSignal, &view->playAdSignal}) Unlisten(*signal);
  Unlisten(view->dailyFreeCoinSignal);
  Unlisten(view->adGetPropsSignal);
  Unlisten(view->noAdClickSignal);
  Unlisten(view->vipBtnClickSignal);
  Unlisten(view->purchaseBattlePassSignal);
  Unlisten(*coinUpdate);
  Unlisten(*diamondUpdate);
  Unlisten(*redDotAnswer);
  Unlisten(*closeStorePop);
  Unlisten(*purchased);
  Unlisten(*purchaseFailed);
  _checkout.Close();
  _retry.Stop();
  Log("qwv  close");
  if (announce) storePopClose->Dispatch();
}

void StorePopMediator::Refresh() {
  if (_made) return UpdateUI();
  // The counts of the packs, which a grant adds to, the gift cards, and the red dots that the store's places announce.
  GetIAPInfo();
  ReInitStore();
  redDotModel->Request(kStoreRedDots);
}

void StorePopMediator::UpdateUI() {
  if (!std::exchange(_made, true)) view->PlaceSeasonCell(bpModel->LastActiveSeason().id);
  GetIAPInfo();
  ReInitStore();
  SetAdButtons();
  view->SetFreeDiamondText(StoreFreeRewards(*configModel, *usrDataModel).DiamondAdText());
  view->SetFreePropText("+1");
  view->ShowFreeCoin(_giftWaiting, StoreFreeRewards(*configModel, *usrDataModel).CoinAdText());
  redDotModel->Request(kStoreRedDots);
  const bool locked = StoreIsLocked(usrDataModel->GamesCount);
  view->ShowLock(locked);
  if (locked) return;
  UpdateOfferRows();
  UpdateUIValues();
  UpdateSeasonCell();
}

// Shown while a season runs, with its door to the pass's offers until the pass is bought.
void StorePopMediator::UpdateSeasonCell() {
  const bool active = bpModel->SeasonActive();
  const bool purchased = bpModel->CurSeasonBattlePassPurchased();
  view->ShowSeasonCell(active, purchased, active ? Translate(bpModel->CurSeason.storeDesc) : "");
}

void StorePopMediator::PurchaseBattlePass() {
  if (bpModel->CurSeasonBattlePassPurchased()) return;
  popSignal->Open(PrefabsPaths::BpPurchasePop, PopCanvas(), PopCaching::DontCache);
}

void StorePopMediator::UpdateOfferRows() {
  view->ShowNoAdRow(true, dataModel->IsNoAllAD(), configModel->ChristmasSale);
  view->ShowFeatured(configModel->ChristmasSale);
  const bool vipShown = (configModel->ForCheck() || configModel->IsShowVipBtn) && !PlatformSetting::IsHideAndriod();
  view->ShowVipRow(vipShown, iapModel->IsVip());
}

void StorePopMediator::OpenNoADPop() {
  ++sessionModel->OpenNoADPopCount;
  popSignal->Open(PrefabsPaths::NoAdPop, PopCanvas(), Action([] {}), PopCaching::DontCache);
}

void StorePopMediator::ShowVipPop() {
  AnalyticsHelper::ReportVipShow(usrDataModel->usrIapSubscription.contains(ProductConfig::Vip));
  popSignal->Open(PrefabsPaths::VipPop, PopCanvas(),
                  VipExtraDataModel{.VipPopType = VipExtraDataModel::VipPopTypes::VipTitle,
                                    .InterAdType = VipExtraDataModel::InterAdTypes::None,
                                    .VipShowPositon = VipExtraDataModel::VipShowPositons::ColdStart},
                  PopCaching::DontCache);
}

// The older no-ads product, and VIP, whose subscription the purchases already hold: nothing to give but thanks.
bool StorePopMediator::GrantOffers(const PaidOrder& order) {
  if (ProductConfig::IsVipProduct(order.productId)) {
    iapModel->CheckIsVip();
  } else if (order.key == ProductConfig::NoAd_Android) {
    LoadingTimeOut();
    usrDataModel->IsNoAd = true;
    if (view->object.ActiveInHierarchy()) view->ShowNoAdSuccess();
  } else {
    return false;
  }
  Refresh();
  return true;
}

void StorePopMediator::UpdateUIValues() {
  view->UpdateHeader(powerModel->CurPower(), powerModel->MaxPower(), dataModel->UsrCoin(), dataModel->UsrDiamond(),
                     dataModel->UsrScProp(), iapModel->IsVip());
}

// The cards are made again only when the offers on sale differ from those shown.
void StorePopMediator::ReInitStore() {
  std::vector<int> shown;
  for (const GiftPtr& offer : giftModel->Gifts) {
    if (GiftPaths::HasArt(offer->theme)) shown.push_back(offer->id);
  }
  if (shown != view->GiftCardIds()) view->CreateGiftsPrefab(giftModel->Gifts, configModel->ChristmasSale);
}

// The grids wait for the store's prices, and look again each second until they come.
void StorePopMediator::GetIAPInfo() {
  if (!iapModel->IsIAPReady) {
    _retry.Stop();
    _retry = CallAfter(kRetrySeconds, &StorePopMediator::GetIAPInfo);
    return;
  }
  const auto price = [this](const std::string& key) { return iapModel->GetProductPrice(key); };
  const auto bought = [this](const std::string& key) {
    const int* count = usrDataModel->UsrPurchasedConsumableDic.Find(key);
    return count ? *count : 0;
  };
  for (const PackKind kind : {PackKind::Prop, PackKind::Coin, PackKind::Diamond}) {
    const std::vector<PackProduct> packs = StoreGrids::PacksOf(*storeModel, kind);
    const StoreGrids::Keys keys = StoreGrids::KeysOf(packs, kind);
    for (size_t i = 0; i < keys.first.size(); ++i) {
      usrDataModel->UsrPurchasedConsumableDic.Add(keys.first[i], 0);
      if (i < keys.normal.size()) usrDataModel->UsrPurchasedConsumableDic.Add(keys.normal[i], 0);
    }
    if (!_made) continue;
    const std::vector<StoreGridItem> cells =
        StoreGrids::Cells(keys, packs, kind, configModel->ForCheck(), price, bought);
    view->InitGrid(kind, cells, StoreGrids::ShowsFirstBanner(cells, kind));
  }
  if (!_made) return;
  // The season's price, once the store knows the pass's product.
  const std::string passId = bpModel->DefaultBattlePassProductId();
  if (const ProductWrapper* listing = passId.empty() ? nullptr : iapModel->Products.Find(passId);
      listing && listing->Product) {
    view->SetBattlePassPriceText(iapModel->GetProductPrice(ProductConfig::KeyOf(passId)));
  }
}

void StorePopMediator::BuyItem(const std::string& key) {
  Log("Wexor Debug: BuyBtn Click, {}", key);
  view->UpdateLoadingPanel(true);
  _timeOut.Stop();
  ++usrDataModel->UsrShopBuyCount[key];
  syncUsrData->Dispatch();
  if (!_checkout.Buy(ProductConfig::IdOf(key))) return LoadingTimeOut();
  _timeOut = CallAfter(kTimeOutSeconds, &StorePopMediator::LoadingTimeOut);
}

void StorePopMediator::LoadingTimeOut() {
  _timeOut.Stop();
  view->UpdateLoadingPanel(false);
}

// The store's own packs; everything else waits for the screen that sold it. The checkout stores what this changes.
bool StorePopMediator::Grant(const PaidOrder& order) {
  const std::optional<StoreGrids::PackGrant> pack = StoreGrids::GrantOf(order.key, *storeModel);
  if (!pack) return false;
  Log("qwv IAPPurchased productId {}", order.key);
  LoadingTimeOut();
  int* count = usrDataModel->UsrPurchasedConsumableDic.Find(order.key);
  switch (pack->kind) {
    case PackKind::Coin:
      dataModel->GetCoin(CoinReceive::buyCoin, pack->amount, order.key);
      usrDataModel->IsPurchasedCoin = true;
      coinReport->Dispatch("PurchaseCoin", pack->amount);
      break;
    case PackKind::Diamond:
      dataModel->GetDiamond(DiamondReceive::buyDiamond, pack->amount, order.key);
      usrDataModel->IsPurchasedDiamond = true;
      // A diamond pack starts its count here if it has none.
      count = &usrDataModel->UsrPurchasedConsumableDic[order.key];
      break;
    case PackKind::Prop:
      AnalyticsHelper::ReportObtainSting("buy_sting", pack->amount);
      dataModel->SetUsrScProp(int64_t{dataModel->UsrScProp()} + pack->amount);
      break;
  }
  if (count) {
    ++*count;
  } else {
    LogError("qwv no key {}", order.key);
  }
  // A pack of an earlier launch may be granted while the page is hidden: the menu tells of it when it can.
  if (view->object.ActiveInHierarchy()) {
    view->ShowPurchaseSuccess(pack->kind, pack->amount);
  } else {
    arrivedGoods->Add({RewardTypeOf(pack->kind), pack->amount});
  }
  Refresh();
  return true;
}

void StorePopMediator::SetAdButtons() {
  const StoreFreeRewards rewards(*configModel, *usrDataModel);
  view->SetAdButton(PackKind::Coin, rewards.CoinAdsLeft());
  view->SetAdButton(PackKind::Diamond, rewards.DiamondAdsLeft());
  view->SetAdButton(PackKind::Prop, rewards.PropAdsLeft());
}

// The page's own canvas: the menu's bottom bar goes while a popup is open, so that no tab switches under it.
Ref<Canvas> StorePopMediator::PopCanvas() const {
  const Ref<Canvas> host = object.GetAbove<Canvas>();
  return host ? host : view->popCache->PopCanvas;
}

void StorePopMediator::PlayAd(const std::string& placement) {
  const bool ready = adModel->IsRewardReady();
  const bool coins = placement == kCoinPlacement;
  AnalyticsHelper::ReportAdRewardBtnClick(coins ? "get_coin" : "get_diamond", ready);
  if (!ready) return ShowNoAdHint(PopCanvas());
  playAd->Dispatch(RewardAdPlayModel{
      .PlacementId = placement,
      .RewardDidGivenCallback = Bind(&StorePopMediator::AdRewarded, coins ? PackKind::Coin : PackKind::Diamond)});
}

// A rewarded ad of the coin or the diamond cell paid: its currency lands, and its cell shows what the next pays.
void StorePopMediator::AdRewarded(PackKind kind) {
  const bool coins = kind == PackKind::Coin;
  AnalyticsHelper::ReportAdRewardSuccess(coins ? "get_coin" : "get_diamond");
  StoreFreeRewards rewards(*configModel, *usrDataModel);
  if (coins) {
    const int amount = rewards.CountCoinAd();
    dataModel->GetCoin(CoinReceive::watchAd, amount, "StorePop");
    coinReport->Dispatch("WatchAd", amount);
  } else {
    dataModel->GetDiamond(DiamondReceive::watchAd, rewards.CountDiamondAd(), "StorePop");
  }
  syncUsrData->Dispatch();
  view->SetAdButton(kind, coins ? rewards.CoinAdsLeft() : rewards.DiamondAdsLeft());
  if (coins) {
    view->SetFreeCoinText(rewards.CoinAdText());
  } else {
    view->SetFreeDiamondText(rewards.DiamondAdText());
  }
  UpdateUIValues();
  view->ShowFly(kind);
  AfterCoinGet();
}

void StorePopMediator::GetDailyCoin() {
  redDotModel->Recv(RedDotConfig::StoreDailyCoin);
  UpdateUIValues();
  AfterCoinGet();
}

void StorePopMediator::RedDot(int /*reqId*/, int recvId, bool show) {
  if (recvId == RedDotConfig::StoreDailyCoin) {
    _giftWaiting = show;
    view->ShowFreeCoin(show, StoreFreeRewards(*configModel, *usrDataModel).CoinAdText());
  }
  UpdateUIValues();
}

void StorePopMediator::AdRewardCutStingItem() {
  const bool ready = adModel->IsRewardReady();
  AnalyticsHelper::ReportAdRewardBtnClick("get_sting", ready);
  if (!ready) return ShowNoAdHint(PopCanvas());
  playAd->Dispatch(RewardAdPlayModel{.PlacementId = kPropPlacement,
                                     .RewardDidGivenCallback = Bind([this] {
                                       AnalyticsHelper::ReportAdRewardSuccess("get_sting");
                                       PlayerPrefs().SetString(RewardCauseKey::ScProp, "ad_sting");
                                       // The facade reports the grant as well, by the cause just set.
                                       AnalyticsHelper::ReportObtainSting("ad_sting", 1);
                                       dataModel->GetReward(PassRewardType::ScProp, 1, true);
                                       dataModel->PopRewardPop({RewardCellExtraDataModel(PassRewardType::ScProp, 1)},
                                                               PopCanvas());
                                       StoreFreeRewards rewards(*configModel, *usrDataModel);
                                       rewards.CountPropAd();
                                       syncUsrData->Dispatch();
                                       UpdateUIValues();
                                       view->SetAdButton(PackKind::Prop, rewards.PropAdsLeft());
                                     })});
}

void StorePopMediator::AfterCoinGet() { PlayRewardLanding(*this, kExplodeSound, kReceiveSound); }

}  // namespace marvolune
