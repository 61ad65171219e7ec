/*
 * Runs the popup in which an ad, or the one free roll, wins a hat on a reel. The mediator lists
 * the hats, fills the reel and plays the ad; the view moves the reel, the bulbs and the sounds.
 * GiftRoll asks for the prize by signal, and GetRandomGift grants it and hands its picture back
 * through SetCapsTexture, well before GiftsRoll shows it at the settle. `_isRoll` blocks a new ad
 * and closing from GiftRoll until Flash clears it.
 */
#include "battlepass/slotmachine/rolling_machine_pop.h"

#include <fmt/format.h>

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/util/ui_tool.h"
#include "battlepass/slotmachine/bulb_ring.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "store/assembly_model.h"
#include "store/item_data.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr const char* kCellPath = PrefabsPaths::SlotGiftCell;
constexpr const char* kDrawName = "christmas";
constexpr const char* kAdName = "christmas_slotmachine";
constexpr float kCellWidth = 360, kCellHeight = 396;  // canvas units
constexpr float kStep = 0.02f;                        // seconds a step of the reel
constexpr float kRollTime = 2.3f;                     // seconds of the whole run
constexpr float kDecreaseTime = 2.0f;                 // seconds of the fast part
constexpr float kLightTime = 1.0f;                    // seconds the bulbs stay dark before they flash
constexpr float kChaseTime = kDecreaseTime - 0.5f;
constexpr float kEffectSeconds = 0.5f;
constexpr Vec2 kPreviewSize{500, 540};

}  // namespace

void RollingGiftParts::BindParts() { BINDER_PROLOGUE(); }

// Called by the mediator once its listeners are in place.
void RollingMachinePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _audio = EffectsSpeaker(object);
}

// `index` is the hat's place in the mediator's list and should match the order of the calls, since
// GetRandomGift reports that place as the cell. Its parity chooses one of the two frames.
Ref<Object> RollingMachinePopView::SetSlotGifts(bool isGeted, int index, std::shared_ptr<RenderTexture> picture) {
  auto cell = std::make_unique<RollingGiftParts>();
  cell->BindTo(Resources::Instantiate(kCellPath, _rollGiftParent));
  cell->object->name = fmt::format("Cell{}", index);
  cell->frames[index % 2]->SetActive(true);
  cell->questionMark->SetActive(!isGeted);
  cell->hat->object.SetActive(isGeted);
  cell->hat->SetTexture(std::move(picture));
  // Taken before the move below, which leaves `cell` empty.
  const Ref<Object> hat = cell->hat->object;
  _rollGifts.push_back(std::move(cell));
  // The reel is made for a fixed number of cells, so each new cell needs a new reel and a new
  // layout of all the cells.
  _reel.emplace(static_cast<int>(_rollGifts.size()));
  Place();
  return hat;
}

void RollingMachinePopView::Place() {
  if (!_reel) return;
  for (size_t i = 0; i < _rollGifts.size(); ++i) {
    _rollGifts[i]->object->Rectangle().SetAnchoredPosition({0, _reel->Y(static_cast<int>(i))});
  }
}

// Only stores the result. The reel is still running fast at this point, and GiftsRoll puts the
// picture on a cell when it settles.
void RollingMachinePopView::SetCapsTexture(std::shared_ptr<RenderTexture> picture, bool getted) {
  _randomTexture = std::move(picture);
  isGetted = getted;
}

void RollingMachinePopView::SetSpinBtnActive(bool active) { UiTool::BeGray(*_spinBtn, !active); }

void RollingMachinePopView::TryToWatchAd() {
  if (!_isRoll) adRewardCapsSignal.Dispatch();
}

// With no cells nothing starts, and `_isRoll` stays false, so the popup can still be closed.
void RollingMachinePopView::GiftRoll() {
  if (!_reel || _rollGifts.empty()) return;
  _isRoll = true;
  PlaySlotSFX(1, false);
  _reel->LayOut();
  Place();
  // The prize is drawn and granted here, at the start. What follows only shows it.
  getRandomTextureSignal.Dispatch();
  _bulbs->Chase();
  // The reel's own routine. Flash, started from it at the settle, is the one that ends the roll.
  StartRoutine(GiftsRoll());
}

