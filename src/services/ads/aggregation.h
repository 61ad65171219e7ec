#pragma once

#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "engine/core/routine.h"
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

// What the wrappers of the services share: the handlers they report to, the start that asks for one ad of each kind,
// and the timed second try of a failed load, one at a time for each kind.
class AggregationBase : public IAggregation, public Owner {
 public:
  void InitSuccess() override;

  bool IsRequestingRewardDelayed = false;
  bool IsRequestingInterstitialDelayed = false;

 protected:
  void Keep(Owner& context, IAdModel& adModel, AdStateAction adState, RewardStateAction rewardState,
            InterstitialAdStateAction interstitialState);
  // Loads that kind again after `NextRetryDelay` seconds, unless a try is already waiting.
  void RetryLater(bool rewarded);
  // Asked only when a try is about to wait.
  virtual double NextRetryDelay(bool rewarded) = 0;

  Ref<Owner> _context;
  IAdModel* _adModel = nullptr;  // it owns this wrapper
  AdStateAction _adState;
  RewardStateAction _rewardState;
  InterstitialAdStateAction _interstitialState;

 private:
  Routine LoadDelayed(bool rewarded);
};

// The wait before the next try, after `failures` failed loads in a row: 2, 4, 8 ... and at most 64 seconds.
double RetryDelaySeconds(int failures);

}  // namespace marvolune
