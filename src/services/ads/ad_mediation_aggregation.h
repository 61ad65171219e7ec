#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/aggregation.h"

namespace marvolune {

// The wrapper of the ad mediation service that the game uses. A failed load is tried again after a growing wait; an
// ad that can't be shown counts as closed without a reward.
class AdMediationAggregation final : public IAggregation, public Owner {
 public:
  void Init(Owner& context, IAdModel& adModel, AdStateAction adState, RewardStateAction rewardState,
            InterstitialAdStateAction interstitialState) override;
  void InitSuccess() override;
  void InitFail(const std::string& message) override;
  void LoadInterstitial() override;
  void LoadRewardAD() override;
  void ShowRewardAd() override;
  void ShowInterstitialAd() override;
  bool IsRewardReady() override;
  bool IsInterstitialReady() override;
  void ShowRewardDebugView() override;
  void ShowInterstitialDebugView() override;
  std::string AdNetworkName() override;

  int rewardRetryAttempt = 0;
  int interRetryAttempt = 0;
  bool IsRequestingRewardDelayed = false;
  bool IsRequestingInterstitialDelayed = false;

 private:
  struct Kind;
  void OnEvent(platform::AdEvent event, const platform::AdInfo& info);
  void OnLoadFailed(bool rewarded);
  Routine LoadDelayed(bool rewarded);
  static void OnAdRevenuePaidEvent(const platform::AdInfo& info);

  Ref<Owner> _context;
  IAdModel* _adModel = nullptr;  // it owns this wrapper
  AdStateAction _adState;
  RewardStateAction _rewardState;
  InterstitialAdStateAction _interstitialState;
};

}  // namespace marvolune
