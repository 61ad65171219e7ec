/*
 * Runs a store of weapons or of head decorations: it joins the view's signals to the shop's core,
 * its items and its unlock actions, and sends the resulting state back to the view. A press on a
 * cell passes through Select, which starts the preview and the try-on, and then ApplySelection,
 * which changes the panels while they are out of sight. Items won arrive by Granted, Redeemed or
 * ReCheckGift, which mark the grid and equip what is now owned. _currentId names the item in the
 * preview, and late events such as countdowns and ended offers are checked against it.
 */
#include "equipment/stores/shop_pop_mediator.h"

#include "app/clock/time_tool.h"
#include "app/rules/theme_rules.h"
#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "equipment/preview/load_mono.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/daily_coin.h"
#include "equipment/shop/gift_clock.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_countdown.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/take_out.h"
#include "equipment/shop/unlock_actions.h"
#include "menu/language/global_parameters_model.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/purchases/iap_model.h"
#include "store/assembly_model.h"
#include "store/beginner_pack.h"
#include "store/power_model.h"
#include "store/reward_sounds.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr const char* kEquipSound = "Audio/sound/sfx_weapon.mp3";
constexpr const char* kCoinBurstSound = "Audio/sound/sfx_coin_explode.mp3";
constexpr const char* kCoinReceiveSound = "Audio/sound/sfx_coin_receive.mp3";
// The badges are bit flags, joined so that one request names both.
constexpr int kShopBadges = RedDotConfig::WeaponStoreCoin | RedDotConfig::LaunchCoin;
constexpr const char* kStartsTerm = "Gift/GiftNormal_Unstart";

}  // namespace

// Defined here, where ShopCore is a complete type, as the unique_ptr that holds it needs for its
// deletion.
ShopPopMediator::~ShopPopMediator() = default;

bool ShopPopMediator::Weapons() const { return _core->Weapons(); }

// The order matters: the core comes first because the later steps read its items, Init binds the
// parts before any is used, and UseLayout picks the layout before MarkGrid fills it. The cells are
// built before they are marked.
void ShopPopMediator::OnRegister() {
  _core = std::make_unique<ShopCore>(*this, view->host);
  EffectsSpeaker(object);  // the store's own, so that its sounds are heard over whatever plays behind it
  view->Init();
  view->UseLayout(runModel->CurScene() == GameScene::Game);
  // Set at once, so that the buttons have an item to act on before the first cell is pressed.
  view->currentShowID = _core->items->Equipped();
  view->grid.Build(_core->items->Listed());
  MarkGrid();

  Listen(view->grid.pressed, &ShopPopMediator::Select);
  Listen(view->equipSignal, &ShopPopMediator::Equip);
  Listen(view->buyCoinSignal, [this](const std::string& id) { _core->actions.BuyByCoin(id, view->HostCanvas()); });
  Listen(view->buyADSignal, [this](const std::string& id) { _core->actions.BuyByAd(id, view->HostCanvas()); });
  Listen(view->redeemSignal, [this](const std::string&) { _core->actions.OpenRedeemGuide(); });
  Listen(view->coinsPressed, &ShopPopMediator::OpenCoins);
  Listen(view->energyPressed, &ShopPopMediator::OpenEnergy);
  Listen(view->giftBuySignal, &ShopPopMediator::ShowGiftPop);
  Listen(view->followPortalSignal, [this] { _core->actions.OpenFollowPortal(_currentId, view->HostCanvas()); });
  Listen(view->battlePassSignal, &ShopPopMediator::BattlePass);
  Listen(view->battlePassFreeSignal, &ShopPopMediator::BattlePassFree);
  Listen(view->slotMachineSignal,
         [this](const std::string&) { _core->actions.Open(PrefabsPaths::SlotMachinePop, view->HostCanvas()); });
  Listen(view->beginnerPackSignal,
         [this](const std::string&) { _core->actions.Open(PrefabsPaths::BeginnerPackPop, view->HostCanvas()); });
  Listen(view->grid.dailyCoin, &ShopPopMediator::DailyCoin);
  Listen(view->closeSignal, &ShopPopMediator::ClosePop);
  Listen(_core->actions.granted, &ShopPopMediator::Granted);
  Listen(_core->actions.adWatched, [this](const std::string& id) { ShowPanels(id); });
  Listen(*redDots, &ShopPopMediator::RedDot);
  // ClosePop dispatches this same signal, so the handler also runs while this store closes, with
  // the view still there.
  Listen(*storePopClose, [this] { RefreshCoins(); });
  Listen(*reCheckGift, &ShopPopMediator::ReCheckGift);
  Listen(*redeemReward, &ShopPopMediator::Redeemed);
  // A beginner pack was bought: the weapon store shows the equipped weapon again, as it stands now.
  if (Weapons()) Listen(*weaponStoreRefresh, [this] { Select(_core->items->Equipped()); });

  RefreshCoins();
  view->UpdatePower(powerModel->CurPower(), powerModel->MaxPower());
  // The item is picked before the badges are requested, because RedDot shows the coins on
  // _dailyCoinId as it stands.
  if (_core->policy.dailyCoin == DailyCoinPlacing::OnceByPosition) PickDailyCoin();
  if (!view->InGame()) redDotModel->Request(kShopBadges);
  BuildOffers();
  // Counts one showing per opening, under the ad type of this store's kind.
  ++dataModel->GetAdReport(Weapons() ? ADRewardType::weapon : ADRewardType::decoration).showTimes;
}

