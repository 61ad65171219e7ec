/*
 * Shows the celebration of a new subscription and passes the offer's data on when it is dismissed.
 * The view starts two timers at each showing, one for the lights and one for the button, and sends
 * out the extra data it was opened with. The mediator keeps that data, plays the chime and, on
 * closing, dispatches the ad type found in it.
 */
#include "store/offers/iap_success_pop.h"

#include "app/sound/audio_inject.h"
#include "data/loading/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

void IapSuccessPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  HandOverExtraData();
  Anim();
}

void IapSuccessPopView::Show() {
  PopView::Show();  // and so `PostShow`
}

void IapSuccessPopView::PostShow() {
  HandOverExtraData();
  Anim();
}

void IapSuccessPopView::HandOverExtraData() {
  // Without extra data nothing is sent, and the mediator keeps the value it has, at first `None`.
  if (const VipExtraDataModel* offer = ExtraData(kPath)) extraDataSignal.Dispatch(*offer);
}

// Each showing starts dark: the lights come after a moment, the button later.
void IapSuccessPopView::Anim() {
  // `Init` and `PostShow` both come here, so a count already running is dropped first; otherwise a
  // button timer begun 2 seconds earlier would fire 1 second into the new showing.
  _fire.Stop();
  _button.Stop();
  _fire = CallAfter(kEffectSeconds, &IapSuccessPopView::FireAnim);
  _button = CallAfter(kButtonSeconds, &IapSuccessPopView::ActiveSubmitButton);
}

void IapSuccessPopView::FireAnim() {
  _productBgEffect->SetActive(true);
  _productEffect->SetActive(true);
}

void IapSuccessPopView::ActiveSubmitButton() { _submitBtn->SetActive(true); }

void IapSuccessPopView::Close() {
  // A timer left running would switch its parts on after the dismissal, and the next showing would
  // not start dark.
  _fire.Stop();
  _button.Stop();
  Recycle();
  for (const Ref<Object>& part : {_productBgEffect, _productEffect, _submitBtn}) part->SetActive(false);
  closePopSignal.Dispatch();
}

void IapSuccessPopMediator::OnRegister() {
  EffectsSpeaker(object);
  // Listens before `view->Init()`, which sends the extra data at once; a later listener would miss
  // the first offer.
  Listen(view->extraDataSignal, [this](const VipExtraDataModel& offer) { _vipExtraDataModel = offer; });
  // The ad type is read as the popup closes, so it is that of the latest offer received.
  Listen(view->closePopSignal, [this] { vipPopClose->Dispatch(_vipExtraDataModel.InterAdType); });
  view->Init();
  // Only as it is made: a popup shown again opens silently.
  AudioInjectModel chime;
  chime.Path = std::string(AssetBundleModel::AbResPrefix) + "Audio/sound/sfx_vipsuccess.mp3";
  chime.audioSource = object.Get<AudioSource>();
  chime.OneShot = true;
  audioInject->Dispatch(chime);
}

Node IapSuccessPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  Node prize = Node("Prize", {Floating(Rays("ProductBgEffect", 420)).Anchor(anchor::kCentre).Inactive(),
                              Floating(Shape("ProductEffect", surface::Glow(color::kGold.WithAlpha(0.55f), 80)))
                                  .Anchor(anchor::kCentre)
                                  .Size(300, 220)
                                  .Inactive(),
                              kit::Icon(Id::Crown, size::kIconXl, color::kGold)})
                   .Height(240);
  // The view binds its parts and the click by these names, so a rename has to be made in both
  // places.
  Node submit = RewardButton("SubmitBtn", Term("IapSuccessPop/Submit"), {.scale = Scale::Large}).Inactive();
  // Its place is kept while the button waits, so that nothing moves as it comes.
  Node buttonRow = Node("ButtonRow", {Floating(submit).Anchor(anchor::kCentre)}).Height(size::kControlL);
  return Popup("IapSuccessPop", Term("IapSuccessPop/Title"),
               {prize, Body("Note", Term("IapSuccessPop/Note")), buttonRow}, {.closeName = ""})
      .With<IapSuccessPopView>();
}

}  // namespace marvolune
