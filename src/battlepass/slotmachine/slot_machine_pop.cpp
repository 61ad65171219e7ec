/*
 * Runs a prize draw on a ring of twelve cells, paid for by one free spin, an ad or coins. The
 * mediator fills the cells and, for a spin, draws, gives and saves the gift before anything moves.
 * The view then plays out the known result: the highlight runs to the cell, the cell blinks, the
 * reward popup opens, and a signal sends the mediator to renew that cell. The draw's state lives
 * in the user's data model and is reached through a SlotRing built for each use. The templates at
 * the end build the nodes, and their child order gives the cells their indices.
 */
#include "battlepass/slotmachine/slot_machine_pop.h"

#include <fmt/format.h>

#include "app/rules/level_rules.h"
#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/util/color_tool.h"
#include "app/util/player_prefs.h"
#include "app/util/ui_tool.h"
#include "app/widgets/time_count_down.h"
#include "battlepass/slot_gift_model.h"
#include "battlepass/slotmachine/bulb_ring.h"
#include "catalogue/play_signal.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/prefs_keys.h"
#include "data/loading/thumb_cache_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "menu/menu_signals.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// A cell's contents depend on the kind of gift and on whether the cell is golden. Songs use one
// prefab in both kinds of cell.
constexpr const char* kItemPath = PrefabsPaths::SlotGiftItem;
constexpr const char* kGoldenItemPath = PrefabsPaths::SlotGiftGoldenItem;
constexpr const char* kWeaponPath = PrefabsPaths::SlotGiftWeapon;
constexpr const char* kGoldenWeaponPath = PrefabsPaths::SlotGiftGoldenWeapon;
constexpr const char* kHeadItemPath = PrefabsPaths::SlotGiftHeadItem;
constexpr const char* kLevelPath = PrefabsPaths::SlotGiftLevel;
constexpr const char* kDrawName = "normal";            // the machine, in the draw's reports
constexpr const char* kAdName = "normal_slotmachine";  // and in the ad's
constexpr const char* kLevelPathName = "slotmachine_normal";
// Half a blink: ShineOutLine turns the frame on or off once in each step, so a full on and off
// takes 0.2 seconds.
constexpr float kBlinkStep = 0.1f;  // seconds
constexpr float kLightTime = 1;     // seconds the won cell blinks before the flash's length
constexpr Vec2 kPreviewSize{300, 300};
// Four apart in a ring of twelve, so the big prizes are evenly spread. The template and the view
// both ask IsGoldenCell, which keeps the cell's node and the prefab put into it in step.
constexpr int kGoldenCells[] = {0, 4, 8};  // where the ring's big prizes stand

bool IsGoldenCell(int index) { return std::ranges::find(kGoldenCells, index) != std::end(kGoldenCells); }

// Parts are bound either as objects or as buttons. A button is shown or hidden through the object
// it sits on, so callers can treat both alike.
void ShowPart(const Ref<Object>& part, bool on) { part->SetActive(on); }
void ShowPart(const Ref<Button>& part, bool on) { part->object.SetActive(on); }