// Every cell's picture and marks; the equipped item stands in the preview, and the store slides in. The cells show
// pictures drawn when the game was built, an item without one the common default: only the preview draws live.
void ShopPopMediator::MarkGrid() {
  const std::string equipped = _core->items->Equipped();
  if (const std::shared_ptr<ModelImgeUsing> pictures = ResFinder::modelImgeUsing()) {
    for (const std::shared_ptr<ItemData>& item : _core->items->Listed())
      view->grid.SetPicture(item->id, pictures->GetSprite(item->id));
  }
  _core->MarkCells(view->grid);
  // The logo marks the item equipped, the frame the one selected. They start on the same cell and
  // part when another item is pressed.
  view->grid.MoveCheckLogo(equipped);
  // An equipped item that the grid doesn't list gets no frame, scroll, preview or panels; the
  // store slides in all the same. StartPreview is called directly and not through Select, so
  // opening the store tries nothing on and opens no offer.
  if (view->grid.Has(equipped)) {
    view->grid.MoveCheckFrame(equipped);
    StartRoutine(ScrollToEquipped());
    StartPreview(equipped);
    ShowPanels(equipped);
  }
  view->MoveCloseBtn(true);
  view->MoveGrid(true);
  view->SlideDetails(true);
}

// A frame later, once the grid has laid out its cells.
Routine ShopPopMediator::ScrollToEquipped() {
  co_await NextFrame();
  view->grid.ScrollTo(_core->items->Equipped(), ShopPopView::kSlideSeconds);
}

// Returns at once: the picture follows when the model has loaded, and the previews settle in the order asked.
void ShopPopMediator::StartPreview(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  // An unknown id leaves the picture, the words and both remembered ids untouched.
  if (!item) return;
  const Ref<LoadMono> previews = LoadMono::Instance();
  view->ShowPreview(previews->ShowItemTexture(*item, view->PreviewPicture()), _core->items->Owned(id));
  view->ShowDescription(*item);
  // exchange stores the new id and hands back the old one. Going from "a" to "b" leaves "a" as the
  // last and "b" as the current; pressing "b" again makes both "b".
  _lastPreviewId = std::exchange(_currentId, id);
}

void ShopPopMediator::Select(std::string id) {
  // Presses are dropped while a selection is being applied. Two routines at once would slide the
  // same parts against each other, and the first to finish would lift the hold too early.
  if (_applying || !_core->items->Find(id)) return;
  Log("qwv select {}", id);
  view->currentShowID = id;
  StartPreview(id);
  // This has to follow StartPreview, which has just moved the former item into _lastPreviewId. A
  // run gets the surprise, while the menu may open an offer for the item.
  if (view->InGame()) {
    _core->SurpriseInRun(_lastPreviewId, _currentId);
  } else if (const GiftPtr offer = _offers.TakeAutoOffer(id)) {
    giftModel->OpenGiftPop(offer, false, view->HostCanvas());
  }
  view->grid.MoveCheckFrame(id);
  _core->TryOn(id);
  // Set before the routine starts, and cleared at that routine's end, so that no press gets in
  // between.
  _applying = true;
  StartRoutine(ApplySelection(id));
}

