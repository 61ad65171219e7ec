#include "equipment/gear/shop_tab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/clock/time_tool.h"
#include "app/rules/theme_rules.h"
#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "equipment/gear/gear_chance.h"
#include "equipment/preview/load_mono.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/daily_coin.h"
#include "equipment/shop/item_offer.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_countdown.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/shop_parts.h"
#include "equipment/shop/take_out.h"
#include "equipment/shop/unlock_actions.h"
#include "kit/kit.h"
#include "menu/language/global_parameters_model.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "store/assembly_model.h"
#include "store/beginner_pack.h"
#include "store/reward_sounds.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr Color kLockedTint{0.31f, 0.31f, 0.31f, 1};
constexpr float kSlideSeconds = ShopSlide::kSeconds;
constexpr const char* kEquipSound = "Audio/sound/sfx_weapon.mp3";
constexpr const char* kCoinBurstSound = "Audio/sound/sfx_coin_explode.mp3";
constexpr const char* kCoinReceiveSound = "Audio/sound/sfx_coin_receive.mp3";
constexpr uint64_t kDailyCoinSalt = 0x6461696c79636f69;  // sets the page's draw apart from the game's next one
// The badges that the shops ask after when they show: their own coins, and those of a return after a while.
constexpr int kShopBadges = RedDotConfig::WeaponStoreCoin | RedDotConfig::LaunchCoin;

// The popups that the panels of the other kinds open, each made by another part of the game.
const PopPath<>* PanelPopup(Unlock kind) {
  switch (kind) {
    case Unlock::SlotMachine: return &PrefabsPaths::SlotMachinePop;
    case Unlock::RollingMachine: return &PrefabsPaths::RollingMachinePop;
    case Unlock::BeginnerPack: return &PrefabsPaths::BeginnerPackPop;
    default: return nullptr;
  }
}

}  // namespace

// The view.

void ShopTabView::Init() {
  BINDER_PROLOGUE();
  grid.Attach(_grid, _gridContent, _gridItem);
  BindLayout(_menu, _menuPanel, 0);
  BindLayout(_game, _gamePanel, 1);
  HookLayout(_menu);
  HookLayout(_game);
  _gridSlide = ShopSlide::Of(_gridList, {0, ShopSlide::kGridUp});
  if (_takeOut) _takeOut->Init();
}

void ShopTabGift::BindParts() { BINDER_PROLOGUE(); }
void ShopTabDetails::BindParts() {
  BINDER_PROLOGUE();
  ShopDetails::BindParts();
}

// `which` picks the layout's own of the parts whose names differ: the menu's first.
void ShopTabView::BindLayout(Layout& layout, Ref<Object> panel, size_t which) {
  layout.BindTo(std::move(panel));
  layout.gift.BindTo(_gifts.at(which));
  layout.giftTimeOutText = _giftTimeOuts.at(which);
  layout.giftTimeOut = layout.giftTimeOutText ? layout.giftTimeOutText->object : Ref<Object>();
  layout.passBtn = _passBtns.at(which);
  layout.freePassBtn = _freePassBtns.at(which);
  layout.freeBtn = _freeBtns.at(which);
  if (which == 0) {
    layout.freeText = _freeText;
    layout.limitInfoText = _limitInfo;
    layout.limitInfo = _limitInfo->object;
  }
  layout.giftTimeOutWords = _giftTimeOutWords.at(which);
  // Each kind's panel beside the preview; in a run a song's reward names its song there too.
  layout.panels = {
      {Unlock::Coin, layout.coinBtn},
      {Unlock::Ad, layout.adPanel},
      {Unlock::CoinOrAd, layout.coinBtnLeft},
      {Unlock::Gift, layout.gift.object},
      {Unlock::Redeem, _redeems.at(which)},
      {Unlock::BattlePass, layout.battlePass},
      {Unlock::BattlePassFree, layout.battlePass},
      {Unlock::Free, _freePanels.at(which)},
      {Unlock::SlotMachine, _slotMachines.at(which)},
      {Unlock::RollingMachine, _rollingMachines.at(which)},
      {Unlock::LevelReward, layout.levelReward->object},
      {Unlock::BeginnerPack, _beginnerPacks.at(which)},
  };

  // Words come in from the line's start, controls from its end.
  constexpr Vec2 kIn{ShopSlide::kAlong, 0}, kOutward{-ShopSlide::kAlong, 0};
  for (const auto& [kind, object] : layout.panels) {
    if (!layout.panelSlides.contains(kind)) layout.panelSlides[kind] = ShopSlide::Of(object, kOutward);
  }
  layout.panelSlides[Unlock::CoinOrAd] = ShopSlide::Of(layout.panels[Unlock::CoinOrAd], kIn);
  layout.panelSlides.erase(Unlock::BattlePassFree);  // the paid row's area, moved once
  layout.titleSlide = ShopSlide::Of(layout.title->object, kIn);
  layout.descriptionSlide = ShopSlide::Of(layout.description->object, kIn);
  layout.equipSlide = ShopSlide::Of(layout.equipBtn, kOutward);
  layout.equippedSlide = ShopSlide::Of(layout.equippedImg, kOutward);
  layout.themeSlide = ShopSlide::Of(layout.themeIcon->object, kOutward);
  layout.timeSlide = ShopSlide::Of(layout.time, kOutward);
  layout.limitInfoSlide = ShopSlide::Of(layout.limitInfo, kOutward);
}