// Sting props show a bigger pile the more of them there are.
const Ref<Object>& IconOf(const SlotItemParts& item, PassRewardType type, int amount) {
  // Power is the fallback, so a new kind of counted gift needs its own case here or it will show
  // the power icon. SetCell passes only coins, sting props and power this way.
  switch (type) {
    case PassRewardType::Coin: return item.coin;
    case PassRewardType::ScProp: return item.stingProps.at(SlotPropPile(amount));
    default: return item.power;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------- the view

void SlotGiftParts::BindParts() { BINDER_PROLOGUE(); }
void SlotItemParts::BindParts() { BINDER_PROLOGUE(); }
void SlotWeaponParts::BindParts() { BINDER_PROLOGUE(); }
void SlotSongParts::BindParts() { BINDER_PROLOGUE(); }

// Sizes the lists that run parallel to the ring's cells, so that one index means the same cell in
// all of them. A cell has a null gift until NewContent fills it, and its reward is Null until one
// of the Set...Cell methods records it.
void SlotMachinePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _audio = EffectsSpeaker(object);
  _slotGifts = _rollGift->Children();
  _gifts.resize(_slotGifts.size());
  _dataModelArr.assign(_slotGifts.size(), RewardCellExtraDataModel{PassRewardType::Null, 0});
}

void SlotMachinePopView::OnInfo() { _slotTipsPop->SetActive(true); }
void SlotMachinePopView::OnTipsClose() { _slotTipsPop->SetActive(false); }

// With anything left to win, the button shows either the free spin's words or the ad's text and
// icon. SetSpinsOffered can hide the button again, so it has to be called after this.
void SlotMachinePopView::SetAdButtonState(bool anyLeft, bool freeSpin) {
  _adBtn->object.SetActive(anyLeft);
  ShowPart(_adFree, freeSpin);
  ShowPart(_adText, !freeSpin);
  ShowPart(_adIcon, !freeSpin);
}

// Takes the coin spins left today. At 0 or below, the countdown appears and _coinTimeOut is set,
// which AllSetBtnColorGray reads when a roll ends. The mediator therefore updates this before it
// starts the roll.
void SlotMachinePopView::SetCoinBtnText(int price, int times) {
  _coinTimeOut = times <= 0;
  _coinPrice->SetText(Grouped(price));
  UiTool::SetRedPoint(*_coinBtn, times, true);
  ShowPart(_coinCountDown, _coinTimeOut);
}

// Works one way: passing true changes nothing, and the buttons keep the state that
// SetAdButtonState and AllSetBtnColorGray gave them. Call it after those two, or they would bring
// back a button hidden or greyed here.
void SlotMachinePopView::SetSpinsOffered(bool offered) {
  // With nothing left to win, no spin is offered: neither ads nor coins are taken for nothing.
  if (!offered) {
    _adBtn->object.SetActive(false);
    UiTool::BeGray(*_coinBtn, true);
  }
}

// Empties the cell and frees its bound parts, so a Gift reference or a SongAt pointer taken
// earlier for this index is no longer valid. The cell's entry in _dataModelArr stays until the
// next contents replace it.
void SlotMachinePopView::ClearChild(int index) {
  _slotGifts.at(index)->DestroyChildren();
  _gifts.at(index).reset();
  Showing(index, false);
}

// Its children go only at the frame's end, so the view keeps what each cell shows.
void SlotMachinePopView::Showing(int index, bool shows) {
  // The list starts empty and grows on first use. Resizing keeps the marks already made, and new
  // entries begin as false.
  _shown.resize(_slotGifts.size());
  _shown.at(index) = shows;
}

// Gives one flag for each cell, even before any cell has been marked, by padding a copy with
// false.
std::vector<bool> SlotMachinePopView::Shown() const {
  std::vector<bool> shown = _shown;
  shown.resize(_slotGifts.size());
  return shown;
}

// The cells stand in the ring's order, as the template makes them.
bool SlotMachinePopView::Golden(int index) const { return IsGoldenCell(index); }

// The common start of every kind of cell: clears the old contents, puts in the prefab and binds
// the overlay parts. The highlight starts off, and the mask shows if the gift is already won. The
// caller binds the parts special to its kind on the same object. The reference returned holds
// until the cell is next cleared or filled.
SlotMachinePopView::Gift& SlotMachinePopView::NewContent(int index, const char* path, const char* name, bool showMask) {
  ClearChild(index);
  const Ref<Object> content = Resources::Instantiate(path, _slotGifts.at(index));
  Showing(index, true);
  content->name = name;
  content->SetActive(true);
  Gift& gift = *(_gifts.at(index) = std::make_unique<Gift>());
  gift.parts.BindTo(content);
  ShowPart(gift.parts.mask, showMask);
  ShowPart(gift.parts.frame, false);
  return gift;
}

// Only SetLevelCell binds the song parts, so a null object there tells a cell with another kind of
// gift from one with a song. Gives null for an empty cell too.
SlotSongParts* SlotMachinePopView::SongAt(int index) {
  Gift* gift = _gifts.at(index).get();
  return gift && gift->song.object ? &gift->song : nullptr;
}

// The icons all start hidden in the prefab, so turning one on is enough. The amount is kept with
// the type because the reward popup is opened from _dataModelArr, not from what the cell shows.
void SlotMachinePopView::SetItemCell(int index, int amount, PassRewardType type, bool showMask) {
  Gift& gift = NewContent(index, Golden(index) ? kGoldenItemPath : kItemPath, "Item", showMask);
  SlotItemParts& item = gift.item;
  item.BindTo(gift.parts.object);
  const Ref<Object>& icon = IconOf(item, type, amount);
  Log("The slot machine's cell {} shows {}", index, icon->name);
  ShowPart(icon, true);
  item.amount->SetText(Times(amount));
  _dataModelArr.at(index) = RewardCellExtraDataModel(type, amount);
}

Ref<Object> SlotMachinePopView::SetWeaponCell(int index, const std::string& id, std::shared_ptr<RenderTexture> picture,
                                              const std::string& nameTerm, bool showMask, bool isWeapon) {
  // Golden cells part weapons from hats, plain ones do not: a hat in cell 4 uses the head item's
  // prefab, and the same hat in cell 5 uses the plain weapon prefab.
  const char* path = !Golden(index) ? kWeaponPath : isWeapon ? kGoldenWeaponPath : kHeadItemPath;
  Gift& gift = NewContent(index, path, "Weapon", showMask);
  SlotWeaponParts& weapon = gift.weapon;
  weapon.BindTo(gift.parts.object);
  weapon.picture->SetTexture(std::move(picture));
  weapon.picture->color = Color{1, 1, 1, 1};
  weapon.name->SetText(Translate(nameTerm));
  _dataModelArr.at(index) =
      RewardCellExtraDataModel(isWeapon ? PassRewardType::Weapon : PassRewardType::Decoration, id);
  // Handed back so that the mediator can fit the preview to the picture's place in this cell.
  return weapon.picture->object;
}

void SlotMachinePopView::SetLevelCell(int index, const Level& level, bool showMask) {
  Gift& gift = NewContent(index, kLevelPath, "Level", showMask);
  SlotSongParts& song = gift.song;
  song.BindTo(gift.parts.object);
  song.title->SetText(level.title);
  song.singer->SetText(level.artist);
  song.difficulty->SetText(Translate(ToDiffcultStr(level.difficulty)));
  // In the colour that the song lists give its difficulty.
  song.difficulty->color = DifficaltTool::DifColor(static_cast<int>(level.difficulty));
  const int id = level.level;
  // The handlers keep the index and the song's number by value, since the Level passed in may be
  // gone by the time a button is pressed.
  Listen(song.preview->onClick, [this, index, id] { StartPreview(index, id); });
  Listen(song.pause->onClick, [this, index, id] { PausePreview(index, id); });
  Listen(song.play->onClick, [this, id] {
    // Set before the signal goes out, so that whatever starts the song can already read that it
    // was started from this machine.
    PlayerPrefs().SetString("level_path", kLevelPathName);
    PlayLevelSignal.Dispatch(id);
  });
  ShowPart(song.play, showMask);  // a won song plays from its cell
  _dataModelArr.at(index) = RewardCellExtraDataModel(std::make_shared<Level>(level));
}

// A picture that is missing, or that arrives for a cell with no song, is dropped.
void SlotMachinePopView::SetLevelSprite(int index, SpritePtr sprite) {
  SlotSongParts* song = SongAt(index);
  if (!song || !sprite) return;
  song->cover->sprite = std::move(sprite);
}

// Keeps one song marked as previewing. Starting another puts the earlier cell's buttons back
// first; that cell may have been cleared meanwhile, in which case SongAt gives null and there is
// nothing to put back. Cell index itself must hold a song, as its parts are used without a check.
void SlotMachinePopView::StartPreview(int index, int level) {
  previewSignal.Dispatch(level);
  if (_previewing >= 0 && _previewing != index) {
    if (SlotSongParts* other = SongAt(_previewing)) {
      ShowPart(other->preview, true);
      ShowPart(other->pause, false);
    }
  }
  _previewing = index;
  AnalyticsHelper::ReportLevelPreview(level, kLevelPathName);
  SlotSongParts& song = *SongAt(index);
  ShowPart(song.pause, true);
  ShowPart(song.preview, false);
}

void SlotMachinePopView::PausePreview(int index, int level) {
  pauseSignal.Dispatch(level);
  SlotSongParts& song = *SongAt(index);
  ShowPart(song.preview, true);
  ShowPart(song.pause, false);
  // Forgets the preview only if it is this cell's, so that pausing an older cell does not lose
  // track of a newer one.
  if (_previewing == index) _previewing = -1;
}

void SlotMachinePopView::AllSetBtnColorGray(bool gray) {
  UiTool::BeGray(*_closeBtn, gray);
  UiTool::BeGray(*_adBtn, gray);
  UiTool::BeGray(*_infoBtn, gray);
  if (!_coinTimeOut) UiTool::BeGray(*_coinBtn, gray);  // one greyed for the day stays so
}

// Starts the show for a result already decided. isConsume says whether the gift can be won just
// once, and travels through both routines to decide if the cell is masked at the end. The bulbs
// chase until StartRoll makes them flash.
void SlotMachinePopView::RollRollRoll(int stopIndex, bool isConsume) {
  _isRun = true;
  AllSetBtnColorGray(true);
  Log("stop {}", stopIndex);
  _bulbs->Chase();
  StartRoutine(StartRoll(stopIndex, isConsume));
}

Routine SlotMachinePopView::StartRoll(int stopIndex, bool isConsume) {
  PlaySlotSFX(4, false);
  // The plan starts from where the last spin stopped, so the highlight moves on from there instead
  // of jumping back to cell 0.
  std::vector<SpinStep> steps = PlanSpin(shineIndex, stopIndex, Cells());
  // The developers' switch: the highlight lands on the prize at once, and the flash after it is gone for good.
  if (PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::SkipSlotAnimToggle)) {
    isDebugSkipAnim = true;
    _bulbs->ShineTime = 0;
    steps = {{.cell = stopIndex}};
  }
  // Every frame is turned off before the next is lit, so there is at most one highlight, whatever
  // cell the last step or spin left lit.
  for (const SpinStep& step : steps) {
    // A cell whose contents never came has no frame, and is passed over in the dark.
    for (const std::unique_ptr<Gift>& gift : _gifts) {
      if (gift) ShowPart(gift->parts.frame, false);
    }
    if (const Gift* gift = _gifts.at(step.cell).get()) ShowPart(gift->parts.frame, true);
    // A step with no time marks the end: the loop leaves with the highlight still on that cell,
    // ready for ShineOutLine to blink.
    if (step.seconds <= 0) break;
    if (step.slow) PlaySlotSFX(5, true);
    co_await Seconds(step.seconds);
  }
  _isRun = false;
  // ShineOutLine and PopRewardCellPop find the won cell through shineIndex, so it must be set
  // before the flash starts. The next spin's plan begins from it as well.
  shineIndex = stopIndex;
  _bulbs->Flash();
  spinStoppedSignal.Dispatch();
  StartRoutine(ShineOutLine(isConsume));
}