// Takes the id by value: the coroutine resumes after the caller has returned, and a reference
// could dangle by then. The panels change only after the wait, when the old ones have slid out.
Routine ShopPopMediator::ApplySelection(std::string id) {
  view->SetButtonsInteractable(false);
  view->SlideDetails(false);
  co_await Seconds(ShopPopView::kSlideSeconds);
  ShowPanels(id);
  view->SlideDetails(true);
  view->SetButtonsInteractable(true);
  _applying = false;
}

void ShopPopMediator::ShowPanels(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  const bool owned = _core->items->Owned(id);
  UnlockPanels panels = _core->Panels(*item, view->InGame());
  // The clock goes off first, since the two checks below switch it on again when an offer or a
  // festival is still to start. Done after them, this would hide a clock just started.
  view->SetClockActive(false);
  // The window is asked last on purpose: the check may start a countdown, which an owned item or a
  // decoration must not do.
  const bool festival = Weapons() && !owned && OutsideFestivalWindow(*item);
  if (festival) {
    // Replaces the usual choice altogether: the gift area and the limit line remain, and coin, ad
    // and pass controls stay off. IsInGift is skipped in this case, so it can't start a second
    // countdown for the same item.
    panels = UnlockPanels{.panel = Unlock::Gift, .limitInfo = panels.limitInfo};
  } else if (!owned) {
    view->IsGiftLimited(IsInGift(id));
  }
  view->ShowPanels(panels, *item, _core->PreparePanelWords(*item));
  if (festival) view->IsGiftLimited(false);
  if (!owned) SetTheme(id);
}

// Tells whether a limited festival weapon is outside its sale, with both ends counted as inside.
// For a window from 100 to 200, a time of 90 starts a countdown of 10 seconds and returns true,
// 100 and 200 return false, and 201 returns true without a clock.
bool ShopPopMediator::OutsideFestivalWindow(const ItemData& item) {
  // Both the entry and the pointer it holds may be null, and either way the item has no festival
  // window.
  const WeaponPtr* weapon = storeModel->WeaponDic.Find(item.id);
  if (!weapon || !*weapon || !(*weapon)->limitedOffer) return false;
  // A run accepts the one Halloween theme, the menu whatever IsHalloweenTheme counts as such. An
  // item with fewer than two times has no window to test.
  const bool festival = view->InGame() ? item.theme == Theme::Halloween : IsHalloweenTheme(item.theme);
  if (!festival || item.rangeTime.size() < 2) return false;
  const int64_t now = TimeTool::CurTotleSecond();
  if (now < item.rangeTime[0]) {
    view->SetClockActive(true);
    CountDown(item.rangeTime[0] - now, item.id);
    return true;
  }
  return now > item.rangeTime[1];
}

void ShopPopMediator::Equip(const std::string& id, bool fromBuy, bool isFree) {
  // An equip signal for an item not owned is ignored, so the callers needn't check first.
  if (!_core->items->Owned(id)) return;
  if (Weapons() && view->InGame()) {
    usrDataModel->CurrentWeapon = id;
    _core->EquipInRun(id, fromBuy, isFree);  // the runner saves it and draws it
  } else {
    _core->items->Equip(id);
  }
  view->ShowEquipped(true);
  view->ShowLimitInfo(std::nullopt);
  view->grid.MoveCheckLogo(id);
  // The draw-out belongs to the weapon store's menu and is skipped once after a redeemed reward.
  // It takes the item in the preview, not `id`, because the object it plays on is the one shown
  // there.
  if (Weapons() && !view->InGame() && !_backFromPop) {
    const Ref<LoadMono> previews = LoadMono::Instance();
    const std::shared_ptr<ItemData> item = _core->items->Find(_currentId);
    if (const Ref<TakeOut> takeOut = view->TakeOutPart(); takeOut && item) {
      takeOut->Play(previews->CurrentShowObject(), *item);
    }
  }
  // Cleared at each equip, so the flag set by Redeemed holds for a single one.
  _backFromPop = false;
  if (!fromBuy) PlaySoundOnce(*this, kEquipSound);
}

