/*
 * Shows the energy balance against its maximum and gives more of it for a rewarded ad. The view
 * sets texts, switches objects and raises signals, while the mediator answers those signals from
 * the models and writes the results back through the view's setters. A press on the button leads
 * to AdRewardPower, and the ad's callback leads to AfterAdReward, which stores the gain, refreshes
 * the numbers and starts the glow and the sounds. The template at the end builds the object tree
 * that the view binds to.
 */
#include "store/power/power_pop.h"

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/reasons.h"
#include "data/config/config_model.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/context.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/hint_pop.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "store/power_model.h"

namespace marvolune {
namespace {

constexpr const char* kAdButton = "pop_energy";
constexpr const char* kPlacement = "reward_energy";
constexpr const char* kExplodeSound = "Audio/sound/sfx_energy_explode.mp3";
constexpr const char* kReceiveSound = "Audio/sound/sfx_energy_receive.mp3";
// The energy lands in eight ticks, 0.05 s apart, from 0.7 s on.
constexpr int kReceiveTicks = 8;
// The last of the eight ticks comes at 0.7 + 0.05 * 7 = 1.05 s.
constexpr double kFirstTick = 0.7, kTickGap = 0.05;

}  // namespace

void PowerPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  requestUiSignal.Dispatch();
}

void PowerPopView::SetPowerCount(const std::string& power, const std::string& fullPower) {
  _powerCountText->SetText(power);
  _powerFullCountText->SetText(fullPower);
}

void PowerPopView::SetAdRewardPowerCount(const std::string& power) { _adGetPowerText->SetText(power); }

void PowerPopView::SetRedPointText(const std::string& msg) { _redCountText->SetText(msg); }

void PowerPopView::ActiveRedPoint(bool active) { _redImg->SetActive(active); }

// With no ad left the badge goes, and the button is grey and takes no press.
void PowerPopView::EnableSubmitButton(bool enable) {
  ActiveRedPoint(enable);
  _grayImg->SetActive(!enable);
  _submitBtn->SetInteractable(enable);
}

void PowerPopView::ActiveRewardEffect() {
  _rewardRawImage->SetActive(true);
  // Without this stop, the timer of an earlier reward would cut the new glow short: with rewards
  // at 0 s and 2 s the glow now goes at 5 s, not at 3 s.
  _hideEffect.Stop();
  _hideEffect = CallAfter(kRewardEffectSeconds, &PowerPopView::DisableRewardEffect);
}

void PowerPopView::DisableRewardEffect() { _rewardRawImage->SetActive(false); }

void PowerPopMediator::OnRegister() {
  Listen(view->adRewardPowerSignal, &PowerPopMediator::AdRewardPower);
  Listen(view->requestUiSignal, &PowerPopMediator::RequestUi);
  // Has to follow the two Listen calls, because Init dispatches requestUiSignal and that first
  // request fills in the numbers.
  view->Init();
  // Counts one showing per registration; PostShow only asks for fresh numbers and adds nothing
  // here.
  ++dataModel->GetAdReport(ADRewardType::energy).showTimes;
}

void PowerPopMediator::RequestUi() {
  // With a limit of 5 and 2 rewards taken today, the badge shows 3. At 0 or below,
  // EnableSubmitButton hides the badge, so the number is not seen.
  const int left = configModel->MaxPopPowerCountDaily - usrData->PowerRewardCountDaily;
  view->SetPowerCount(std::to_string(powerModel->CurPower()), "/" + std::to_string(powerModel->MaxPower()));
  view->SetAdRewardPowerCount("+ " + std::to_string(configModel->RewardPowerCountOnce));
  view->SetRedPointText(std::to_string(left));
  view->EnableSubmitButton(left > 0);
}

void PowerPopMediator::AdRewardPower() {
  const bool ready = adModel && adModel->IsRewardReady();
  // A null adModel counts as not ready. The click is reported in both cases, so this stands before
  // the early return.
  AnalyticsHelper::ReportAdRewardBtnClick(kAdButton, ready);
  if (!ready || !playAd) {
    ShowNoAdHint(view->popCache->PopCanvas);
    return;
  }
  // The day's count and the energy change only inside this callback, so an ad that ends without
  // its reward uses up none of the day's.
  playAd->Dispatch(RewardAdPlayModel{.PlacementId = kPlacement, .RewardDidGivenCallback = Bind([this] {
                                                                  AnalyticsHelper::ReportAdRewardSuccess(kAdButton);
                                                                  AfterAdReward();
                                                                })});
}

// There is no cap: an ad may take the energy past the maximum.
void PowerPopMediator::AfterAdReward() {
  // Raised before SetCurPower, which dispatches the sync signal itself, and before RequestUi, so
  // that the badge already shows one fewer.
  ++usrData->PowerRewardCountDaily;
  powerModel->SetCurPower(powerModel->CurPower() + configModel->RewardPowerCountOnce);
  syncUsrData->Dispatch();
  RequestUi();
  view->ActiveRewardEffect();
  Play(kExplodeSound);
  for (int i = 0; i < kReceiveTicks; ++i)
    CallAfter(kFirstTick + kTickGap * i, &PowerPopMediator::PlayReceiveRewardSound);
}

// Takes no argument, so that AfterAdReward can hand it to CallAfter as a member pointer.
void PowerPopMediator::PlayReceiveRewardSound() { Play(kReceiveSound); }

void PowerPopMediator::Play(const char* sound) {
  AudioInjectModel request;
  request.Path = std::string(AssetBundleModel::AbResPrefix) + sound;
  request.audioSource = object.GetAbove<AudioSource>();
  request.OneShot = true;
  audioInject->Dispatch(request);
}

// The names given to the nodes are the ones PowerPopView looks up in its BIND_VIEW and ON_CLICK
// tags, so a name must change in both places together.
Node PowerPopTemplate() {
  using namespace kit;
  Node count = On(surface::kWell, Row("PowerCountAreaImg",
                                      {kit::Icon(marvolune::Icon::Energy, size::kIconL),
                                       Label("PowerCountText", "0", type::kHero.Sized(72).Tinted(color::kGreen)),
                                       Label("PowerFullCountText", "/0", type::kTitle.Tinted(color::kMuted))},
                                      {.gap = space::kXs, .padding = Insets::Sides(space::kL, space::kS)}));
  Node prize =
      Node("Prize",
           {Shape("RewardRawImage", surface::Glow(color::kGreen.WithAlpha(0.6f), 70)).Size(300, 180).Inactive(), count})
          .Height(170);
  Node grey = Shape("GrayImg", surface::Flat(color::kRaised, radius::kL)).Stretch().Inactive();
  // Badge calls its label Text, but the view binds it as RedPointText, so the label is renamed
  // during setup.
  Node badge = Badge("RedPointImg", "0").Setup([](Object& dot) { dot.Find("Text")->name = "RedPointText"; });
  // The button says what an ad brings.
  Node submit =
      TextButton("SubmitBtn", "+ 0", Tone::Accent, {marvolune::Icon::Ad, Scale::Large, "PowerText"}).Add({grey, badge});
  return Popup("PowerPop", Term("PowerPop/Title"),
               {prize, Body("PowerNote", Term("PowerPop/Note")), Node("LineImgArea").Height(space::kXs), submit},
               {.closeName = "CloseButton"})
      .With<PowerPopView>();
}

}  // namespace marvolune