Routine RollingMachinePopView::GiftsRoll() {
  bool chasing = true;
  // The fast part takes 2 seconds in steps of 0.02, and the chase is held at 1.5.
  for (float count = 0; count < kDecreaseTime; count += kStep) {
    // The chase stops half a second before the reel slows, its trail held where it was.
    if (chasing && count >= kChaseTime) {
      chasing = false;
      _bulbs->Hold();
    }
    _reel->RunStep();
    Place();
    co_await Seconds(kStep);
  }
  // The settle: the cell that will stop in the window takes the drawn hat, behind its question mark if it is new.
  const int target = _reel->Settle();
  const RollingGiftParts& cell = *_rollGifts.at(target);
  if (!isGetted) {
    cell.questionMark->SetActive(true);
    cell.hat->object.SetActive(false);
  }
  // Whatever hat this cell showed before, it now has the prize's picture, so the reel can stop
  // wherever Settle says.
  cell.hat->SetTexture(_randomTexture);
  _getGiftEffect->SetActive(true);
  PlaySlotSFX(2, true);
  // The same kLightTime goes to the bulbs and to the wait in Flash, which keeps the third sound
  // together with the first flash.
  _bulbs->AllLight(kLightTime);
  StartRoutine(Flash());
  while (!_reel->SlowStep()) {
    Place();
    co_await Seconds(kStep);
  }
  // The last SlowStep ends the loop before its position is shown, so the cells are placed once
  // more.
  Place();
  // Only now, with the reel at rest, is a new hat revealed.
  cell.questionMark->SetActive(false);
  cell.hat->object.SetActive(true);
}

// The lights' own clock from the settle on, whenever the reel stops: dark for a second, then the flash and its sound;
// once it is over the machine answers again, and the win effect goes half a second later.
Routine RollingMachinePopView::Flash() {
  co_await Seconds(kLightTime);
  PlaySlotSFX(3, true);
  // From the settle to this point's end is 1 + 1.6 seconds with the default ShineTime, so a roll
  // blocks the popup for about 4.6 seconds in all.
  co_await Seconds(_bulbs->ShineTime);
  _isRoll = false;
  co_await Seconds(kEffectSeconds);
  _getGiftEffect->SetActive(false);
}

void RollingMachinePopView::PlaySlotSFX(int index, bool oneShot) {
  audioInject->Dispatch(
      {.Path = fmt::format("Audio/sound/sfx_spin{}.mp3", index), .audioSource = _audio, .OneShot = oneShot});
}

void RollingMachinePopView::Close() {
  if (_isRoll) return;
  // Sent before the object is destroyed, so that the mediator can still turn the preview cameras
  // off and announce the closing.
  closeSignal.Dispatch();
  object.Destroy();
}

void RollingMachinePopMediator::OnRegister() {
  // The listeners come first, because the free roll below already sends getRandomTextureSignal.
  Listen(view->adRewardCapsSignal, &RollingMachinePopMediator::AdRewardCaps);
  Listen(view->closeSignal, &RollingMachinePopMediator::ClosePanel);
  Listen(view->getRandomTextureSignal, &RollingMachinePopMediator::GetRandomGift);
  view->Init();
  for (const auto& [id, hat] : assemblyModel->DecorationDic) {
    // Only active hats that this machine unlocks get on the reel.
    if (hat->active && hat->unlock == Unlock::RollingMachine) capsNameList.push_back(hat);
  }
  std::vector<bool> owned;
  for (const auto& hat : capsNameList) owned.push_back(Owned(hat->id));
  std::vector<std::shared_ptr<DecorationData>> ordered;
  for (const int i : RollingOrder(owned)) ordered.push_back(capsNameList[i]);
  // From here on an index in capsNameList is also the index of a cell, so the list must not be
  // reordered once the cells are made.
  capsNameList = std::move(ordered);
  CheckAllGotten();
  const Ref<LoadMono> previews = LoadMono::Instance();
  for (int i = 0; i < static_cast<int>(capsNameList.size()); ++i) {
    const DecorationData& hat = *capsNameList[i];
    previews->FitTo(hat.id,
                    view->SetSlotGifts(Owned(hat.id), i, previews->GetGoAndTexture(hat, kPreviewSize)->Item3()));
  }
  // A player who wears no hat (a new one wears the bare head) gets one roll free, once every cell is on the reel.
  const bool anyLeft = std::ranges::any_of(capsNameList, [this](const auto& hat) { return !Owned(hat->id); });
  const std::string& worn = usrDataModel->CurDecoration;
  // With a single hat, or with none left to win, there is no free roll: GetRandomGift would have
  // nothing to draw or the reel nothing to pass.
  if (capsNameList.size() > 1 && anyLeft && (worn.empty() || worn == DecorationData::kNone)) {
    Log("FIRST ROLL");
    view->GiftRoll();
  }
  delaySetPopOpen->Dispatch();
  storePopOpen->Dispatch();
  ++dataModel->GetAdReport(ADRewardType::slot).showTimes;
}

bool RollingMachinePopMediator::Owned(const std::string& id) const {
  return dataModel->CheckOwned(PassRewardType::Decoration, id);
}

