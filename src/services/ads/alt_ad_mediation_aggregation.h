#pragma once

#include <atomic>
#include <memory>

#include "platform/ads/ad_mediation.h"
#include "services/ads/aggregation.h"

namespace marvolune {

// What the second mediation service has reported and the main thread has yet to handle, one bit each.
namespace AdBit {
inline constexpr int RewardLoadFailBit = 1;
inline constexpr int InterstitialLoadFailBit = 2;
inline constexpr int OnRewardedVideoAdPlayStartBit = 4;
inline constexpr int OnRewardedVideoAdPlayClosedBit = 8;
inline constexpr int OnRewardedVideoAdPlayClickedBit = 16;
inline constexpr int OnRewardBit = 32;
inline constexpr int OnRewardedVideoAdPlayFailBit = 64;
inline constexpr int OnInterstitialAdShowBit = 128;
inline constexpr int OnInterstitialAdCloseBit = 256;
inline constexpr int OnInterstitialAdClickBit = 512;
// These come from its threads too, and change states that others hear: they wait for the main thread as well.
inline constexpr int RewardLoadedBit = 1024;
inline constexpr int InterstitialLoadedBit = 2048;
inline constexpr int InitSuccessBit = 4096;
inline constexpr int InitFailBit = 8192;
}  // namespace AdBit

// The wrapper of a second mediation service, which calls back on threads of its own. Nothing creates it today: the
// flavour names only the first. Its listeners only set bits; a routine on the main thread acts on one bit a frame.
class AltAdMediationAggregation final : public AggregationBase {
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
  void ShowRewardDebugView() override {}
  void ShowInterstitialDebugView() override {}
  std::string AdNetworkName() override { return {}; }

  // What waits to be handled.
  int AggregationBit() const { return _bits->load(); }

 private:
  static int BitOf(platform::AdEvent event, const platform::AdInfo& info);
  Routine NativeUpdate();
  // Acts on the first pending bit that may be handled now; a reward waits for its close.
  void HandleOneBit();
  bool Take(int bit);
  // Twice the last wait, from 2 seconds; a load that succeeds starts again from there.
  double NextRetryDelay(bool rewarded) override;

  // The service's threads may set bits at any time, even after this wrapper has gone; only the main thread clears
  // them.
  std::shared_ptr<std::atomic<int>> _bits = std::make_shared<std::atomic<int>>(0);
  float _interstitialRequestDelay = 1, _rewardRequestDelay = 1;
};

}  // namespace marvolune