Routine SlotMachinePopView::ShineOutLine(bool isConsume) {
  PlaySlotSFX(6, true);
  // An empty cell gives a null frame. The routine still waits its full time, so the sounds, the
  // buttons and the popup come in the usual order.
  const Ref<Object> frame = _gifts.at(shineIndex) ? _gifts[shineIndex]->parts.frame : nullptr;
  bool shown = true;
  // The frame goes dark first, since the flag is flipped before it is used. With a ShineTime of 0
  // the blinking lasts about a second, or some ten flips; a longer flash of the bulbs adds its own
  // length.
  for (float remaining = kLightTime + _bulbs->ShineTime; remaining >= 0; remaining -= kBlinkStep) {
    shown = !shown;
    if (frame) frame->SetActive(shown);
    co_await Seconds(kBlinkStep);
  }
  if (frame) frame->SetActive(false);
  // A gift that can be won again, as with coins, keeps its cell unmasked. A won song also gets its
  // play button at once, without waiting for the cell to be rebuilt.
  if (isConsume && _gifts.at(shineIndex)) {
    ShowPart(_gifts[shineIndex]->parts.mask, true);
    if (SlotSongParts* song = SongAt(shineIndex)) ShowPart(song->play, true);
  }
  PlaySlotSFX(3, true);
  // The buttons come back before the popup's signal, because ReSetUi may then have to grey or hide
  // them again if this was the last prize.
  AllSetBtnColorGray(false);
  PopRewardCellPop();
}

