/*
 * Checks a typed code and hands over its reward: a decoration or a plain reward at once, a weapon
 * through a second popup that reveals it first. The views dispatch signals and draw, while their
 * mediators ask the models and open the next popup. Validate refuses a code before anything is
 * marked or granted, then branches on the reward's type. For a weapon, the id and the code travel
 * to the reveal as its extra data, and the code stays unspent until the player presses receive
 * there.
 */
#include "popups/redeem/redeem_pop.h"

#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "popups/redeem/redeem_model.h"
#include "popups/reward/reward_cell_pop.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr float kPreviewSide = 420;
constexpr float kTakeOutSeconds = 0.4f;

}  // namespace

void RedeemPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  UpdateHint(false, "");
}

void RedeemPopView::Close() {
  PopView::Close();
  object.Destroy();
}

void RedeemPopView::OnSubmit() { submitSignal.Dispatch(_codeInputField->GetText()); }

void RedeemPopView::UpdateHint(bool active, const std::string& term) {
  // An empty term keeps the words already set, so a caller that hides the line needn't name any.
  if (!term.empty()) _msgText->SetTerm(term);
  _msgText->object.SetActive(active);
}

void RedeemPopView::ShowTour(bool show) { _tourBtn->SetActive(show); }

void RedeemPopMediator::OnRegister() {
  Listen(view->submitSignal, &RedeemPopMediator::Validate);
  Listen(view->openTourSignal, &RedeemPopMediator::OpenTour);
  view->Init();
  view->ShowTour(platform::IsWebUrl(configModel->RedeemTourUrl));
}

void RedeemPopMediator::OpenTour() { GetService<platform::Desktop>().OpenWebUrl(configModel->RedeemTourUrl); }

// The code is taken exactly as typed.
void RedeemPopMediator::Validate(const std::string& code) {
  const Redeem* entry = redeemModel->GetRedeem(code);
  const IRedeemModel::State state = redeemModel->GetRedeemState(entry);
  // The entry may still be null here. It is dereferenced further down only because a null one
  // doesn't count as Success, and GetRedeemState has to keep it so.
  if (state != IRedeemModel::State::Success) return view->UpdateHint(true, RefusalTerm(state));
  // A code for an item that this game doesn't have would be spent for nothing.
  bool known = true;
  // Just these two types name an item that can be looked up. A Coin entry, for one, passes both
  // tests with known still true.
  if (entry->rewardType == PassRewardType::Weapon) known = storeModel->WeaponDic.Find(entry->giftId) != nullptr;
  if (entry->rewardType == PassRewardType::Decoration) {
    known = assemblyModel->DecorationDic.Find(entry->giftId) != nullptr;
  }
  if (!known) {
    LogError("qwv redeem code for an unknown item: {}", entry->giftId);
    return view->UpdateHint(true, RefusalTerm(IRedeemModel::State::InvalidCode));
  }
  // Clears the refusal left by an earlier try, now that this code is accepted.
  view->UpdateHint(false, "");
  switch (entry->rewardType) {
    case PassRewardType::Decoration: return RedeemHeadDec(*entry);
    case PassRewardType::Weapon: return RedeemWeapon(*entry);
    default: redeemModel->ShowPopAndGetReward({*entry}); view->Close();
  }
}

// The code is marked before the grant, whose save then holds both.
void RedeemPopMediator::RedeemHeadDec(const Redeem& entry) {
  redeemModel->SetHasRecive({entry});
  dataModel->GetReward(PassRewardType::Decoration, entry.giftId, true, true);
  RedeemGeneral(entry.giftId, PassRewardType::Decoration);
}

// The weapon, and the spending of its code, wait for the reveal's receive button.
void RedeemPopMediator::RedeemWeapon(const Redeem& entry) {
  // The reveal opens before this popup closes, because Close destroys the object whose view
  // supplies the canvas. The id and the code are copied into the extra data.
  popSignal->Open(RedeemWeaponPopView::kPath, view->popCache->PopCanvas,
                  RedeemWeaponExtraData{entry.giftId, entry.code}, PopCaching::DontCache);
  view->Close();
}

void RedeemPopMediator::RedeemGeneral(const std::string& id, PassRewardType type) {
  popSignal->Open(RewardCellPopView::kPath, view->popCache->PopCanvas, RewardCellExtraDataModel(type, id),
                  PopCaching::DontCache);
}

// The weapon reveal.

void RedeemWeaponPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  if (const auto* data = ExtraData(kPath)) requestRenderSignal.Dispatch(data->weaponId);
}

void RedeemWeaponPopView::OnReceive() {
  if (!_submitBtn->Interactable()) return;
  // The id is read again from the extra data, so the view keeps no copy of it. The guard above
  // drops a press that comes after Recv, which would otherwise grant a second time.
  if (const auto* data = ExtraData(kPath)) receiveSignal.Dispatch(data->weaponId);
}

