/*
 * Turns reports that arrive on the service's threads into bits, and works them off on the main
 * thread. Init starts the NativeUpdate routine, which calls HandleOneBit once a frame; the bit
 * taken there becomes a state change, a retry or a call to the ad model's handlers. The listener
 * is attached when the start's success bit is handled, just before the first loads. Threads and
 * routine share the atomic behind _bits, and a report's details are not carried across.
 */
#include "services/ads/alt_ad_mediation_aggregation.h"

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using namespace AdBit;

platform::AltAdMediation& Service() { return GetService<platform::AltAdMediation>(); }
const AltAdMediationSettings& Settings() { return FlavorConfig::Instance().CurFlavor().altAdMediation; }
const std::string& RewardUnit() { return Settings().rewardAdUnitId; }
const std::string& InterstitialUnit() { return Settings().interstitialAdUnitId; }

// The ad info is null here because a bit cannot hold it, so handlers must accept a null pointer.
// An empty callback is skipped.
void Call(const AdCallback& callback, const std::string& unit) {
  if (callback) callback(unit, nullptr);
}

}  // namespace

void AltAdMediationAggregation::Init(Owner& context, IAdModel& adModel, AdStateAction adState,
                                     RewardStateAction rewardState, InterstitialAdStateAction interstitialState) {
  // Must come before the routine starts, as HandleOneBit reads the ad model and calls the state
  // handlers kept here.
  Keep(context, adModel, std::move(adState), std::move(rewardState), std::move(interstitialState));
  StartRoutineOn(context, NativeUpdate());
  const AltAdMediationSettings& settings = Settings();
  platform::AltAdMediation* sdk = &Service();
  // Captures the service and not this wrapper, so a late answer does not depend on the wrapper's
  // life. The dialog is for players in the EU whose consent is still unknown.
  sdk->AskIsInEu([sdk](bool inEu) {
    if (inEu && !sdk->IsConsentKnown()) sdk->ShowConsentDialog();
  });
  sdk->Initialise({settings.appId, settings.appkey, settings.channel, settings.subChannel, settings.logDebug},
                  [bits = _bits](const std::string& error) { *bits |= error.empty() ? InitSuccessBit : InitFailBit; });
}

void AltAdMediationAggregation::InitSuccess() {
  // Attached before the base class asks for the first ads, or their results could be missed.
  Service().SetListener([bits = _bits](AdEvent event, const platform::AdInfo& info) { *bits |= BitOf(event, info); });
  AggregationBase::InitSuccess();
}

void AltAdMediationAggregation::InitFail(const std::string& message) {
  LogError("The second ad service failed to start: {}", message);
  _adState(AdState::InitFail);
}

void AltAdMediationAggregation::LoadRewardAD() {
  // Announced before the request, so a quick result cannot be overtaken by the loading state.
  _rewardState(RewardAdState::RewardLoading);
  Service().Load(AdFormat::Rewarded, RewardUnit());
}

void AltAdMediationAggregation::LoadInterstitial() {
  _interstitialState(InterstitialAdState::InterstitialLoading);
  Service().Load(AdFormat::Interstitial, InterstitialUnit());
}

// Readiness is not checked here; an ad that cannot be displayed is reported back as DisplayFailed.
void AltAdMediationAggregation::ShowRewardAd() { Service().Show(AdFormat::Rewarded, RewardUnit()); }
void AltAdMediationAggregation::ShowInterstitialAd() { Service().Show(AdFormat::Interstitial, InterstitialUnit()); }
bool AltAdMediationAggregation::IsRewardReady() { return Service().HasAdReady(RewardUnit()); }
bool AltAdMediationAggregation::IsInterstitialReady() { return Service().HasAdReady(InterstitialUnit()); }