void SlotMachinePopView::PopRewardCellPop() {
  // The popup takes the won cell's reward first. The signal after it makes the mediator rebuild
  // that cell, which writes the next gift into the same entry.
  popSignal->Open(PrefabsPaths::RewardCellPop, CanvasAbove(object), _dataModelArr.at(shineIndex),
                  PopCaching::DontCache);
  AddRewaedSignal.Dispatch();
}

void SlotMachinePopView::PlaySlotSFX(int index, bool oneShot) {
  audioInject->Dispatch(
      {.Path = fmt::format("Audio/sound/sfx_spin{}.mp3", index), .audioSource = _audio, .OneShot = oneShot});
}

void SlotMachinePopView::Close() {
  if (_isRun) return;  // the close button is grey all through a spin
  // The mediator hears of the closing while the view still exists; the object is destroyed after
  // that.
  closeSignal.Dispatch();
  object.Destroy();
}

// ---------------------------------------------------------------------------------------------------- the mediator

void SlotMachinePopMediator::OnRegister() {
  // The listeners are in place before Init runs. Init also has to come before SetSlotGift, which
  // fills the cells that Init has found. Owned gifts are synced before got ones are replaced, and
  // the ad button is set before SetSlotGift may hide it.
  Listen(view->closeSignal, &SlotMachinePopMediator::Close);
  Listen(view->adRewardGiftSignal, &SlotMachinePopMediator::AdRewardGift);
  Listen(view->coinRewardGiftSignal, &SlotMachinePopMediator::CoinRewardGift);
  Listen(view->PlayLevelSignal, [this](int level) { dynamicLevelPlay->Dispatch(level); });
  Listen(view->previewSignal, [this](int level) { previewAudio->Dispatch(level); });
  Listen(view->pauseSignal, [this](int level) { pausePreviewAudio->Dispatch(level); });
  Listen(view->spinStoppedSignal, [this] {
    CheckUsrGotPool();
    SetAdButtonState();
  });
  Listen(view->AddRewaedSignal, &SlotMachinePopMediator::ReSetUi);
  Listen(view->isAutoEquipCapsSignal, [this](bool on) { _autoEquip = on; });
  view->Init();
  SetAdButtonState();
  CheckUsrGotPool();
  CheckRewardGifts();
  SetCoinText();
  SetSlotGift();
  storePopOpen->Dispatch();
  ++dataModel->GetAdReport(ADRewardType::slot).showTimes;
}

// The machine's previews draw whatever screen is behind it, until it has gone.
void SlotMachinePopMediator::OnRemove() {
  for (const std::string& id : _previews) LoadMono::LetGo(id);
}

// Built anew for each call, so it reads the draw's state as it stands at that moment.
SlotRing SlotMachinePopMediator::Ring() {
  return SlotRing(slotGiftModel->rewardGifts, slotGiftModel->giftsCandidateList, usrDataModel->drawThing);
}

