#pragma once

#include <memory>

#include "data/config/prefabs_paths.h"
#include "engine/inject/context.h"
#include "services/ads/aggregation.h"

namespace marvolune {

struct IDebugModel;
class IAttributionModel;

constexpr const char* kAdInjectPath = PrefabsPaths::AdInject;

struct AdStartSignal : Signal<> {};

class AdModel final : public IAdModel {
 public:
  bool IsRewardReady() override;
  bool IsInterstitialReady(std::string_view placementId = {}) override;
  void ShowRewardAd() override;
  void ShowInterstitialAd() override;
  IAggregation* Aggregation() override;
  void SetState(AdState state) override;
  void SetState(RewardAdState state) override;
  void SetState(InterstitialAdState state) override;

 private:
  Inject<AdStateSignal> adStateSignal;
  Inject<RewardAdStateSignal> rewardAdStateSignal;
  Inject<InterstitialAdStateSignal> interstitialAdStateSignal;
  Inject<IDebugModel> debugModel;
  std::unique_ptr<IAggregation> _aggregation;
};

// Starts the mediation service, and brings the next ad in when one has closed.
class IAdLoadService {
 public:
  virtual ~IAdLoadService() = default;
  virtual void Load() = 0;
  virtual void LoadRewardAD() = 0;
  virtual void LoadInterstitial() = 0;
};

class AdLoadService final : public IAdLoadService, public Owner {
 public:
  void Load() override;
  void LoadRewardAD() override;
  void LoadInterstitial() override;

 private:
  void InitModel();

  Inject<IAdModel> adModel;
  Inject<IAttributionModel> attributionModel;
};

// The ads' own context, on a resident object. What it binds is shared with every later context.
class AdContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class AdBootstrap : public ContextView {
  void OnAwake() override;
};

}  // namespace marvolune
