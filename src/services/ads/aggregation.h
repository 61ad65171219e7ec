#pragma once

#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "services/ads/ad_model.h"

namespace marvolune {

// The game's side of one ad mediation service: it keeps one rewarded and one interstitial ad loaded, and tells the
// ad model's handlers what the service reports.
class IAggregation {
 public:
  using AdStateAction = std::function<void(AdState)>;
  using RewardStateAction = std::function<void(RewardAdState)>;
  using InterstitialAdStateAction = std::function<void(InterstitialAdState)>;

  virtual ~IAggregation() = default;

  // `context` runs the timed reloads. Answers come later.
  virtual void Init(Owner& context, IAdModel& adModel, AdStateAction adState, RewardStateAction rewardState,
                    InterstitialAdStateAction interstitialState) = 0;
  virtual void InitSuccess() = 0;
  virtual void InitFail(const std::string& message) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadRewardAD() = 0;
  virtual void ShowRewardAd() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardReady() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowRewardDebugView() = 0;
  virtual void ShowInterstitialDebugView() = 0;
  virtual std::string AdNetworkName() = 0;
};

// The wait before the next try, after `failures` failed loads in a row: 2, 4, 8 ... and at most 64 seconds.
double RetryDelaySeconds(int failures);

}  // namespace marvolune
