#include "equipment/gear/shop_tab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/signals/app_signals.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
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
#include "equipment/preview/load_mono.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/daily_coin.h"
#include "equipment/shop/item_offer.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/take_out.h"
#include "equipment/shop/unlock_actions.h"
#include "kit/kit.h"
#include "menu/language/global_parameters_model.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_exists.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "store/assembly_model.h"
#include "store/reward_sounds.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr Color kLockedTint{0.31f, 0.31f, 0.31f, 1};
constexpr float kSlideSeconds = 0.3f;
constexpr const char* kEquipSound = "Audio/sound/sfx_weapon.mp3";
constexpr const char* kCoinBurstSound = "Audio/sound/sfx_coin_explode.mp3";
constexpr const char* kCoinReceiveSound = "Audio/sound/sfx_coin_receive.mp3";
constexpr uint64_t kDailyCoinSalt = 0x6461696c79636f69;  // sets the page's draw apart from the game's next one
// The badges that the shops ask after when they show: their own coins, and those of a return after a while.
constexpr int kShopBadges = RedDotConfig::WeaponStoreCoin | RedDotConfig::LaunchCoin;

// The object that shows each kind's panel beside the preview.
const std::map<Unlock, const char*> kPanelNames{
    {Unlock::Coin, "CoinBtn"},
    {Unlock::Ad, "PlayADPanel"},
    {Unlock::CoinOrAd, "CoinBtnLeft"},
    {Unlock::Gift, "Gift"},
    {Unlock::Redeem, "RedeemBtn"},
    {Unlock::BattlePass, "BattlePassArea"},
    {Unlock::BattlePassFree, "BattlePassArea"},
    {Unlock::Free, "FreeArea"},
    {Unlock::SlotMachine, "SlotMachineBtn"},
    {Unlock::RollingMachine, "RollingMachineBtn"},
    {Unlock::LevelReward, "LevelReward"},
    {Unlock::BeginnerPack, "BeginnerPackBtn"},
};

// The popups that the panels of the other kinds open, each made by another part of the game.
const char* PanelPopup(Unlock kind) {
  switch (kind) {
    case Unlock::SlotMachine: return "Prefabs/pop/SlotMachinePop";
    case Unlock::RollingMachine: return "Prefabs/pop/RollingMachinePop";
    case Unlock::BeginnerPack: return "Prefabs/pop/BeginnerPackPop";
    case Unlock::Free: return "Prefabs/pop/FollowPortalPop";
    default: return nullptr;
  }
}

}  // namespace

// The view.

void ShopTabView::Init() {
  BINDER_PROLOGUE();
  grid.Attach(_gridList, _gridContent, _gridItem);
  for (const auto& [kind, name] : kPanelNames) _panels[kind] = _btnArea->FindBelow(name);
  Listen(_equipBtn->onClick, [this] { Press(equipSignal); });
  Listen(_coinBtn->onClick, [this] { Press(buyCoinSignal); });
  Listen(_coinBtnLeft->onClick, [this] { Press(buyCoinSignal); });
  Listen(_adBtn->onClick, [this] { Press(buyADSignal); });
  Listen(_redeemBtn->onClick, [this] { Press(redeemSignal); });
  Listen(_freeBtn->onClick, [this] { followPortalSignal.Dispatch(); });
  Listen(_passBtn->onClick, [this] { Press(battlePassSignal); });
  Listen(_freePassBtn->onClick, [this] { Press(battlePassFreeSignal); });
  for (const Ref<Button>& button : _otherButtons) Listen(button->onClick, [this] { Press(panelSignal); });
  if (const Ref<TakeOut> takeOut = _showImage->object.GetBelow<TakeOut>()) takeOut->Init();
}

// The page covers the screens whose small previews draw beside each other, the gift cards' and the pass's: they are
// switched off as when the page closes, and each comes on again at its screen's next request. Only the large
// preview draws while the page shows.
void ShopTabView::TabShow() {
  object.SetActive(true);
  if (const Ref<LoadMono> previews = LoadMono::Instance()) {
    previews->AllCameraActiveFalse();
    previews->OnlyShownPreviewDraws(true);
    previews->ShowCommonCamrea();
  }
  postShowSignal.Dispatch();
}

void ShopTabView::OnDestroy() {
  if (!object.ActiveSelf()) return;
  if (const Ref<LoadMono> previews = LoadMono::Instance()) previews->OnlyShownPreviewDraws(false);
}