void ShopPopMediator::Granted(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  view->grid.Mark(id, true, item->unlock);
  view->SetPreviewTint(true);
  RefreshCoins();
  coinUpdate->Dispatch();
  // First the panels turn from the way of unlocking to the controls of an owned item; Equip then
  // puts the equipped mark in the button's place and moves the logo.
  ShowPanels(id);
  Equip(id, true, item->unlock == Unlock::Free);
}

void ShopPopMediator::OpenCoins() { OpenCoinStore(*popSignal, view->HostCanvas()); }

void ShopPopMediator::OpenEnergy() { OpenEnergyPopup(*popSignal, *iapModel, view->HostCanvas()); }

void ShopPopMediator::RefreshCoins() { view->UpdateCoin(dataModel->UsrCoin()); }

void ShopPopMediator::ClosePop() {
  storePopClose->Dispatch();
  closeStore->Dispatch(view->InGame() ? StoreOpenFrom::InGame : StoreOpenFrom::Menu,
                       Weapons() ? OpenUi::WeaponStore : OpenUi::DecorationStore);
  // The preview's cameras are switched off as the store goes, since the preview is no longer on
  // show.
  LoadMono::Instance()->AllCameraActiveFalse();
}

// Gift offers.

void ShopPopMediator::BuildOffers() {
  _offers.Build(giftModel->Gifts, giftModel->UnStartGifts, giftModel->FullGiftDic, _core->policy.item);
}

// More than a query: for an offer still to start it shows the clock and begins the countdown, yet
// returns false, so the offer's button stays hidden until then.
bool ShopPopMediator::IsInGift(const std::string& id) {
  if (_offers.InGift(id)) return true;
  const std::optional<int64_t> seconds =
      _offers.SecondsToStart(id, giftModel->UnStartGifts, giftModel->FullGiftDic, TimeTool::CurTime());
  if (seconds) {
    view->SetClockActive(true);
    CountDown(*seconds, id);
  }
  return false;
}

void ShopPopMediator::SetTheme(const std::string& id) {
  if (const GiftPtr offer = ThemeOffer(giftModel->FullGiftDic, id, _core->policy.item)) {
    view->SetGiftName(offer->name);
    view->SetOfferOverWords(offer->weekendShow);
    view->SetGiftIcon(offer->theme);
  } else if (Weapons()) {
    // Without an offer the weapon store clears the name left by an earlier item, and falls back to
    // the plain words and the weapon theme.
    view->SetGiftName("");
    view->SetOfferOverWords(false);
    view->SetGiftIcon(Theme::Weapon);
  }
}

void ShopPopMediator::ShowGiftPop() {
  if (const std::shared_ptr<ItemData> item = _core->items->Find(_currentId))
    _core->OpenGift(*item, _offers, view->HostCanvas());
}

// Starts a second low, and goes on while the item stays in the preview. When the offer's time comes, the maps are
// read again, whatever is shown by then.
void ShopPopMediator::CountDown(int64_t seconds, std::string id) {
  // The callbacks keep their own copy of the id, because they run long after this call has
  // returned.
  StartRoutine(ShopCountdown(
      seconds, {.goesOn = [this, id] { return _currentId == id; },
                .tick = [this](int64_t left) { view->SetClockText(GiftClockText(Translate(kStartsTerm), left)); },
                .done = [this, id] { OfferStarted(id); }}));
}

void ShopPopMediator::OfferStarted(const std::string& id) {
  // The maps are rebuilt first, so that IsInGift looks for the offer among those on sale now.
  BuildOffers();
  view->IsGiftLimited(IsInGift(id));
  SetTheme(id);
  view->SetClockActive(false);
}