// In a run the pass, the lucky draws and the pack only tell how their item is won.
void ShopTabView::HookLayout(const Layout& layout) {
  const auto hook = [this](const Ref<Object>& panel, auto handler) {
    ListenToPress(*this, *panel, std::move(handler));
  };
  hook(layout.equipBtn, [this] { Press(equipSignal); });
  hook(layout.panels.at(Unlock::Coin), [this] { Press(buyCoinSignal); });
  hook(layout.panels.at(Unlock::CoinOrAd), [this] { Press(buyCoinSignal); });
  hook(layout.adBtn, [this] { Press(buyADSignal); });
  hook(layout.gift.giftBtn, [this] { giftBuySignal.Dispatch(); });
  hook(layout.panels.at(Unlock::Redeem), [this] { Press(redeemSignal); });
  hook(layout.freeBtn, [this] { followPortalSignal.Dispatch(); });
  if (&layout != &_menu) return;
  hook(layout.passBtn, [this] { Press(battlePassSignal); });
  hook(layout.freePassBtn, [this] { Press(battlePassFreeSignal); });
  for (Unlock kind : {Unlock::SlotMachine, Unlock::RollingMachine, Unlock::BeginnerPack}) {
    hook(layout.panels.at(kind), [this] { Press(panelSignal); });
  }
}

void ShopTabView::UseLayout(bool inGame) {
  _inGame = inGame;
  _menuPanel->SetActive(!inGame);
  _gamePanel->SetActive(inGame);
  _gridBg->SetActive(!inGame);
  _inGameGridBg->SetActive(inGame);
}

// The page covers the screens whose small previews draw beside each other, the gift cards' and the pass's: they are
// switched off as when the page closes, and each comes on again at its screen's next request. Only the large
// preview, and what a popup over the page asks for, draws while the page shows.
void ShopTabView::TabShow() {
  object.SetActive(true);
  LoadMono& previews = *LoadMono::Instance();
  previews.AllCameraActiveFalse();
  previews.OnlyShownPreviewDraws(true);
  previews.ShowCommonCamrea();
  postShowSignal.Dispatch();
}

void ShopTabView::OnDestroy() {
  if (!object.ActiveSelf()) return;
  LoadMono::Instance()->OnlyShownPreviewDraws(false);
}

void ShopTabView::TabClose() {
  LoadMono::Instance()->OnlyShownPreviewDraws(false);
  object.SetActive(false);
  closeSignal.Dispatch();
}

const Object& ShopTabView::PreviewPicture() const { return _showImage->object; }

// In a run there is no preview: the runner wears the selection.
void ShopTabView::ShowItem(const ItemData& item, std::shared_ptr<RenderTexture> texture, bool owned) {
  currentShowID = item.id;
  Current().title->SetTerm(item.name);
  Current().description->SetTerm(item.desc);
  if (texture) _showImage->SetTexture(std::move(texture));
  _showImage->color = owned ? kWhite : kLockedTint;
}

void ShopTabView::ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress) {
  for (Layout* layout : {&_menu, &_game}) {
    const bool here = layout == &Current();
    for (auto& [kind, panel] : layout->panels) panel->SetActive(false);
    layout->equipBtn->SetActive(here && panels.equipButton);
    layout->equippedImg->SetActive(here && panels.equippedMark);
    layout->gift.giftBtn->SetActive(false);  // until the item's offer is known
    layout->time->SetActive(here && panels.limited);
    if (layout->limitInfo) layout->limitInfo->SetActive(false);
    if (!here) continue;
    if (panels.panel) layout->panels[*panels.panel]->SetActive(true);
    if (panels.adPanel) layout->panels[Unlock::Ad]->SetActive(true);
    if (panels.battlePassArea) layout->panels[Unlock::BattlePass]->SetActive(true);
    layout->passBtn->SetActive(panels.passButton);
    layout->freePassBtn->SetActive(panels.freePassButton);
    layout->passLimited->SetActive(panels.passLimitedMark);
  }
  Layout& layout = Current();
  if (panels.limitInfo && layout.limitInfo) {
    layout.limitInfo->SetActive(true);
    layout.limitInfoText->SetTerm(*panels.limitInfo);
  }
  if (panels.themeIcon) {
    SetThemeIcon(item.theme);
  } else {
    for (Layout* each : {&_menu, &_game}) each->themeIcon->object.SetActive(false);
  }
  const std::string price = Grouped(item.coins);
  layout.coinNum->SetText(price);
  layout.coinLeftNum->SetText(price);
  layout.adCaption->SetTerm(progress.caption);
  layout.adFill->fillAmount = progress.fill;
  layout.adProgressText->SetText(progress.text);
  if (item.unlock == Unlock::LevelReward) layout.levelReward->SetTerm("LevelReward/" + item.id);
  ShowFreePanel(item, panels);
}

