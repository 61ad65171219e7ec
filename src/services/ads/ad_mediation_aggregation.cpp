/*
 * Translates between the game's ad model and the mediation service. Loads and shows go out through
 * `Service()`, and what happens to an ad comes back through `OnEvent`, which updates the load
 * state and calls the handlers of the latest request in the model. Each kind, rewarded and
 * interstitial, has its own unit, state and retry count. A closed ad leads straight to the next
 * load, and a failed load to a delayed retry. `Init` must come first, since it stores the model
 * and the state callbacks that the rest uses.
 */
#include "services/ads/ad_mediation_aggregation.h"

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/analytics/analytics.h"
#include "services/analytics/remote_config_helper.h"

namespace marvolune {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdInfo;

// Indexed by the numeric value of `AdFormat`, so the order must follow that enum: a format of
// value 1 is reported as "INTER".
constexpr std::array kFormatNames{"REWARDED", "INTER", "BANNER", "MREC"};

platform::AdMediation& Service() { return GetService<platform::AdMediation>(); }
const AdMediationSettings& Settings() { return FlavorConfig::Instance().CurFlavor().adMediation; }
const std::string& RewardUnit() { return Settings().rewardAdUnitId; }
const std::string& InterstitialUnit() { return Settings().interstitialAdUnitId; }

// A request may leave out any callback. The pointer refers to the caller's `info`, so a handler
// that needs the details later should copy them.
void Call(const AdCallback& callback, const AdInfo& info) {
  if (callback) callback(info.adUnitId, &info);
}

}  // namespace

void AdMediationAggregation::Init(Owner& context, IAdModel& adModel, AdStateAction adState,
                                  RewardStateAction rewardState, InterstitialAdStateAction interstitialState) {
  // Must precede `Initialise`: the functions bound there rely on what is stored here.
  Keep(context, adModel, std::move(adState), std::move(rewardState), std::move(interstitialState));
  Log("RevenueAnalyticsSet");
  Service().Initialise(Settings().mediationSdkKey, Bind(&AdMediationAggregation::InitSuccess),
                       Bind(&AdMediationAggregation::OnEvent));
}

void AdMediationAggregation::InitFail(const std::string&) { _adState(AdState::InitFail); }

void AdMediationAggregation::LoadRewardAD() {
  // Announced before the request, so a result that arrives at once isn't overwritten by the
  // loading state.
  _rewardState(RewardAdState::RewardLoading);
  Service().Load(AdFormat::Rewarded, RewardUnit());
}

void AdMediationAggregation::LoadInterstitial() {
  _interstitialState(InterstitialAdState::InterstitialLoading);
  Service().Load(AdFormat::Interstitial, InterstitialUnit());
}

void AdMediationAggregation::ShowRewardAd() { Service().Show(AdFormat::Rewarded, RewardUnit()); }
void AdMediationAggregation::ShowInterstitialAd() { Service().Show(AdFormat::Interstitial, InterstitialUnit()); }
bool AdMediationAggregation::IsRewardReady() { return Service().Loaded(RewardUnit()).has_value(); }
bool AdMediationAggregation::IsInterstitialReady() { return Service().Loaded(InterstitialUnit()).has_value(); }
void AdMediationAggregation::ShowRewardDebugView() { Service().ShowDebugger(); }
void AdMediationAggregation::ShowInterstitialDebugView() { Service().ShowDebugger(); }

std::string AdMediationAggregation::AdNetworkName() {
  // Looks at the rewarded unit alone; a loaded interstitial doesn't count.
  const std::optional<AdInfo> info = Service().Loaded(RewardUnit());
  return info ? info->networkName : "";
}

void AdMediationAggregation::OnEvent(AdEvent event, const AdInfo& info) {
  const bool rewarded = info.format == AdFormat::Rewarded;
  // Comes before the format check, so revenue from banners is reported too, though their other
  // events are dropped.
  if (event == AdEvent::RevenuePaid) return OnAdRevenuePaidEvent(info);
  // Past this line an ad that isn't rewarded is an interstitial, so the one flag is enough to
  // choose between the two.
  if (info.format != AdFormat::Rewarded && info.format != AdFormat::Interstitial) return;
  const RewardAdPlayModel& reward = _adModel->rewardHandlers;
  const InterstitialAdPlayModel& interstitial = _adModel->interstitialHandlers;
  switch (event) {
    case AdEvent::Loaded:
      if (rewarded) {
        _rewardState(RewardAdState::RewardLoadSuccess);
        // A success ends the run of failures, so the next one counts as the first again.
        rewardRetryAttempt = 0;
      } else {
        _interstitialState(InterstitialAdState::InterstitialLoadSuccess);
        interRetryAttempt = 0;
      }
      break;
    case AdEvent::LoadFailed: OnLoadFailed(rewarded); break;
    case AdEvent::Displayed:
      Call(rewarded ? reward.RewardDidOpenCallback : interstitial.InterstitialDidShowCallback, info);
      break;
    case AdEvent::Clicked:
      Call(rewarded ? reward.RewardDidClickCallback : interstitial.InterstitialDidClickCallback, info);
      break;
    case AdEvent::Rewarded:
      if (rewarded) Call(reward.RewardDidGivenCallback, info);
      break;
    // An ad that can't be shown is over at once, with nothing earned: the request must hear its end.
    case AdEvent::DisplayFailed:
    case AdEvent::Hidden:
      if (rewarded) {
        // The next load starts before the close is passed on, so a close handler that reads the
        // model no longer finds the state of the ad just used.
        LoadRewardAD();
        Call(_adModel->rewardHandlers.RewardDidCloseCallback, info);
      } else {
        LoadInterstitial();
        Call(_adModel->interstitialHandlers.InterstitialDidCloseCallback, info);
      }
      break;
    case AdEvent::RevenuePaid: break;
  }
}

void AdMediationAggregation::OnLoadFailed(bool rewarded) {
  if (rewarded) {
    _rewardState(RewardAdState::RewardLoadFail);
    // Raised before `RetryLater`, so the delay is worked out with this failure included.
    ++rewardRetryAttempt;
  } else {
    _interstitialState(InterstitialAdState::InterstitialLoadFail);
    ++interRetryAttempt;
  }
  RetryLater(rewarded);
}

// The first failure after a success asks for the delay of attempt 1, the third in a row for that
// of attempt 3. The two kinds count apart, so failing interstitials don't slow down rewarded ads.
double AdMediationAggregation::NextRetryDelay(bool rewarded) {
  return RetryDelaySeconds(rewarded ? rewardRetryAttempt : interRetryAttempt);
}

// Needs neither the model nor a request, so it can be static and serve all formats. The amount is
// passed on as the service gives it, labelled as US dollars without conversion.
void AdMediationAggregation::OnAdRevenuePaidEvent(const AdInfo& info) {
  GetService<platform::MobileAnalytics>().LogEvent(
      "ad_impression", {{"ad_platform", Service().Name()},
                        {"ad_source", info.networkName},
                        {"ad_unit_name", info.adUnitId},
                        {"ad_format", std::string(kFormatNames[static_cast<size_t>(info.format)])},
                        {"value", info.revenue},
                        {"currency", std::string("USD")}});
}

}  // namespace marvolune