// An offer left the sale. Bought, its item is the player's and goes on; otherwise the panels only follow.
void ShopPopMediator::ReCheckGift(GiftPtr offer) {
  // Done even when the signal brings no offer, so the maps are fresh in either case.
  BuildOffers();
  if (!offer) return LogWarning("entry is null, has returned.");
  const std::string id = OfferItem(*offer, _core->policy.item);
  // An empty id means that the offer holds nothing for this store to update.
  if (id.empty()) return;
  if (!_core->items->Find(id)) return LogError("qwv no item {}", id);
  RefreshCoins();
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  view->grid.Mark(id, _core->items->Owned(id), item->unlock);
  // A weapon offer may hold a second weapon. Its cell is marked as well, but only the first is
  // equipped.
  if (Weapons() && !offer->weapon2.empty()) {
    if (const std::shared_ptr<ItemData> second = _core->items->Find(offer->weapon2)) {
      view->grid.Mark(second->id, _core->items->Owned(second->id), second->unlock);
    }
  }
  if (!_core->items->Owned(id)) {
    if (_currentId == id) ShowPanels(id);
    return;
  }
  if (_currentId == id) view->SetPreviewTint(true);
  // Passed as just bought, which keeps the equip sound silent. The panels are chosen afterwards,
  // so they see the item as equipped.
  Equip(id, true, false);
  if (_currentId == id) ShowPanels(id);
}

// The day's free coins.

// Once, as the weapon store opens: on a weapon still to be won, that the owned list doesn't hold.
void ShopPopMediator::PickDailyCoin() {
  const std::vector<std::string> candidates = DailyCoinCandidates(*_core->items);
  // With nothing left to win, the former choice stays as it was.
  if (candidates.empty()) return;
  _dailyCoinId = Engine::Get<Random>().Pick(candidates);
}

void ShopPopMediator::RedDot(int, int place, bool show) {
  // The signal serves other badges too; those are ignored here.
  if (place != RedDotConfig::WeaponStoreCoin) return;
  // The head-decoration store moves it at every word of the badge.
  if (_core->policy.dailyCoin == DailyCoinPlacing::EveryDispatch) PickDailyCoin();
  view->grid.ShowDailyCoin(_dailyCoinId, show);
  RefreshCoins();
}

void ShopPopMediator::DailyCoin(Ref<Object>) {
  // The coins are claimed first, so that the count read next is the one after the claim.
  redDotModel->Recv(RedDotConfig::WeaponStoreCoin);
  RefreshCoins();
  coinUpdate->Dispatch();
  PlayRewardLanding(*this, kCoinBurstSound, kCoinReceiveSound);
}

// A tester's short cut: the day's coins on a random item still to be won, while debug mode is on.
void ShopPopMediator::ShowDailyCoinOnRandomItem() {
  PickDailyCoin();
  view->grid.ShowDailyCoin(_dailyCoinId, true);
}

// The other ways of unlocking.

// The pass's page shows the item's level, and the store gives way to it.
void ShopPopMediator::BattlePass(const std::string& id) {
  // The store closes only when the pass's page has opened; otherwise it stays for the player to go
  // on.
  if (_core->actions.BattlePass(id, view->HostCanvas())) view->Close();
}

void ShopPopMediator::BattlePassFree(const std::string& id) {
  if (_core->actions.BattlePassFree(id)) view->Close();
}

void ShopPopMediator::Redeemed(const std::string& id, PassRewardType type) {
  // A reward of another kind, or an item that this store doesn't know, is left to other listeners.
  if (type != _core->policy.item || !_core->items->Find(id)) return;
  // Set before Granted, whose call to Equip reads the flag and leaves out the weapon's draw-out.
  _backFromPop = true;
  // An item already recorded as owned isn't rewarded again; it still goes through Granted, which
  // marks and equips it.
  if (!_core->items->Owned(id)) dataModel->GetReward(type, id, true, true);
  Granted(id);
  view->ShowLimitInfo(std::nullopt);
}

// Each frame: the finger turns the preview above the grid, and in debug mode the key P places the day's coins.
void ShopPopMediator::Update() {
  // The grid's top is in canvas units.
  const Ref<Canvas> canvas = view->HostCanvas();
  // The canvas scale turns the height into screen pixels: a top at 600 units with a scale of 1.5
  // becomes 900. Without a canvas the scale counts as 1.
  _core->TurnPreview(view->GridTop() * (canvas ? canvas->ScaleFactor() : 1));
  // The key works in the head-decoration store alone, as the weapon store leaves here.
  if (Weapons() || !DebugMode::IsOn()) return;
  for (const Keystroke& stroke : Input::Get().keystrokes) {
    // Matches typed text without a named key, in either case, so Shift or Caps Lock makes no
    // difference.
    if (!stroke.key && (stroke.text == "p" || stroke.text == "P")) ShowDailyCoinOnRandomItem();
  }
}

}  // namespace marvolune