// The pages to follow, named by the term's {OfficialLink}; on the weapon page the line that tells where the item is
// to be had takes the text's place.
void ShopTabView::ShowFreePanel(const ItemData& item, const UnlockPanels& panels) {
  if (item.unlock != Unlock::Free) return;
  Layout& layout = Current();
  if (layout.freeText) {
    layout.freeText->SetTerm("StorePop/StorePop_Free_Dec");
    layout.freeText->object.SetActive(!(PolicyOf(host).limitInfoHidesFreeText && panels.limitInfo));
  }
  layout.freeBtn->SetActive(true);
}

void ShopTabView::SetGift(const ItemOfferWords& words, bool opens) {
  const bool inTime = words.inTime;
  for (Layout* layout : {&_menu, &_game}) {
    layout->gift.giftName->SetTerm(words.name);
    layout->giftTimeOutText->SetTerm(words.name);
    layout->limitedName->SetTerm(words.name);
    // A weekend offer between its weekends says when it comes back; any other out of time is over.
    if (const Ref<LocalizedText> over = layout->giftTimeOutWords->Get<LocalizedText>())
      over->SetTerm(words.weekends ? "Gear/OnWeekends" : "Gear/Limited");
    const bool named = !layout->gift.giftName->object.Get<Text>()->GetText().empty();
    layout->gift.giftBtn->SetActive(inTime && named && opens);
    layout->giftTimeOut->SetActive(named && !inTime);
    layout->giftTimeOutWords->SetActive(named && !inTime);
    PlaceLimitedWords(*layout->limitedText, layout == &_game, !named);
  }
}

void ShopTabView::SetThemeIcon(Theme theme) {
  const std::shared_ptr<SpriteUsing> sprites = ResFinder::spriteUsing();
  const SpritePtr sprite = sprites ? sprites->themeSprites.GetSprite(theme) : nullptr;
  for (Layout* layout : {&_menu, &_game}) {
    if (sprite) layout->themeIcon->sprite = sprite;
    layout->themeIcon->object.SetActive(sprite != nullptr);
  }
}

// The words that it can't be had any more name the offer under them: the offer's own line goes.
void ShopTabView::ShowLimited() {
  Layout& layout = Current();
  layout.giftTimeOut->SetActive(false);
  layout.giftTimeOutWords->SetActive(false);
  layout.time->SetActive(true);
  layout.timeSlide.Move(true);
}

void ShopTabView::SlideOut() {
  for (const auto& [kind, slide] : Current().panelSlides) slide.Move(false);
  for (Layout* layout : {&_menu, &_game}) {
    for (const ShopSlide* slide : {&layout->equipSlide, &layout->equippedSlide, &layout->titleSlide,
                                   &layout->descriptionSlide, &layout->themeSlide, &layout->timeSlide}) {
      slide->Move(false);
    }
    layout->themeIcon->object.SetActive(false);
    layout->time->SetActive(false);
  }
  _menu.limitInfoSlide.Move(false);
}

void ShopTabView::SlideIn(bool limitInfo) {
  Layout& layout = Current();
  for (const auto& [kind, slide] : layout.panelSlides) slide.Move(true);
  for (const ShopSlide* slide :
       {&layout.equipSlide, &layout.equippedSlide, &layout.titleSlide, &layout.descriptionSlide, &layout.themeSlide}) {
    slide->Move(true);
  }
  // The menu's line moves in either layout; a run shows none.
  if (limitInfo) _menu.limitInfoSlide.Move(true);
  if (layout.time->ActiveSelf()) layout.timeSlide.Move(true);
}

void ShopTabView::SlideGridUp() { _gridSlide.Move(true); }

void ShopTabView::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : Current().object->GetAllBelow<Button>()) button->SetInteractable(interactable);
}

void ShopTabView::PlayTakeOut(Ref<Object> model, const ItemData& item) {
  if (_takeOut) _takeOut->Play(std::move(model), item);
}

float ShopTabView::GridTop() const { return _gridList->Rectangle().WorldRect().Max().y; }

// The mediator.

ShopTabMediator::~ShopTabMediator() = default;

