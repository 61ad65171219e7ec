#pragma once

#include "services/ads/ad_signals.h"

namespace marvolune {

class IAggregation;

enum class AdState { Init, InitSuccess, InitFail };
enum class RewardAdState { ReadyLoading, RewardLoading, RewardLoadSuccess, RewardLoadFail };
enum class InterstitialAdState { ReadyLoading, InterstitialLoading, InterstitialLoadSuccess, InterstitialLoadFail };

struct AdStateSignal : Signal<AdState> {};
struct RewardAdStateSignal : Signal<RewardAdState> {};
struct InterstitialAdStateSignal : Signal<InterstitialAdState> {};

// The game's side of the ad service. To have an ad shown, dispatch `PlayAdSignal` or call `PlayRewardedAd`.
class IAdModel {
 public:
  virtual ~IAdModel() = default;

  // Always true while the developers' switch skips ads.
  virtual bool IsRewardReady() = 0;
  // One unit serves all placements.
  virtual bool IsInterstitialReady(std::string_view placementId = {}) = 0;
  virtual void ShowRewardAd() = 0;
  virtual void ShowInterstitialAd() = 0;
  // The wrapper of the flavour's mediation service, made on first use. Null if the flavour names none.
  virtual IAggregation* Aggregation() = 0;

  // Each stores the state and announces it, changed or not.
  virtual void SetState(AdState state) = 0;
  virtual void SetState(RewardAdState state) = 0;
  virtual void SetState(InterstitialAdState state) = 0;

  AdState adState{};
  RewardAdState rewardAdState{};
  InterstitialAdState interstitialAdState{};
  // Who hears the service: the latest request of each kind.
  RewardAdPlayModel rewardHandlers;
  InterstitialAdPlayModel interstitialHandlers;
};

}  // namespace marvolune