// On the service's threads: no more than a bit.
int AltAdMediationAggregation::BitOf(AdEvent event, const platform::AdInfo& info) {
  const bool rewarded = info.format == AdFormat::Rewarded;
  // Zero stands for an event nobody handles here, and or-ing it into the pending bits changes
  // nothing. A Hidden event gives 8 for a rewarded ad and 256 for an interstitial.
  int bit = 0;
  switch (event) {
    case AdEvent::Loaded: bit = rewarded ? RewardLoadedBit : InterstitialLoadedBit; break;
    case AdEvent::LoadFailed: bit = rewarded ? RewardLoadFailBit : InterstitialLoadFailBit; break;
    case AdEvent::Displayed: bit = rewarded ? OnRewardedVideoAdPlayStartBit : OnInterstitialAdShowBit; break;
    case AdEvent::Clicked: bit = rewarded ? OnRewardedVideoAdPlayClickedBit : OnInterstitialAdClickBit; break;
    case AdEvent::Rewarded: bit = rewarded ? OnRewardBit : 0; break;
    case AdEvent::Hidden: bit = rewarded ? OnRewardedVideoAdPlayClosedBit : OnInterstitialAdCloseBit; break;
    // An interstitial that fails to show is over as well.
    case AdEvent::DisplayFailed: bit = rewarded ? OnRewardedVideoAdPlayFailBit : OnInterstitialAdCloseBit; break;
    case AdEvent::RevenuePaid: break;
  }
  return bit;
}

// Tests a bit and clears it if set, so each is acted on once. Equal reports that arrive before the
// bit is taken merge into one.
bool AltAdMediationAggregation::Take(int bit) {
  if (!(_bits->load() & bit)) return false;
  *_bits &= ~bit;
  return true;
}

Routine AltAdMediationAggregation::NativeUpdate() {
  while (true) {
    HandleOneBit();
    co_await NextFrame();
  }
}

// The order of the tests is the priority, and each pass ends after one event. With 4, 8 and 32
// pending, the first frame reports the opening; the second takes the close together with its
// reward, calling the given handler and then the close handler.
void AltAdMediationAggregation::HandleOneBit() {
  const RewardAdPlayModel& reward = _adModel->rewardHandlers;
  const InterstitialAdPlayModel& interstitial = _adModel->interstitialHandlers;
  if (Take(InitSuccessBit)) return InitSuccess();
  if (Take(InitFailBit)) return InitFail("initialisation failed");
  if (Take(RewardLoadedBit)) {
    _rewardState(RewardAdState::RewardLoadSuccess);
    // Back to 1, so the next failure waits 2 seconds again.
    _rewardRequestDelay = 1;
    return;
  }
  if (Take(InterstitialLoadedBit)) {
    _interstitialState(InterstitialAdState::InterstitialLoadSuccess);
    _interstitialRequestDelay = 1;
    return;
  }
  if (Take(RewardLoadFailBit)) {
    _rewardState(RewardAdState::RewardLoadFail);
    // The state goes out first; LoadDelayed sets it to loading again once the wait is over.
    RetryLater(true);
    return;
  }
  if (Take(InterstitialLoadFailBit)) {
    _interstitialState(InterstitialAdState::InterstitialLoadFail);
    RetryLater(false);
    return;
  }
  if (Take(OnRewardedVideoAdPlayStartBit)) return Call(reward.RewardDidOpenCallback, RewardUnit());
  if (Take(OnRewardedVideoAdPlayClosedBit)) {
    // The reward is handed over before the close, so the requester has it by the time its close
    // handler runs.
    if (Take(OnRewardBit)) Call(reward.RewardDidGivenCallback, RewardUnit());
    return Call(_adModel->rewardHandlers.RewardDidCloseCallback, RewardUnit());
  }
  if (Take(OnRewardedVideoAdPlayClickedBit)) return Call(reward.RewardDidClickCallback, RewardUnit());
  if (_bits->load() & OnRewardBit) return;  // the reward waits for its close, and the rest with it
  // A rewarded ad that fails to show ends in the close handler with no opening before it;
  // WithNoAdHint recognises the failure by that.
  if (Take(OnRewardedVideoAdPlayFailBit)) return Call(reward.RewardDidCloseCallback, RewardUnit());
  if (Take(OnInterstitialAdShowBit)) return Call(interstitial.InterstitialDidShowCallback, InterstitialUnit());
  if (Take(OnInterstitialAdCloseBit)) return Call(interstitial.InterstitialDidCloseCallback, InterstitialUnit());
  if (Take(OnInterstitialAdClickBit)) return Call(interstitial.InterstitialDidClickCallback, InterstitialUnit());
}

double AltAdMediationAggregation::NextRetryDelay(bool rewarded) {
  // A reference, so the doubled value is stored for the next call: starting from 1, failures in a
  // row wait 2, 4 and 8 seconds. Each kind of ad has its own count.
  float& delay = rewarded ? _rewardRequestDelay : _interstitialRequestDelay;
  delay *= 2;
  return delay;
}

}  // namespace marvolune