// The function returned holds a plain pointer to the data model, so use it at once and do not
// store it beyond the model's life.
SlotRing::Owned SlotMachinePopMediator::Owns() const {
  const IDataModel* model = &*dataModel;
  return [model](const RewardGift& gift) { return model->CheckOwned(gift.rewardType, gift.value); };
}

void SlotMachinePopMediator::CheckUsrGotPool() { Ring().SyncOwned(Owns()); }

void SlotMachinePopMediator::CheckRewardGifts() {
  Ring().ReplaceGot();
  Engine::Get<Random>().Shuffle(usrDataModel->drawThing.drawPool);
}

// Whether a spin is offered is settled after the last cell is filled, because the winnable cells
// depend on which ones got contents.
void SlotMachinePopMediator::SetSlotGift() {
  for (int i = 0; i < view->Cells(); ++i) SetCell(i);
  view->SetSpinsOffered(EligibleWeight(WinnableCells()) > 0);
}

void SlotMachinePopMediator::SetCell(int index) {
  const SlotRing ring = Ring();
  // The ring may hold fewer gifts than there are cells. With ten gifts, cells 10 and 11 are
  // emptied.
  if (index >= ring.Size()) return view->ClearChild(index);
  const RewardGift gift = ring.Gift(index);
  const bool showMask = ring.Masked(index);
  // The value is text whose meaning goes with the type: a song's number, an amount, or the id of a
  // weapon or decoration. A song or amount that does not parse empties the cell, and an empty cell
  // is not marked as shown, which keeps it out of the draw.
  const std::optional<int> number = ParseInt(gift.value);
  switch (gift.rewardType) {
    case PassRewardType::Level: {
      const LevelPtr level = number ? levelConfigModel->Find(*number) : nullptr;
      if (!level) return view->ClearChild(index);
      view->SetLevelCell(index, *level, showMask);
      thumbs->LoadThumb(*this, level->level, Bind(&SlotMachinePopMediator::OnThumb, index));
      return;
    }
    case PassRewardType::Coin:
    case PassRewardType::ScProp:
    case PassRewardType::Power:
      if (!number) return view->ClearChild(index);
      return view->SetItemCell(index, *number, gift.rewardType, showMask);
    case PassRewardType::Weapon:
    case PassRewardType::Decoration: {
      const bool isWeapon = gift.rewardType == PassRewardType::Weapon;
      std::shared_ptr<const ItemData> item;
      if (isWeapon) {
        if (const auto* weapon = storeModel->WeaponDic.Find(gift.value)) item = *weapon;
      } else if (const auto* decoration = assemblyModel->DecorationDic.Find(gift.value)) {
        item = *decoration;
      }
      const Ref<LoadMono> previews = LoadMono::Instance();
      if (!item) {
        LogError("The slot machine's {} has no preview", gift.value);
        return view->ClearChild(index);
      }
      const auto camera = previews->GetGoAndTexture(*item, kPreviewSize);
      // Noted so that OnRemove can let the preview go. Any new path that asks LoadMono for a
      // preview needs the same entry.
      _previews.insert(item->id);
      return previews->FitTo(item->id,
                             view->SetWeaponCell(index, gift.value, camera->Item3(), item->name, showMask, isWeapon));
    }
    default: return view->ClearChild(index);
  }
}

// The price comes from the spins already taken today, while the button is told how many are left.
// With 3 allowed and 2 taken, it gets 3 - 2 = 1.
void SlotMachinePopMediator::SetCoinText() {
  const int spins = usrDataModel->DailyCoinGetSlotGiftTimes;
  view->SetCoinBtnText(SlotCoinPrice(spins, configModel->CoinGetSlotGiftMaxPrice),
                       configModel->CoinGetSlotGiftTimes - spins);
}

void SlotMachinePopMediator::SetAdButtonState() {
  view->SetAdButtonState(!slotGiftModel->AllConsumeGet(), !usrDataModel->UseSlotFreeChance);
}

void SlotMachinePopMediator::AdRewardGift() {
  // Checked before the free spin is used up or an ad is played, so neither is spent when there is
  // nothing to win.
  if (EligibleWeight(WinnableCells()) == 0) return;
  if (!usrDataModel->UseSlotFreeChance) {
    // Marked as used before the draw: GetSlotGift refreshes the ad button from this flag, and its
    // save then includes it.
    usrDataModel->UseSlotFreeChance = true;
    return GetSlotGift();
  }
  PlayRewardedAd(kAdName, CanvasAbove(view->object),
                 {.PlacementId = "slot", .RewardDidGivenCallback = Bind(&SlotMachinePopMediator::OnAdReward)});
}

void SlotMachinePopMediator::OnAdReward() {
  AnalyticsHelper::ReportAdRewardSuccess(kAdName);
  GetSlotGift();
}

void SlotMachinePopMediator::OnThumb(int index, const SpritePtr& sprite) { view->SetLevelSprite(index, sprite); }