void RedeemWeaponPopView::Close() {
  PopView::Close();
  destroyWeaponModelSignal.Dispatch();
  object.Destroy();
}

const Object& RedeemWeaponPopView::PreviewPicture() const { return _weaponShowImage->object; }

void RedeemWeaponPopView::SetPreview(std::shared_ptr<RenderTexture> texture, const std::string& nameTerm) {
  _weaponShowImage->SetTexture(std::move(texture));
  _weaponName->SetText(Translate(nameTerm));
}

void RedeemWeaponPopView::ActiveCloseBtn(bool active) { _closeBtn->SetActive(active); }

void RedeemWeaponPopView::Recv() {
  _submitBtn->SetInteractable(false);
  _submitText->SetText(Translate("GiftPop/GiftPop_Recived"));
  _submitText->color = _submitText->color.WithAlpha(0.5f);
  // Hidden until Update has played the leap to its end, so that the popup isn't closed halfway
  // through it.
  ActiveCloseBtn(false);
  _punch = kTakeOutSeconds;
}

// The take-out: the weapon leaps at the player, and the close button comes back once it has settled.
void RedeemWeaponPopView::Update() {
  if (_punch <= 0) return;
  _punch -= Time::Delta();
  // The last frame usually overshoots zero. Without the clamp, a _punch of -0.01 would give a
  // share of -0.025 and leave the picture at about 0.97 of its size; with it, the scale ends at
  // exactly 1.
  const float share = std::max(_punch, 0.0f) / kTakeOutSeconds;
  // share * (1 - share) * 4 is a parabola that is 0 at both ends and 1 in the middle. With 0.2 of
  // the 0.4 seconds left, share is 0.5 and the scale is the full 1.25; with 0.3 left it is 1.1875.
  _weaponShowImage->object.SetLocalScale(Vec3(1 + (kLeapScale - 1) * share * (1 - share) * 4));
  if (_punch <= 0) ActiveCloseBtn(true);
}

void RedeemWeaponPopMediator::OnRegister() {
  // Both listeners go in before Init, which dispatches requestRenderSignal at once; added later,
  // they would miss it and the picture would stay empty.
  Listen(view->requestRenderSignal, &RedeemWeaponPopMediator::RenderWeapon);
  Listen(view->receiveSignal, &RedeemWeaponPopMediator::ReceiveWeapon);
  view->Init();
}

void RedeemWeaponPopMediator::RenderWeapon(const std::string& id) {
  const auto* weapon = storeModel->WeaponDic.Find(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  if (!weapon) return LogError("qwv no weapon to show: {}", id);
  view->SetPreview(previews->ShowItemTexture(**weapon, view->PreviewPicture(), RedeemWeaponPopView::kLeapScale),
                   (*weapon)->name);
}

// Owned, equipped and the code spent, in one save.
void RedeemWeaponPopMediator::ReceiveWeapon(const std::string& id) {
  OwnAndEquipWeapon(*usrDataModel, id);
  if (const auto* data = view->ExtraData(RedeemWeaponPopView::kPath)) redeemModel->SetRewarded(data->code, true);
  // Neither call above saves, so this comes after both. Dispatched earlier, it could store the
  // weapon without the mark on its code.
  syncUsrData->Dispatch();
  view->Recv();
}

Node RedeemPopTemplate() {
  using namespace kit;
  return Popup("RedeemPop", Term("RedeemPop/Title"),
               {Body("Explanation", Term("RedeemPop/Explanation")),
                TextField("CodeInputField", Term("RedeemPop/Placeholder"), marvolune::Icon::Ticket),
                Label("MsgText", Term("RedeemPop/RedeemCodeInvalid"), type::kNote.Tinted(color::kDanger)).Inactive(),
                PrimaryButton("SubmitBtn", Term("RedeemPop/Submit")),
                LinkButton("TourBtn", Term("RedeemPop/Tour")).Inactive()})
      .With<RedeemPopView>();
}

Node RedeemWeaponPopTemplate() {
  using namespace kit;
  Node preview =
      Node("Preview", {Floating(Rays("Rays", kPreviewSide)).Anchor({0.5f, 0.5f}),
                       Floating(Picture("WeaponShowImage").Size(kPreviewSide, kPreviewSide)).Anchor({0.5f, 0.5f})})
          .Size(kPreviewSide, kPreviewSide);
  // The view looks for the button's words at SubmitBtn/RecvText, so textName has to match that
  // path.
  return Popup("RedeemWeaponPop", Term("RedeemPop/WeaponTitle"),
               {preview, Label("WeaponName", {}, type::kHeading.Tinted(color::kGold)).Width(560),
                RewardButton("SubmitBtn", Term("RedeemPop/Receive"), {.scale = Scale::Large, .textName = "RecvText"})})
      .With<RedeemWeaponPopView>();
}

}  // namespace marvolune
