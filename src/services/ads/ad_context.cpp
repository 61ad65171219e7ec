/*
 * Sets up the ads' context and starts the ad service. `AdBootstrap` starts `AdContext`, whose
 * launch signal runs `AdStartCommand`, and that has `AdLoadService` initialise the aggregation
 * owned by `AdModel`. From then on the aggregation reports its progress through callbacks into
 * `AdModel::SetState`, which stores each state and signals it.
 */
#include "services/ads/ad_context.h"

#include "app/state/debug_model.h"
#include "app/state/settings.h"
#include "data/config/flavor.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_mediation_aggregation.h"
#include "services/ads/attribution.h"
#include "services/ads/play_ad_command.h"

namespace marvolune {

bool AdModel::IsRewardReady() {
  // Answers before the aggregation is touched, so it holds even for a flavour without one.
  // Interstitials have no such shortcut.
  if (debugModel->SkipAd) return true;
  return Aggregation() && Aggregation()->IsRewardReady();
}

bool AdModel::IsInterstitialReady(std::string_view) { return Aggregation() && Aggregation()->IsInterstitialReady(); }

void AdModel::ShowRewardAd() {
  if (Aggregation()) Aggregation()->ShowRewardAd();
}

void AdModel::ShowInterstitialAd() {
  if (Aggregation()) Aggregation()->ShowInterstitialAd();
}

// Stays null when the flavour's platform isn't `AdMediation`, which is why callers test the result
// each time.
IAggregation* AdModel::Aggregation() {
  if (!_aggregation && FlavorConfig::Instance().CurFlavor().adPlatform == AdPlatform::AdMediation) {
    _aggregation = std::make_unique<AdMediationAggregation>();
  }
  return _aggregation.get();
}

void AdModel::SetState(AdState state) {
  // Stored before the dispatch, so a listener that reads the model already finds the new state.
  adState = state;
  adStateSignal->Dispatch(state);
}

void AdModel::SetState(RewardAdState state) {
  rewardAdState = state;
  rewardAdStateSignal->Dispatch(state);
}

void AdModel::SetState(InterstitialAdState state) {
  interstitialAdState = state;
  interstitialAdStateSignal->Dispatch(state);
}

void AdLoadService::Load() {
  adModel->SetState(AdState::Init);
  InitModel();
}

void AdLoadService::InitModel() {
  Log("SdkInited in Frame{}", Time::Frame());
  GameSetting::Get().isSdkInited = true;
  if (IAggregation* aggregation = adModel->Aggregation()) {
    // The lambdas keep a reference to the model. That holds because the model owns the aggregation
    // that keeps them. Their parameter types pick the matching `SetState`.
    IAdModel& model = *adModel;
    aggregation->Init(
        *this, model, [&model](AdState state) { model.SetState(state); },
        [&model](RewardAdState state) { model.SetState(state); },
        [&model](InterstitialAdState state) { model.SetState(state); });
  }
  // Outside the `if`, so attribution starts even when the flavour has no mediation.
  attributionModel->InstantiateAttribution();
}

void AdLoadService::LoadRewardAD() {
  if (IAggregation* aggregation = adModel->Aggregation()) aggregation->LoadRewardAD();
}

void AdLoadService::LoadInterstitial() {
  if (IAggregation* aggregation = adModel->Aggregation()) aggregation->LoadInterstitial();
}

namespace {

class AdStartCommand : public Command {
 public:
  void Execute() {
    contextView->KeepAcrossScenes();
    loadService->Load();
  }

 private:
  Inject<IAdLoadService> loadService;
};

}  // namespace

void AdContext::MapBindings() {
  BindLocalSignals<AdStartSignal>();
  BindSharedSignals<AdStateSignal, RewardAdStateSignal, InterstitialAdStateSignal, PlayAdSignal, RewardDidOpenSignal,
                    RewardDidCloseSignal, InterstitialDidShowSignal, InterstitialDidCloseSignal>();
  // The start command answers a single dispatch; the play command below stays bound for every
  // request.
  BindCommandOnce<AdStartSignal, AdStartCommand>();
  BindCommand<PlayAdSignal, PlayAdCommand>();
  BindShared<IAdModel, AdModel>();
  BindShared<IAdLoadService, AdLoadService>();
}

void AdContext::Launch() { Get<AdStartSignal>().Dispatch(); }

void AdBootstrap::OnAwake() {
  object.name = "ad";
  StartContext<AdContext>();
}

}  // namespace marvolune
