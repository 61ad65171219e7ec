#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/aggregation.h"

namespace marvolune {

// The wrapper of the ad mediation service that the game uses. A failed load is tried again after a growing wait; an
// ad that can't be shown counts as closed without a reward.
class AdMediationAggregation final : public AggregationBase {
 public:
  void Init(Owner& context, IAdModel& adModel, AdStateAction adState, RewardStateAction rewardState,
            InterstitialAdStateAction interstitialState) override;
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

 private:
  struct Kind;
  void OnEvent(platform::AdEvent event, const platform::AdInfo& info);
  void OnLoadFailed(bool rewarded);
  double NextRetryDelay(bool rewarded) override;
  static void OnAdRevenuePaidEvent(const platform::AdInfo& info);
};

}  // namespace marvolune