void ShopTabView::TabClose() {
  if (const Ref<LoadMono> previews = LoadMono::Instance()) previews->OnlyShownPreviewDraws(false);
  object.SetActive(false);
  closeSignal.Dispatch();
}

void ShopTabView::ShowItem(const ItemData& item, std::shared_ptr<RenderTexture> texture, bool owned) {
  currentShowID = item.id;
  _showText->SetTerm(item.name);
  _showDescriptionText->SetTerm(item.desc);
  if (texture) _showImage->SetTexture(std::move(texture));
  _showImage->color = owned ? kWhite : kLockedTint;
}

void ShopTabView::HidePanels() {
  for (auto& [kind, panel] : _panels) panel->SetActive(false);
  _equipBtn->object.SetActive(false);
  _equippedImg->SetActive(false);
  _limitInfo->object.SetActive(false);
  _timePanel->SetActive(false);
}

void ShopTabView::ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress) {
  HidePanels();
  _equipBtn->object.SetActive(panels.equipButton);
  _equippedImg->SetActive(panels.equippedMark);
  if (panels.panel) _panels[*panels.panel]->SetActive(true);
  if (panels.adPanel) _panels[Unlock::Ad]->SetActive(true);
  if (panels.battlePassArea) _panels[Unlock::BattlePass]->SetActive(true);
  _passBtn->SetActive(panels.passButton);
  _freePassBtn->SetActive(panels.freePassButton);
  _passLimited->SetActive(panels.passLimitedMark);
  _timePanel->SetActive(panels.limited);
  if (panels.limitInfo) {
    _limitInfo->object.SetActive(true);
    _limitInfo->SetTerm(*panels.limitInfo);
  }
  const std::string price = Grouped(item.coins);
  _coinBtn->object.Find<Text>("CoinNumText")->SetText(price);
  _coinBtnLeft->object.Find<Text>("CoinNumText")->SetText(price);
  _adCaption->SetTerm(progress.caption);
  _adFill->fillAmount = progress.fill;
  _adProgressText->SetText(progress.text);
  if (item.unlock == Unlock::LevelReward) _levelReward->SetTerm("LevelReward/" + item.id);
  ShowFreePanel(item, panels);
  // A button whose screen this build lacks would do nothing: it stays hidden, and the panel says no more.
  const char* popup = PanelPopup(item.unlock);
  const bool opens = popup && PopupExists(popup);
  for (const Ref<Button>& button : _otherButtons) {
    const bool isPanel =
        std::ranges::any_of(_panels, [&](const auto& panel) { return panel.second == button->object; });
    if (!opens) {
      button->SetActive(false);
    } else if (!isPanel) {
      button->SetActive(true);  // within its panel, which shows or not
    }
  }
}

// The pages to follow, named by the term's {OfficialLink}; on the weapon page the line that tells where the item is
// to be had takes the text's place.
void ShopTabView::ShowFreePanel(const ItemData& item, const UnlockPanels& panels) {
  if (item.unlock != Unlock::Free) return;
  _freeText->SetTerm("StorePop/StorePop_Free_Dec");
  _freeText->object.SetActive(!(PolicyOf(host).limitInfoHidesFreeText && panels.limitInfo));
  _freeBtn->SetActive(PopupExists(PrefabsPaths::FollowPortalPop.Name()));
}

void ShopTabView::SetGift(bool inTime, const std::string& term) {
  const Ref<Object> giftBtn = _giftTimeOut->object.Parent()->FindBelow("GiftBtn");
  const Ref<LocalizedText> giftName = giftBtn->GetBelow<LocalizedText>("GiftNameText");
  giftName->SetTerm(term);
  _giftTimeOut->SetTerm(term);
  _limitedText->GetBelow<LocalizedText>("GiftNameText")->SetTerm(term);
  const bool named = !giftBtn->GetBelow<Text>("GiftNameText")->GetText().empty();
  giftBtn->SetActive(giftBtn->ActiveSelf() && inTime && named);  // hidden already while no offer's screen opens
  _giftTimeOut->object.SetActive(named && !inTime);
  // With a name under them, the words that the item is limited make room for it.
  const ShopLayout::LimitedPlace place = ShopLayout::PlaceLimitedText(false, !named);
  RectTransform& rect = _limitedText->Rectangle();
  const Vec2 size = rect.SizeDelta(), pivot = rect.Pivot(), at = rect.AnchoredPosition();
  const Vec2 min = at - size * pivot, max = at + size * (Vec2(1) - pivot);
  rect.SetOffsets({min.x, place.bottom}, {max.x, place.top});
}