void SlotMachinePopMediator::CoinRewardGift() {
  const int spins = usrDataModel->DailyCoinGetSlotGiftTimes;
  // Checks the day's limit and the prizes before the price, so a player who could not spin anyway
  // is not sent to the store for coins.
  if (spins >= configModel->CoinGetSlotGiftTimes || EligibleWeight(WinnableCells()) == 0) return;
  const int price = SlotCoinPrice(spins, configModel->CoinGetSlotGiftMaxPrice);
  if (dataModel->UsrCoin() < price) {
    popSignal->Open(PrefabsPaths::StorePop, CanvasAbove(view->object), OpenStoreExtraDataModel{OpenStoreFor::coin},
                    PopCaching::DontCache);
    return;
  }
  // The count goes up before SetCoinText so that the button shows the next price. With 3 allowed
  // and 2 taken, this spin makes it 3, leaving 0, and the countdown appears. The price charged was
  // worked out from the old count.
  usrDataModel->DailyCoinGetSlotGiftTimes = spins + 1;
  dataModel->UseCoin(CoinComsume::playSlotMachine, price, "");
  SetCoinText();
  GetSlotGift();
}

// Where free, ad and coin spins meet, once paid for. The reward is given and saved before the roll
// begins, so the animation has no say in what the player gets and leaving midway does not undo it.
// An index of -1 means nothing was drawn, and neither a gift nor a roll follows.
void SlotMachinePopMediator::GetSlotGift() {
  SetAdButtonState();
  unlockIndex = NewDrawItem();
  if (unlockIndex < 0) return;
  // Copied while the ring still holds it; ReSetUi moves the ring on only after the flash.
  const RewardGift gift = Ring().Gift(unlockIndex);
  PlayerPrefs().SetString("obtain_sting", kAdName);
  Log("GetReward {} {}", static_cast<int>(gift.rewardType), gift.value);
  dataModel->GetReward(gift.rewardType, gift.value, true, true);
  // A won weapon or decoration is worn at once, and saved so, unless the player has turned that off.
  if (_autoEquip && gift.rewardType == PassRewardType::Weapon) usrDataModel->CurrentWeapon = gift.value;
  if (_autoEquip && gift.rewardType == PassRewardType::Decoration) usrDataModel->CurDecoration = gift.value;
  syncUsrData->Dispatch();
  view->RollRollRoll(unlockIndex, gift.consume);
  const bool owned = gift.rewardType == PassRewardType::Level || gift.rewardType == PassRewardType::Weapon ||
                     gift.rewardType == PassRewardType::Decoration;
  // Songs, weapons and decorations are single things, reported as 1 under their own id. Sting
  // props report their amount: a gift of 25 gives 25 under "sting".
  const int number = owned ? 1 : gift.rewardType == PassRewardType::ScProp ? ParseInt(gift.value).value_or(-1) : -1;
  const std::string id = owned ? gift.value : gift.rewardType == PassRewardType::ScProp ? "sting" : "error";
  AnalyticsHelper::ReportSlotMachineDrawSuccess(number, id, unlockIndex, kDrawName);
}

// A spin is offered and paid for only while it can win: one of the ring's gifts that its cells show.
std::vector<SlotCell> SlotMachinePopMediator::WinnableCells() {
  const std::vector<bool> shown = view->Shown();
  // A gift whose cell could not be filled is left out, so the highlight does not stop on an empty
  // cell.
  return OnlyShown(Ring().Cells(Owns()), shown);
}

int SlotMachinePopMediator::NewDrawItem() {
  const std::vector<SlotCell> cells = WinnableCells();
  // The total is tested before the random call, as there is no range to draw from when no cell has
  // any weight.
  const int total = EligibleWeight(cells);
  if (total <= 0) {
    LogError("The slot machine has nothing left to win");
    return -1;
  }
  return DrawCell(cells, Engine::Get<Random>().Range(0, total));
}

void SlotMachinePopMediator::ReSetUi() {
  if (unlockIndex < 0) return;
  SlotRing ring = Ring();
  // Read before AfterWin, which changes the ring, so that it describes the gift just won and not
  // one that follows it.
  const bool consume = ring.Gift(unlockIndex).consume;
  ring.AfterWin(unlockIndex);
  if (consume) {
    Log("clear id {}", unlockIndex);
    Engine::Get<Random>().Shuffle(usrDataModel->drawThing.drawPool);
  }
  // Only the won cell is rebuilt; the others keep their contents and their running previews.
  // Whether spins are still offered is worked out afterwards, since the new contents decide if
  // this cell can be won again.
  SetCell(unlockIndex);
  SetAdButtonState();
  view->SetSpinsOffered(EligibleWeight(WinnableCells()) > 0);
  syncUsrData->Dispatch();
}

void SlotMachinePopMediator::Close() {
  delaySetPopClose->Dispatch();
  storePopClose->Dispatch();
  redDot->Dispatch();
}

// ---------------------------------------------------------------------------------------------------- templates