void ShopTabMediator::OnRegister() {
  _core = std::make_unique<ShopCore>(*this, view->host);
  EffectsSpeaker(object);  // the page's own, so that its sounds are heard over whatever the menu plays
  view->Init();
  view->UseLayout(runModel->CurScene() == GameScene::Game);
  _builtLanguage = dataModel->CurLang();
  view->grid.Build(_core->items->Listed());
  MarkGrid();
  Listen(view->grid.pressed, &ShopTabMediator::Select);
  Listen(view->equipSignal, [this](const std::string& id) { Equip(id, false, false); });
  Listen(view->buyCoinSignal,
         [this](const std::string& id) { _core->actions.BuyByCoin(id, view->object.GetAbove<Canvas>()); });
  Listen(view->buyADSignal,
         [this](const std::string& id) { _core->actions.BuyByAd(id, view->object.GetAbove<Canvas>()); });
  Listen(view->redeemSignal, [this](const std::string&) { _core->actions.OpenRedeemGuide(); });
  Listen(view->panelSignal, &ShopTabMediator::PressPanel);
  Listen(view->battlePassSignal, &ShopTabMediator::BattlePass);
  Listen(view->battlePassFreeSignal, &ShopTabMediator::BattlePassFree);
  Listen(view->followPortalSignal, &ShopTabMediator::PopFollowPortal);
  Listen(view->giftBuySignal, [this] { ShowGiftPop(view->currentShowID); });
  Listen(*reCheckGift, &ShopTabMediator::ReCheckGift);
  Listen(*redeemReward, &ShopTabMediator::OnRedeemSuccessAndClose);
  Listen(view->postShowSignal, &ShopTabMediator::TabShow);
  Listen(view->closeSignal, [this] {
    _selecting = false;
    _closedOnce = true;
  });
  Listen(_core->actions.granted, &ShopTabMediator::Granted);
  Listen(_core->actions.adWatched, [this](const std::string& id) { ShowItem(id); });
  Listen(*redDots, &ShopTabMediator::RedDot);
  Listen(view->grid.dailyCoin, &ShopTabMediator::DailyCoin);
  if (_core->policy.item == PassRewardType::Weapon) {
    Listen(*jumpToWeapon, [this](const std::string& id) { StartRoutine(JumpTo(id)); });
  }
  // A beginner pack bought from here: its weapon is the player's, and equipped.
  if (_core->Weapons()) {
    Listen(*weaponStoreRefresh, [this] {
      BuildOffers();
      Refresh();
    });
  }
  // A hat that the hat machine gave is selected and put on.
  if (!_core->Weapons()) Listen(*reflashEquipDec, &ShopTabMediator::ReselectHat);
  // A lucky draw closed over the page switches every preview off as it goes: the page's own comes back.
  Listen(*storePopClose, [this] {
    const Ref<LoadMono> previews = LoadMono::Instance();
    if (view->object.ActiveInHierarchy()) previews->ShowCommonCamrea();
  });
  BuildOffers();
  Refresh();
  // The day's coins are asked after once, in the menu: each answer draws them on another item.
  if (!view->InGame()) redDotModel->Request(kShopBadges);
  ++dataModel->GetAdReport(_core->Weapons() ? ADRewardType::weapon : ADRewardType::decoration).showTimes;
}

// Hiding the page ended any selection on its way, and closing the Gear page switched the cells' cameras off.
void ShopTabMediator::TabShow() {
  view->UseLayout(runModel->CurScene() == GameScene::Game);
  RebuildForLanguage();
  if (_core->Weapons()) BuildOffers();
  // Once it has been left, the head-decoration page shows as a press on the equipped hat would show it. Before, it
  // shows what it was made with, which it could not bring in while hidden, and takes back the preview's camera that
  // the pages share.
  if (!_core->Weapons() && _closedOnce) {
    ReselectHat(_core->items->Equipped());
  } else {
    Refresh();
  }
}

// The equipped hat (or one the hat machine gave) is selected as by a press, which opens its offer if that has yet to
// open by itself, and then put on. A hidden page only puts it on: it selects it when it shows again.
void ShopTabMediator::ReselectHat(const std::string& id) {
  if (!view->object.ActiveInHierarchy()) {
    PutOn(id, false, false);
    return;
  }
  _selecting = false;
  Select(id);
  _core->MarkCells(view->grid);
  view->grid.ScrollTo(_core->items->Equipped(), kSlideSeconds);
  PutOn(id, false, false);
}

// The settings change the language in place, and the pages that follow us, and so their weapons, differ by language.
// Hats don't: their grid stays as it was made.
void ShopTabMediator::RebuildForLanguage() {
  const Lang language = dataModel->CurLang();
  if (!_core->Weapons() || language == _builtLanguage) return;
  _builtLanguage = language;
  view->grid.Build(_core->items->Listed());
  LoadPictures();
  if (!_dailyCoinItem.empty()) view->grid.ShowDailyCoin(_dailyCoinItem, true);
}

// The day's coins stand on one locked item. The head-decoration page draws it when it first hears of them: if that
// first word is that none are due, none show in this page's life. The weapon page draws at every word that they are.
// Coins taken since, here or in a store, go.
void ShopTabMediator::RedDot(int, int place, bool show) {
  if (place != RedDotConfig::WeaponStoreCoin) return;
  if (!show) {
    _dailyCoinItem.clear();
    view->grid.ShowDailyCoin({}, false);
  }
  const bool once = _core->policy.dailyCoin == DailyCoinPlacing::OncePerShop;
  if ((once && std::exchange(_dailyCoinPlaced, true)) || !show) return;
  const std::vector<std::string> candidates = DailyCoinCandidates(*_core->items);
  if (candidates.empty()) return;
  // A draw of the page's own, so that it moves no other draw of the game: as the Gear page is made, from the chance
  // that the menu kept for it, whenever it is first opened; later, from where the game's chance stands.
  Random draw = gearChance->Draw();
  draw.Seed(draw.Next() ^ kDailyCoinSalt);
  _dailyCoinItem = draw.Pick(candidates);
  view->grid.ShowDailyCoin(_dailyCoinItem, true);
}

void ShopTabMediator::DailyCoin(Ref<Object> cell) {
  redDotModel->Recv(RedDotConfig::WeaponStoreCoin);
  coinUpdate->Dispatch();
  coinFly->Dispatch(cell);
  PlayRewardLanding(*this, kCoinBurstSound, kCoinReceiveSound);
}