void ShopTabView::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : _btnArea->GetAllBelow<Button>()) button->SetInteractable(interactable);
}

void ShopTabView::PlayTakeOut(Ref<Object> model, const ItemData& item) {
  if (const Ref<TakeOut> takeOut = _showImage->object.GetBelow<TakeOut>()) takeOut->Play(std::move(model), item);
}

float ShopTabView::GridTop() const { return _gridList->object.Rectangle().WorldRect().Max().y; }

// The mediator.

ShopTabMediator::~ShopTabMediator() = default;

void ShopTabMediator::OnRegister() {
  _core = std::make_unique<ShopCore>(*this, view->host);
  object.GetOrAdd<AudioSource>();  // the page's own, so that its sounds are heard over whatever the menu plays
  view->Init();
  _builtLanguage = dataModel->CurLang();
  view->grid.Build(_core->items->Listed());
  MarkGrid();
  Listen(view->grid.pressed, &ShopTabMediator::Select);
  Listen(view->equipSignal, &ShopTabMediator::Equip);
  Listen(view->buyCoinSignal,
         [this](const std::string& id) { _core->actions.BuyByCoin(id, view->object.GetAbove<Canvas>()); });
  Listen(view->buyADSignal,
         [this](const std::string& id) { _core->actions.BuyByAd(id, view->object.GetAbove<Canvas>()); });
  Listen(view->redeemSignal, [this](const std::string&) { _core->actions.OpenRedeemGuide(); });
  Listen(view->panelSignal, &ShopTabMediator::PressPanel);
  Listen(view->battlePassSignal, &ShopTabMediator::BattlePass);
  Listen(view->battlePassFreeSignal, &ShopTabMediator::BattlePassFree);
  Listen(view->followPortalSignal, &ShopTabMediator::PopFollowPortal);
  Listen(*redeemReward, &ShopTabMediator::OnRedeemSuccessAndClose);
  Listen(view->postShowSignal, &ShopTabMediator::TabShow);
  Listen(view->closeSignal, [this] { _selecting = false; });
  Listen(_core->actions.granted, &ShopTabMediator::Granted);
  Listen(_core->actions.adWatched, [this](const std::string& id) { ShowItem(id); });
  Listen(*redDots, &ShopTabMediator::RedDot);
  Listen(view->grid.dailyCoin, &ShopTabMediator::DailyCoin);
  if (_core->policy.item == PassRewardType::Weapon) {
    Listen(*jumpToWeapon, [this](const std::string& id) { StartRoutine(JumpTo(id)); });
  }
  Refresh();
}

// Hiding the page ended any selection on its way, and closing the Gear page switched the cells' cameras off.
void ShopTabMediator::TabShow() {
  RebuildForLanguage();
  Refresh();
  redDotModel->Request(kShopBadges);
}

// The settings change the language in place, and the pages that follow us, and so their weapons, differ by language.
void ShopTabMediator::RebuildForLanguage() {
  const Lang language = dataModel->CurLang();
  if (language == _builtLanguage) return;
  _builtLanguage = language;
  view->grid.Build(_core->items->Listed());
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
  // A draw of the page's own, from where the game's chance stands, so that it moves no other draw of the game.
  Random draw = Engine::Get<Random>();
  draw.Seed(draw.Next() ^ kDailyCoinSalt);
  _dailyCoinItem = draw.Pick(candidates);
  view->grid.ShowDailyCoin(_dailyCoinItem, true);
}

void ShopTabMediator::DailyCoin(Ref<Object> cell) {
  redDotModel->Recv(RedDotConfig::WeaponStoreCoin);
  coinUpdate->Dispatch();
  if (coinFly) coinFly->Dispatch(cell);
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
    StartRoutine(ApplySelection(equipped));
  }
}