namespace {

using namespace kit;

constexpr int kColumns = 4, kRows = 4;
constexpr float kCellWidth = 140, kCellHeight = 152, kGap = 10;
// Four columns of 140 with three gaps of 10 make 590 across; four rows of 152 with three gaps make
// 638 down.
constexpr float kBoardWidth = kColumns * kCellWidth + (kColumns - 1) * kGap;
constexpr float kBoardHeight = kRows * kCellHeight + (kRows - 1) * kGap;
constexpr int kBulbs = 28;
constexpr float kBulbInset = 22;  // of the bulbs' ring round the board
constexpr float kNameWidth = kCellWidth - 2 * space::kS;
constexpr float kSongCover = 52;  // leaves room in a song's cell for its title, its artist and its difficulty

// Cell i of the twelve round the edge of the board, clockwise from the top left.
Vec2 CellPlace(int i) {
  // Cells 0 to 3 run along the top, 4 and 5 down the right, 6 to 9 back along the bottom, and 10
  // and 11 up the left. Cell 8 gets column 9 - 8 = 1 and row 3, so it stands at 150, -486: y is
  // negative because places are measured down from the top left corner.
  int column = 0, row = 0;
  if (i < 4) {
    column = i;
  } else if (i < 6) {
    column = 3, row = i - 3;
  } else if (i < 10) {
    column = 9 - i, row = 3;
  } else {
    row = 12 - i;
  }
  return {column * (kCellWidth + kGap), -row * (kCellHeight + kGap)};
}

// The pile of sting props for each size of gift, from under 10 to 100 and more.
constexpr float kPropIconSizes[] = {size::kIconM, 56, size::kIconL, 76};

// What every cell's contents have over them: the mask of a gift won, and the highlight. A golden cell's card is lit
// in gold.
Node Overlays(Node contents, bool golden = false) {
  // The mask and the highlight both start hidden. NewContent sets the mask for each gift, and the
  // spin lights the highlight, whose inset of -6 lets it stand out past the card's edge.
  Node mask =
      Floating(
          Surface("Mask", surface::Flat(color::kScrim, radius::kL),
                  {Floating(kit::Icon(marvolune::Icon::Check, size::kIconL, color::kGreen)).Anchor(anchor::kCentre)}))
          .Stretch()
          .Inactive();
  Node frame = Floating(Picture("RollOutLine", "SlotMachine/frame")).Stretch(Insets::All(-6)).Inactive();
  const BoxStyle goldenCard{radius::kL,
                            Paint::Diagonal(Color::Hex(0x5A3A8F), Color::Hex(0x2A1F80)),
                            Paint::Diagonal(color::kGold, color::kGold.WithAlpha(0.35f)),
                            2,
                            {.paint = color::kGold.WithAlpha(0.3f), .blur = 14}};
  return Surface("Contents", golden ? goldenCard : surface::kCard,
                 {Floating(std::move(contents)).Stretch(Insets::All(space::kS)), mask})
      .Add(std::move(frame))
      .Stretch();
}

}  // namespace

Node SlotItemTemplate(bool golden) {
  // As big as the last pile's icon, 76, and shared by all the icons, so the amount below stays in
  // the same place whichever one is shown.
  const float box = kPropIconSizes[3];
  std::vector<Node> icons{
      Floating(kit::Icon("CoinImg", marvolune::Icon::Coin, size::kIconL)).Anchor(anchor::kCentre).Inactive(),
      Floating(kit::Icon("PowerImg", marvolune::Icon::Energy, size::kIconL)).Anchor(anchor::kCentre).Inactive()};
  for (int pile = 0; pile < 4; ++pile) {
    icons.push_back(
        Floating(kit::Icon(fmt::format("ScPropImg{}", pile), marvolune::Icon::StingProp, kPropIconSizes[pile]))
            .Anchor(anchor::kCentre)
            .Inactive());
  }
  return Overlays(
      Column({Node("Icons", std::move(icons)).Size(box, box), Label("Value", "", type::kNumber.Tinted(color::kGold))},
             {.gap = space::kXs, .justify = Justify::Centre}),
      golden);
}

Node SlotWeaponTemplate(bool golden) {
  return Overlays(
      Column({Picture("RawImage").Size(96, 96), Label("name", {}, type::kTag.Wrapped()).Size(kNameWidth, 36)},
             {.gap = space::kXs, .justify = Justify::Centre}),
      golden);
}

// A hat in a golden cell: a bigger picture, under a crown of light.
Node SlotHeadItemTemplate() {
  Node picture = Node("Head", {Floating(Shape("Halo", surface::Glow(color::kGold.WithAlpha(0.35f), 24)))
                                   .Anchor(anchor::kCentre)
                                   .Size(80, 80),
                               Floating(Picture("RawImage")).Stretch()})
                     .Size(108, 108);
  return Overlays(Column({picture, Label("name", {}, type::kTag.Wrapped().Tinted(color::kGold)).Size(kNameWidth, 30)},
                         {.gap = 2, .justify = Justify::Centre}),
                  true);
}