// Whatever the player did elsewhere since: ownership, the equipped item, the pictures.
void ShopTabMediator::Refresh() {
  _selecting = false;
  MarkGrid();
  std::string equipped = _core->items->Equipped();
  const std::vector<std::shared_ptr<ItemData>> listed = _core->items->Listed();
  if (!_core->items->Find(equipped) && !listed.empty()) equipped = listed.front()->id;
  view->grid.ScrollTo(equipped, kSlideSeconds);
  view->grid.MoveCheckLogo(_core->items->Equipped());
  // Unlike a press, this selection neither holds the grid's presses back nor dresses the runner.
  if (_core->items->Find(equipped)) {
    view->grid.MoveCheckFrame(equipped);
    view->currentShowID = equipped;
    Preview(equipped);
    StartRoutine(ApplySelection(equipped));
  }
}

// The grid comes up from below the page as it first shows; then it stays.
void ShopTabMediator::MarkGrid() {
  view->SlideGridUp();
  _core->MarkCells(view->grid);
  LoadPictures();
}

// Pictures drawn from the models when the game was built: only the large preview draws a model live.
void ShopTabMediator::LoadPictures() {
  const std::shared_ptr<ModelImgeUsing> pictures = ResFinder::modelImgeUsing();
  if (!pictures) return;
  // The bare head has a drawn picture of its own, the sign for no hat, as its model is empty.
  for (const std::shared_ptr<ItemData>& item : _core->items->Listed())
    view->grid.SetPicture(item->id, pictures->GetSprite(item->id));
}

// The preview and its words, and what stands beside them, in place; the item previewed before stays the last one.
void ShopTabMediator::ShowItem(const std::string& id) {
  DrawPreview(id);
  ShowPanels(id);
}

// The item is previewed, and the one that was becomes the last: a selection in a run tells the run both.
void ShopTabMediator::Preview(const std::string& id) {
  if (!DrawPreview(id)) return;
  _lastPreviewedId = std::exchange(_previewedId, id);
}

// Returns at once: the picture follows when the model has loaded, and the previews settle in the order asked. The
// large preview is one camera that the pages share, and the latest request wins: a hidden page (the other tab, as an
// offer ends or a pack is granted) asks for none, or the page on show would lose its item; it asks when it shows.
bool ShopTabMediator::DrawPreview(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return false;
  const Ref<LoadMono> previews = view->object.ActiveInHierarchy() ? LoadMono::Instance() : nullptr;
  view->ShowItem(*item, previews ? previews->ShowItemTexture(*item, view->PreviewPicture()) : nullptr,
                 _core->items->Owned(id));
  return true;
}

void ShopTabMediator::ShowPanels(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  const bool owned = _core->items->Owned(id);
  const AdProgress progress = _core->PreparePanelWords(*item);
  // Once the pass is bought, its button leads to the pass's page like the free row's; before, it sells the pass.
  const UnlockPanels panels = _core->Panels(*item, view->InGame());
  view->ShowPanels(panels, *item, progress);
  if (const std::optional<ItemOfferWords> words = ItemOfferState(*item); words && !owned) {
    const GiftPtr offer = _core->GiftOffer(*item, _offers);
    view->SetGift(*words, offer && GiftPaths::HasArt(offer->theme));
  }
}

void ShopTabMediator::Select(std::string id) {
  if (_selecting || !_core->items->Find(id)) return;
  Log("qwv select {}", id);
  view->grid.MoveCheckFrame(id);
  _core->TryOn(id);
  _selecting = true;
  view->currentShowID = id;
  Preview(id);
  // In a run the runner wears the selection; in the menu an offer on sale opens by itself at its item's first press.
  if (view->InGame()) {
    _core->SurpriseInRun(_lastPreviewedId, _previewedId);
  } else if (_offers.TakeAutoOffer(id)) {
    ShowGiftPop(id);
  }
  StartRoutine(ApplySelection(id));
}

// Everything beside the preview slides away, and what the item shows comes in; on the weapon page a frame later.
Routine ShopTabMediator::ApplySelection(std::string id) {
  if (_core->Weapons()) co_await NextFrame();
  view->SetButtonsInteractable(false);
  view->UseLayout(runModel->CurScene() == GameScene::Game);
  view->SlideOut();
  co_await Seconds(kSlideSeconds);
  ShowPanels(id);
  StartEndCountdown(id);
  view->SlideIn(!_core->items->Owned(id));
  view->SetButtonsInteractable(true);
  if (view->currentShowID == id) _selecting = false;
}

// An item of a limited theme, its window still open, shows that it can't be had once the window's last second has
// passed, counted as the stores count. The count goes on whatever is shown by then: another selection starts its own.
void ShopTabMediator::StartEndCountdown(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item || _core->items->Owned(id) || !IsLimitedTheme(item->theme) || item->rangeTime.size() < 2) return;
  const int64_t pastLastSecond = item->rangeTime[1] - TimeTool::CurTotleSecond() + 1;
  const Theme theme = item->theme;
  StartRoutine(ShopCountdown(pastLastSecond, {.done = [this, theme] { WindowEnded(theme); }}));
}

void ShopTabMediator::WindowEnded(Theme theme) {
  BuildOffers();
  view->SetThemeIcon(theme);
  view->ShowLimited();
}