void ShopTabMediator::MarkGrid() {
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

void ShopTabMediator::ShowItem(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  const bool owned = _core->items->Owned(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  view->ShowItem(*item, previews ? previews->ShowItemTexture(*item) : nullptr, owned);
  PreviewedItem state{.owned = owned, .equipped = _core->items->Equipped() == id, .inGame = false};
  state.seasonActive = bpModel->PassRewardSeasonActive(_core->policy.item, id);
  if (item->unlock == Unlock::BeginnerPack) state.available = dataModel->IsBeginnerPackEnable();
  if (item->unlock == Unlock::RollingMachine) state.available = configModel->OpenChristmas;
  const AdProgress progress = _core->PreparePanelWords(*item);
  UnlockPanels panels = ChooseUnlockPanels(_core->policy, *item, state);
  // Once the pass is bought, its button leads to the pass's page like the free row's; before, it sells the pass,
  // while the game has that screen.
  const PassId pass = bpModel->PassRewardToUpData(_core->policy.item, id);
  panels.passButton = panels.passButton &&
                      (bpModel->BattlePassPurchased(pass.seasonId) || PopupExists(PrefabsPaths::BpPurchasePop.Name()));
  view->ShowPanels(panels, *item, progress);
  if (const std::optional<ItemOfferWords> offer = ItemOfferState(*item); offer && !owned) {
    view->SetGift(offer->inTime, offer->name);
  }
}

void ShopTabMediator::Select(std::string id) {
  if (_selecting || !_core->items->Find(id)) return;
  Log("qwv select {}", id);
  view->grid.MoveCheckFrame(id);
  _core->TryOn(id);
  _selecting = true;
  view->currentShowID = id;
  StartRoutine(ApplySelection(id));
}

Routine ShopTabMediator::ApplySelection(std::string id) {
  view->SetButtonsInteractable(false);
  co_await NextFrame();
  ShowItem(id);
  co_await Seconds(kSlideSeconds);
  view->SetButtonsInteractable(true);
  if (view->currentShowID == id) _selecting = false;
}

void ShopTabMediator::Equip(const std::string& id) {
  if (!_core->items->Equip(id)) return;
  _backFromPop = false;
  if (_core->policy.item == PassRewardType::Weapon) syncUsrData->Dispatch();
  view->grid.MoveCheckLogo(id);
  ShowItem(id);
  TakeOutWeapon(id);
  if (_core->policy.equipSound) PlaySoundOnce(*this, kEquipSound);
}

void ShopTabMediator::Granted(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  view->grid.Mark(id, true, item->unlock);
  coinUpdate->Dispatch();
  if (_core->items->Equip(id)) {
    view->grid.MoveCheckLogo(id);
    // A weapon the follow portal or a code gave has been shown by its popup already.
    if (!_backFromPop) TakeOutWeapon(id);
  }
  _backFromPop = false;
  ShowItem(id);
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

// Only while the page is shown, and only once the model is there to be drawn.
void ShopTabMediator::TakeOutWeapon(const std::string& id) {
  if (!_core->policy.takeOut || !view->object.ActiveInHierarchy()) return;
  const Ref<LoadMono> previews = LoadMono::Instance();
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (previews && item) view->PlayTakeOut(previews->CurrentShowObject(), *item);
}

void ShopTabMediator::PressPanel(const std::string& id) {
  const std::shared_ptr<ItemData> item = _core->items->Find(id);
  if (!item) return;
  if (const char* popup = PanelPopup(item->unlock)) _core->actions.OpenIfExists(popup, view->object.GetAbove<Canvas>());
}

void ShopTabMediator::BattlePass(const std::string& id) {
  const PassId pass = bpModel->PassRewardToUpData(_core->policy.item, id);
  if (bpModel->BattlePassPurchased(pass.seasonId)) return BattlePassFree(id);
  _core->actions.OpenIfExists(PrefabsPaths::BpPurchasePop.Name(), view->object.GetAbove<Canvas>());
}

// The pass's page opens at the item's level, in place of the Gear page; an item that no pass entry holds has no
// level to show, and the page stays.
void ShopTabMediator::BattlePassFree(const std::string& id) {
  const PassId pass = bpModel->PassRewardToUpData(_core->policy.item, id);
  const PassEntity* entity = bpModel->GetPassEntity(CombineId(pass.seasonId, pass.battlePassId, pass.passEntityId, 0));
  if (!entity || !bpMenuMove) return;
  bpMenuMove->Dispatch(entity->level);
  if (equipPopClose) equipPopClose->Dispatch();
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

using namespace kit;
constexpr float kCellSide = 160;
constexpr float kPreviewSide = 280;
constexpr float kLimitedHeight = 72, kLimitedAreaHeight = 120;

// The words that the item can't be had any more, with the name of its offer under them: `ShopTabView::SetGift`
// places them in their area by whether there is a name.
Node LimitedArea() {
  Node lines =
      Column("Lines", {Label("Limited", Term("Gear/Limited")), Note("GiftNameText").With<LocalizedText>()}, {.gap = 0})
          .Anchors({0, 0.5f}, {1, 0.5f})
          .Height(kLimitedHeight);
  const ShopLayout::LimitedPlace place = ShopLayout::PlaceLimitedText(false, true);
  Node limited = Node("LimitedText", {lines})
                     .Anchors({0, 0.5f}, {1, 0.5f})
                     .Height(place.top - place.bottom)
                     .Offset(0, (place.top + place.bottom) / 2);
  return Node("Time", {limited}).Height(kLimitedAreaHeight);
}

// What stands beside the preview: one of these shows at a time.
Node ButtonArea() {
  Node progress = Row({Grow(ProgressBar("PlayADSlider")), Label("PlayADSliderText", "0/0"),
                       AdButton("ADBtn", Term("Gear/WatchAd"), Scale::Small)},
                      {.gap = space::kS, .direction = RowDirection::Reading});
  Node adPanel =
      Column("PlayADPanel", {Label("PlayADText", Term("WeaponPop/WeaponPop_Watch 3 video(s) to unlock")), progress},
             {.gap = space::kXs});
  Node pass =
      Column("BattlePassArea",
             {PrimaryButton("BPbtn", Term("Gear/BattlePass")), PrimaryButton("BPFreebtn", Term("Gear/BattlePass")),
              Label("BpLimitedOffer", Term("Gear/LimitedOffer"))},
             {.gap = space::kXs});
  Node gift = Column("Gift", {TextButton("GiftBtn", Term("Gear/Gift"), Tone::Accent, {.textName = "GiftNameText"}),
                              Note("GiftTimeOutText").With<LocalizedText>()});
  return Column(
      "BtnArea",
      {PrimaryButton("EquipBtn", Term("Gear/Equip")),
       Row("EquippedImg",
           {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kCyan), Label("Text", Term("Gear/Equipped"))},
           {.gap = space::kXs, .direction = RowDirection::Reading}),
       PriceButton("CoinBtn", marvolune::Icon::Coin, "CoinNumText"),
       Row({PriceButton("CoinBtnLeft", marvolune::Icon::Coin, "CoinNumText")}), adPanel, gift,
       SecondaryButton("RedeemBtn", Term("Gear/Redeem")), pass,
       Column("FreeArea", {SecondaryButton("FreeBtn", Term("Gear/Follow")), Note("FreeText").With<LocalizedText>()}),
       SecondaryButton("SlotMachineBtn", Term("Gear/SlotMachine")),
       SecondaryButton("RollingMachineBtn", Term("Gear/RollingMachine")), Note("LevelReward").With<LocalizedText>(),
       SecondaryButton("BeginnerPackBtn", Term("Gear/BeginnerPack")), Note("LimitInfo").With<LocalizedText>(),
       LimitedArea()},
      {.gap = space::kS});
}

}  // namespace

Node ShopTabTemplate(ShopHost host) {
  Node picture = Picture("ShowImage").Size(kPreviewSide, kPreviewSide).Anchor(anchor::kCentre);
  if (host == ShopHost::WeaponTab) picture.Add(TakeOutTemplate(kPreviewSide));
  Node preview = Node("Preview", {picture}).Height(kPreviewSide);
  Node show = Column("ShowPanel",
                     {preview, Heading("TitleText").With<LocalizedText>(),
                      Body("DescriptionText").With<LocalizedText>(), ButtonArea()},
                     {.gap = space::kS});
  Node grid = Grid("Cells", ShopLayout::kVisibleColumns, Vec2(kCellSide), {}, space::kS);
  Node gridList = ScrollRow("GridList", {grid}).Height(2 * kCellSide + 3 * space::kS);
  return Layer(host == ShopHost::WeaponTab ? "WeaponPage" : "DecorationPage",
               {Column({GrowDown(show), gridList}, {.gap = space::kS}).Stretch(), ShopGridCell(kCellSide).Inactive()})
      .With<ShopTabView>([host](ShopTabView& tab) { tab.host = host; });
}

}  // namespace marvolune