Node SlotLevelTemplate() {
  // The preview and pause buttons share the middle of the cover. Pause starts hidden, and the view
  // swaps the two so that one shows at a time.
  Node cover = Node("Song", {Thumbnail("songImage", kSongCover),
                             Floating(IconButton("PreViewAudio", marvolune::Icon::Sound, Tone::Glass, Scale::Small))
                                 .Anchor(anchor::kCentre),
                             Floating(IconButton("PauseAudio", marvolune::Icon::Pause, Tone::Glass, Scale::Small))
                                 .Anchor(anchor::kCentre)
                                 .Inactive()})
                   .Size(kSongCover, kSongCover);
  Node contents = Column({cover, Label("name", Words::Name(), type::kTag.Wrapped()).Size(kNameWidth, 40),
                          Label("Singer", Words::Name(), type::kTag.Tinted(color::kMuted)).Size(kNameWidth, 20),
                          Label("Diffculty", {}, type::kTag)},
                         {.gap = 2, .justify = Justify::Centre});
  Node cell = Overlays(std::move(contents));
  // Added to the cell beside the mask and not inside the contents, because a won song shows its
  // mask and its play button together.
  cell.Add(Floating(IconButton("Play", marvolune::Icon::Play, Tone::Primary, Scale::Small))
               .Anchor(anchor::kCentre)
               .Inactive());
  return cell;
}

Node SlotMachinePopTemplate() {
  std::vector<Node> cells;
  // The order here is what the view counts by: Init takes the children as they stand, so child i
  // must be the cell at CellPlace(i).
  for (int i = 0; i < 12; ++i) {
    const bool golden = IsGoldenCell(i);
    cells.push_back(Floating(Node(fmt::format("Cell{}{}", i, golden ? "golden" : "")))
                        .Anchor(anchor::kTopLeft, CellPlace(i))
                        .Size(kCellWidth, kCellHeight));
  }
  Node coin = PriceButton("CoinBtn", marvolune::Icon::Coin, "Text");
  coin.Add(Badge("RedPoint", "0"));
  coin.Add(Floating(Label("CountDown", "", type::kTag.Tinted(color::kText)).With<TimeCountDown>())
               .Anchor(anchor::kBottom, {0, -28})
               .Inactive());
  // Until the free spin is taken, its words stand in place of the ad's.
  Node ad = AdButton("ADBtn", Term("Slot/AdSpin"));
  ad.Add(Floating(Label("Free", Term("Slot/FreeSpin"), type::kLabel.Tinted(color::kInk))).Stretch().Inactive());
  // Fills the hole inside the ring, two cells and a gap each way: 2 * 140 + 10 = 290 by 2 * 152 +
  // 10 = 314.
  Node centre = Column("Centre",
                       {ad.Width(2 * kCellWidth), coin.Width(2 * kCellWidth), Gap(space::kM),
                        IconButton("InfoBtn", marvolune::Icon::Info, Tone::Secondary, Scale::Small)},
                       {.gap = space::kS, .justify = Justify::Centre})
                    .Size(2 * kCellWidth + kGap, 2 * kCellHeight + kGap);
  Node board = Mirrored(
      Node(
          "SlotMachine",
          {Floating(Shape("Cabinet", surface::Neon(color::kMagenta, radius::kL))).Stretch(Insets::All(-kBulbInset - 8)),
           BulbRingTemplate("Bulbs", kBulbs, {kBoardWidth + 2 * kBulbInset, kBoardHeight + 2 * kBulbInset}),
           Floating(Node("Items", {Floating(Node("RollGift", std::move(cells))).Stretch()})).Stretch(),
           Floating(std::move(centre)).Anchor(anchor::kCentre)})
          .Size(kBoardWidth, kBoardHeight));
  // Part of the machine's own tree and hidden at first; the info button shows it and its close
  // button hides it again, so it is not opened through the popup signal.
  Node tips =
      Popup("SlotTipsPop", Term("Slot/RulesTitle"), {Body("Rules", Term("Slot/Rules"))}, {.closeName = "TipsClose"})
          .Inactive();
  Node equip = Checkbox("EquipToggle", Term("Slot/AutoEquip"), true).Width(kBoardWidth);
  // The bulbs' ring stands out 22 past the board, so there is a gap of that size above and below
  // it. Across, the popup is 590 + 2 * (22 + 24) = 682 wide, which leaves 24 beyond the ring on
  // each side.
  return Popup("SlotMachinePop", Term("Slot/Title"),
               {Label("Note", Term("Slot/Note"), type::kNote.Wrapped()).Width(kBoardWidth), Gap(kBulbInset), board,
                Gap(kBulbInset), equip},
               {.closeName = "Close", .width = kBoardWidth + 2 * (kBulbInset + 24)})
      .Add(std::move(tips))
      .With<SlotMachinePopView>();
}

}  // namespace marvolune