// An equip button's press, `fromBuy` and `isFree` false, or a grant; only the press is heard.
void ShopTabMediator::Equip(const std::string& id, bool fromBuy, bool isFree) {
  if (!PutOn(id, fromBuy, isFree)) return;
  ShowItem(id);
  // A weapon the follow portal or a code gave has been shown by its popup already.
  if (!std::exchange(_backFromPop, false)) TakeOutWeapon(id);
  if (!fromBuy && _core->policy.equipSound) PlaySoundOnce(*this, kEquipSound);
}

// An owned item goes on and is saved, and its cell takes the check; in a run a weapon goes into the runner's hand.
bool ShopTabMediator::PutOn(const std::string& id, bool fromBuy, bool isFree) {
  if (!_core->items->Equip(id)) return false;
  if (_core->Weapons()) syncUsrData->Dispatch();
  if (view->InGame()) _core->EquipInRun(id, fromBuy, isFree);
  view->grid.MoveCheckLogo(id);
  return true;
}

// Granted from the follow portal or a code, the item came free.
void ShopTabMediator::Granted(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  view->grid.Mark(id, true, item->unlock);
  coinUpdate->Dispatch();
  if (PutOn(id, true, _backFromPop) && !_backFromPop) TakeOutWeapon(id);
  _backFromPop = false;
  ShowItem(id);
}

// Gift offers.

void ShopTabMediator::BuildOffers() {
  _offers.Build(giftModel->Gifts, giftModel->UnStartGifts, giftModel->FullGiftDic, _core->policy.item);
}

void ShopTabMediator::ShowGiftPop(const std::string& id) {
  if (const std::shared_ptr<ItemData> item = _core->items->Find(id))
    _core->OpenGift(*item, _offers, view->object.GetAbove<Canvas>());
}

// An offer left the sale. Bought, its items are the player's and the first goes on; left unbought, the panels only
// follow. A hidden weapon page is brought up to date when it shows again; the head-decoration page puts a bought
// hat on even while hidden, as a pack bought on the weapon page holds one.
void ShopTabMediator::ReCheckGift(GiftPtr offer) {
  if (!offer) return LogWarning("shop page: an offer left the sale without its entry");
  if (_core->Weapons() && !view->object.ActiveInHierarchy())
    return Log("shop page is hidden: the offer {} waits for its showing", offer->id);
  const std::string id = OfferItem(*offer, _core->policy.item);
  if (id.empty()) return;
  if (!_core->items->Find(id)) return LogError("qwv no item {}", id);
  MarkGrid();  // the lock masks and marks, of an offer's second weapon too
  coinUpdate->Dispatch();
  const GiftData* bought = usrDataModel->UsrGiftPurchasedDict.Find(offer->id);
  if (bought && bought->isPuchased && PutOn(id, true, false) && view->currentShowID == id) TakeOutWeapon(id);
  ShowItem(view->currentShowID);
}

// The portal shows the item on show and takes the code that the pages publish for it.
void ShopTabMediator::PopFollowPortal() {
  _core->actions.OpenFollowPortal(view->currentShowID, view->object.GetAbove<Canvas>());
}

// The portal or a code has made the item the player's; it is put on at once, and its popup has shown it already.
void ShopTabMediator::OnRedeemSuccessAndClose(const std::string& id, PassRewardType kind) {
  if (kind != _core->policy.item || !_core->items->Find(id)) return;
  _backFromPop = true;
  Granted(id);
}

// Only in the menu while the page is shown, and only once the model is there to be drawn.
void ShopTabMediator::TakeOutWeapon(const std::string& id) {
  if (!_core->policy.takeOut || view->InGame() || !view->object.ActiveInHierarchy()) return;
  const Ref<LoadMono> previews = LoadMono::Instance();
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (item) view->PlayTakeOut(previews->CurrentShowObject(), *item);
}

void ShopTabMediator::PressPanel(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  if (const PopPath<>* popup = PanelPopup(item->unlock)) {
    _core->actions.Open(*popup, view->object.GetAbove<Canvas>());
  }
}

// The pass's page opens in place of the Gear page.
void ShopTabMediator::BattlePass(const std::string& id) {
  if (_core->actions.BattlePass(id, view->object.GetAbove<Canvas>())) equipPopClose->Dispatch();
}

void ShopTabMediator::BattlePassFree(const std::string& id) {
  if (_core->actions.BattlePassFree(id)) equipPopClose->Dispatch();
}

// The finger turns the preview while it moves above the grid; the turn grows with its distance from where it began
// or last rested.
void ShopTabMediator::Update() {
  if (!view->object.ActiveInHierarchy()) return;
  _core->TurnPreview(view->GridTop());
}

Routine ShopTabMediator::JumpTo(std::string id) {
  co_await Seconds(0.5);
  view->grid.ScrollTo(id, kSlideSeconds);
  Select(id);
}

}  // namespace marvolune