// Needed at the start and after each win, since the win of the last hat must grey the button.
void RollingMachinePopMediator::CheckAllGotten() {
  view->SetSpinBtnActive(std::ranges::any_of(capsNameList, [this](const auto& hat) { return !Owned(hat->id); }));
}

void RollingMachinePopMediator::AdRewardCaps() {
  // Checked again before the ad, so that nobody watches one when no hat is left to win.
  if (!std::ranges::any_of(capsNameList, [this](const auto& hat) { return !Owned(hat->id); })) return;
  PlayRewardedAd(kAdName, CanvasAbove(view->object),
                 {.PlacementId = "slot", .RewardDidGivenCallback = Bind(&RollingMachinePopMediator::OnAdReward)});
}

// The roll hangs on the reward callback, so an ad that gives no reward starts none.
void RollingMachinePopMediator::OnAdReward() {
  AnalyticsHelper::ReportAdRewardSuccess(kAdName);
  view->GiftRoll();
}

void RollingMachinePopMediator::GetRandomGift() {
  std::vector<bool> owned;
  for (const auto& hat : capsNameList) owned.push_back(Owned(hat->id));
  const int unowned = UnownedCount(owned);
  // Keeps the range below from being empty. The view then keeps the picture it had.
  if (unowned == 0) return;
  // The upper end of Range is excluded: with 3 hats left the number is 0, 1 or 2.
  const int cell = RollingDraw(owned, Engine::Get<Random>().Range(0, unowned));
  const DecorationData& hat = *capsNameList.at(cell);
  const Ref<LoadMono> previews = LoadMono::Instance();
  // Passed as not owned, since only unowned hats are drawn. That is what makes the view hide the
  // prize behind its question mark.
  view->SetCapsTexture(previews->GetGoAndTexture(hat, kPreviewSize)->Item3(), false);
  AnalyticsHelper::ReportSlotMachineDrawSuccess(1, hat.id, cell, kDrawName);
  // Owned and worn, and saved so at once: the roll that shows it may not be seen to its end.
  dataModel->GetReward(PassRewardType::Decoration, hat.id, false, true);
  usrDataModel->CurDecoration = hat.id;
  syncUsrData->Dispatch();
  reflashEquipDec->Dispatch(hat.id);
  // Runs after the grant, so that the hat just won counts as owned.
  CheckAllGotten();
}

void RollingMachinePopMediator::ClosePanel() {
  // LoadMono is shared, so its cameras would not go away with this popup.
  LoadMono::Instance()->AllCameraActiveFalse();
  delaySetPopClose->Dispatch();
  storePopClose->Dispatch();
}

// Both frames and the hat start hidden. SetSlotGifts turns on one frame and either the hat or the
// question mark.
Node SlotGiftCellTemplate() {
  using namespace kit;
  return Floating(Surface("SlotGiftCell", surface::kCard,
                          {Floating(Picture("CapsTexture")).Stretch(Insets::All(space::kL)).Inactive(),
                           Floating(Picture("QMark", "SlotMachine/question")).Anchor(anchor::kCentre).Size(160, 160),
                           Floating(Picture("LineA", "SlotMachine/frame")).Stretch().Inactive(),
                           Floating(Shape("LineB", surface::Neon(color::kCyan, radius::kL))).Stretch().Inactive()}))
      .Anchor(anchor::kCentre)
      .Size(kCellWidth, kCellHeight);
}

Node RollingMachinePopTemplate() {
  using namespace kit;
  constexpr float kFrame = 40;  // between the window and the bulbs
  // The mask is as large as one cell, so of the whole reel only what passes through the window can
  // be seen.
  Node window = Node("SlotView", {Floating(Node("RollGift")).Stretch()}).With<Mask>().Size(kCellWidth, kCellHeight);
  // The sizes are nested: the window is 360 by 396, the ring of bulbs 400 by 436 and the machine
  // 440 by 476, which leaves 20 units on every side between one and the next.
  Node machine =
      Node("SlotMachine",
           {Floating(Shape("Cabinet", surface::Neon(color::kMagenta, radius::kL))).Stretch(),
            BulbRingTemplate("Bulbs", 18, {kCellWidth + kFrame, kCellHeight + kFrame}),
            Floating(Rays("GetGiftEffect", kCellWidth + 2 * kFrame, color::kGold)).Anchor(anchor::kCentre).Inactive(),
            Floating(window).Anchor(anchor::kCentre)})
          .Size(kCellWidth + 2 * kFrame, kCellHeight + 2 * kFrame);
  return Popup("RollingMachinePop", Term("Rolling/Title"),
               {Body("Note", Term("Rolling/Note")), machine, AdButton("SpinBtn", Term("Rolling/Spin"))},
               {.closeName = "Close"})
      .With<RollingMachinePopView>();
}

}  // namespace marvolune