namespace marvolune {
namespace {

// The page's two layouts. Every part beside the preview rests here where it waits out of sight, and the view brings
// it in by `ShopSlide::kAlong`: words from the line's start, controls from its end. The grid rests below the page
// and comes up by `ShopSlide::kGridUp` when the page first shows.
using namespace kit;
constexpr float kOut = ShopSlide::kAlong;
constexpr float kCellSide = ShopLayout::kColumnWidth - space::kS;  // a column of the grid is a cell and its gap
constexpr float kGridHeight = ShopLayout::GridHeight(kCellSide, space::kS);
constexpr float kPreviewSide = 240;
constexpr float kControlWidth = 400, kAdPanelWidth = 600, kSideWidth = 340;
constexpr float kLimitedHeight = 72, kLimitedAreaHeight = 120;
constexpr float kOverHeight = 40;  // in a run, the line that an offer is over
constexpr float kTitleHeight = 56, kDescriptionHeight = 72;
// The menu's button area: the ad panel's caption and bar above the left coin button, the line that tells where an
// item was to be had below the tallest single panel.
constexpr float kAdPanelHeight = 112, kLimitInfoTop = size::kControlM + 64, kLimitInfoHeight = 48;
constexpr float kButtonAreaHeight = kAdPanelHeight + space::kXs + size::kControlM;
// In a run the controls stand over the track, above the grid.
constexpr float kEdge = space::kM, kBandBottom = kGridHeight + space::kS;

// A control of the menu's button area, at its top, which comes in from the line's end.
Node AtTop(Node node, float width = kControlWidth, float y = 0) {
  return node.Width(width).Anchor(anchor::kTop, {kOut, -y});
}
// Words that fill their holder of the menu's column and come in from the line's start.
Node Held(Node words, float height) { return Node("Line", {words.Stretch().Offset(-kOut, 0)}).Height(height); }

// The words that the item can't be had any more, with the name of its offer under them: `ShopTabView::SetGift`
// places them in their area by whether there is a name.
Node LimitedArea(bool inGame) { return Node("Time", {LimitedWords(inGame)}).Height(kLimitedAreaHeight).Inactive(); }

Node AdPanel() {
  Node progress = Row({Grow(ProgressBar("PlayADSlider")), Label("PlayADSliderText", "0/0"),
                       AdButton("ADBtn", Term("Gear/WatchAd"), Scale::Small)},
                      {.gap = space::kS, .direction = RowDirection::Reading});
  return Column("PlayADPanel", {Label("PlayADText", Term("WeaponPop/WeaponPop_Watch 3 video(s) to unlock")), progress},
                {.gap = space::kXs});
}

Node EquippedMark() {
  return Row("EquippedImg",
             {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kCyan), Label("Text", Term("Gear/Equipped"))},
             {.gap = space::kXs, .justify = Justify::Centre, .direction = RowDirection::Reading});
}

Node ThemeIcon() { return kit::Icon("Theme", marvolune::Icon::Sparkle, size::kIconM).Inactive(); }

// What stands beside the preview in the menu: one panel at a time, or the equip controls.
Node ButtonArea() {
  Node pass =
      Column("BattlePassArea",
             {PrimaryButton("BPbtn", Term("Gear/BattlePass")), PrimaryButton("BPFreebtn", Term("Gear/BattlePass")),
              Label("BpLimitedOffer", Term("Gear/LimitedOffer"))},
             {.gap = space::kXs});
  // An offer's name may take two lines, letters that reach below the line included. An offer that is over shows its
  // name under the words that say so, whether the page watched it end or met it ended.
  Node gift = Column(
      "Gift",
      {TextButton("GiftBtn", Term("Gear/Gift"), Tone::Accent, {.textName = "GiftNameText"}).Height(size::kControlL),
       Label("TimeOutWords", Term("Gear/Limited")).Inactive(), Note("GiftTimeOutText").With<LocalizedText>()});
  Node free =
      Column("FreeArea", {SecondaryButton("FreeBtn", Term("Gear/Follow")), Note("FreeText").With<LocalizedText>()});
  return Node("BtnArea",
              {AtTop(PrimaryButton("EquipBtn", Term("Gear/Equip"))), AtTop(EquippedMark()),
               AtTop(PriceButton("CoinBtn", marvolune::Icon::Coin, "CoinNumText")), AtTop(AdPanel(), kAdPanelWidth),
               // Beside the ad panel, coins or ads: the left coin button comes in from the line's start, below it.
               PriceButton("CoinBtnLeft", marvolune::Icon::Coin, "CoinNumText")
                   .Width(kControlWidth)
                   .Anchor(anchor::kTop, {-kOut, -(kAdPanelHeight + space::kXs)}),
               AtTop(gift), AtTop(SecondaryButton("RedeemBtn", Term("Gear/Redeem"))), AtTop(pass), AtTop(free),
               AtTop(SecondaryButton("SlotMachineBtn", Term("Gear/SlotMachine"))),
               AtTop(SecondaryButton("RollingMachineBtn", Term("Gear/RollingMachine"))),
               AtTop(Note("LevelReward").With<LocalizedText>().Height(kLimitInfoHeight)),
               AtTop(SecondaryButton("BeginnerPackBtn", Term("Gear/BeginnerPack"))),
               AtTop(Note("LimitInfo").With<LocalizedText>().Height(kLimitInfoHeight), kAdPanelWidth, kLimitInfoTop),
               AtTop(LimitedArea(false))})
      .Height(kButtonAreaHeight);
}

Node MenuLayout(ShopHost host) {
  Node picture = Picture("ShowImage").Size(kPreviewSide, kPreviewSide).Anchor(anchor::kCentre);
  if (host == ShopHost::WeaponTab) picture.Add(TakeOutTemplate(kPreviewSide));
  // The item's theme stands at the preview's corner at the line's end, and comes in from beyond it.
  Node theme = ThemeIcon().Anchor(anchor::kTopRight, {kOut, 0});
  return Column("ShowPanel",
                {GrowDown(Node("Preview", {picture, theme})),
                 Held(Heading("TitleText").With<LocalizedText>(), kTitleHeight),
                 Held(Body("DescriptionText").With<LocalizedText>(), kDescriptionHeight), ButtonArea()},
                {.gap = space::kS})
      .Stretch({0, 0, 0, kGridHeight + space::kS});
}

// A part of the run's layout at the end of the line, which comes in from beyond it.
Node FromEnd(Node node, float bottom) {
  return node.Width(kSideWidth).Anchor(anchor::kBottomRight, {-kEdge + kOut, bottom});
}

// Over the track, where a button would open a screen of the menu: words that stand out from it.
Node Hint(const char* name, const char* term = nullptr) {
  const Words words = term ? Words(Term(term)) : Words();
  return Label(name, words, type::kNote.Tinted(color::kText).Shadowed()).With<LocalizedText>();
}

// In a run the runner wears the selection: the words stand at the top, the controls over the track above the grid.
Node RunLayout() {
  constexpr float kAbove = kBandBottom + size::kControlM + space::kS;
  // An offer that is over names its pack under the words that say so, above where its button stood.
  Node gift = Node("GiftInGame", {TextButton("GiftBtn", Term("Gear/Gift"), Tone::Accent, {.textName = "GiftNameText"})
                                      .AlongBottom(size::kControlM),
                                  Hint("TimeOutWords", "Gear/Limited").AlongTop(kOverHeight).Inactive(),
                                  Hint("GiftNameText").AlongTop(kLimitedHeight, {.top = kOverHeight})})
                  .Height(size::kControlM + kOverHeight + kLimitedHeight);
  Node pass = Column("BattlePassArea",
                     {Hint("BPUnlockHint", "GearStore/PassHint"), Hint("BPFreeUnlockHint", "GearStore/FreePassHint"),
                      Hint("BpLimitedOffer", "Gear/LimitedOffer")},
                     {.gap = space::kXs});
  return Layer(
             "ShowPanelInGame",
             {Label("TitleText", {}, type::kHeading.Left().Shadowed())
                  .With<LocalizedText>()
                  .Width(kSideWidth)
                  .Height(kTitleHeight)
                  .Anchor(anchor::kTopLeft, {kEdge - kOut, -kEdge}),
              Label("DescriptionText", {}, type::kBody.Left().Wrapped().Shadowed())
                  .With<LocalizedText>()
                  .Width(kSideWidth)
                  .Height(110)
                  .Anchor(anchor::kTopLeft, {kEdge - kOut, -kEdge - kTitleHeight}),
              ThemeIcon().Anchor(anchor::kTopRight, {-kEdge + kOut, -kEdge}),
              FromEnd(PrimaryButton("EquipBtn", Term("Gear/Equip")), kBandBottom), FromEnd(EquippedMark(), kBandBottom),
              FromEnd(PriceButton("CoinBtn", marvolune::Icon::Coin, "CoinNumText"), kBandBottom),
              PriceButton("CoinBtnLeft", marvolune::Icon::Coin, "CoinNumText")
                  .Width(kSideWidth)
                  .Anchor(anchor::kBottomLeft, {kEdge - kOut, kBandBottom}),
              FromEnd(AdPanel(), kBandBottom), FromEnd(gift, kBandBottom),
              FromEnd(SecondaryButton("RedeemBtnInGame", Term("Gear/Redeem")), kBandBottom),
              FromEnd(SecondaryButton("FreeBtnInGame", Term("Gear/Follow")), kBandBottom), FromEnd(pass, kBandBottom),
              FromEnd(Hint("SlotMachineArea", "GearStore/SlotMachineHint"), kBandBottom),
              FromEnd(Hint("RollingMachineArea", "GearStore/RollingMachineHint"), kBandBottom),
              FromEnd(Hint("BeginnerPack", "GearStore/BeginnerPackHint"), kBandBottom),
              FromEnd(Hint("LevelReward"), kBandBottom), FromEnd(LimitedArea(true), kAbove)})
      .Inactive();
}

}  // namespace

Node ShopTabTemplate(ShopHost host) {
  // It rests below the page and comes up as the page first shows.
  Node gridList = ShopGridList("GridList", kCellSide, space::kS, -ShopSlide::kGridUp);
  // Its parts stand where their anchors put them: in a language read from the right they change sides.
  return Mirrored(Layer(host == ShopHost::WeaponTab ? "WeaponPage" : "DecorationPage",
                        {MenuLayout(host), RunLayout(), gridList, ShopGridCell(kCellSide).Inactive()}))
      .With<ShopTabView>([host](ShopTabView& tab) { tab.host = host; });
}

}  // namespace marvolune
