/*
 * Passes a service's results to the handlers given to Keep, and runs the delayed reloads. Keep
 * must come first, because InitSuccess calls those handlers at once. RetryLater starts LoadDelayed
 * on the kept context, which waits for the time the derived wrapper names and then loads again.
 */
#include "services/ads/aggregation.h"

#include <cmath>

namespace marvolune {
namespace {

constexpr int kLongestRetryExponent = 6;

}  // namespace

// Three failures give 8 seconds; six or more give 64.
double RetryDelaySeconds(int failures) { return std::pow(2.0, std::min(kLongestRetryExponent, failures)); }

void AggregationBase::Keep(Owner& context, IAdModel& adModel, AdStateAction adState, RewardStateAction rewardState,
                           InterstitialAdStateAction interstitialState) {
  _context = &context;
  _adModel = &adModel;
  _adState = std::move(adState);
  _rewardState = std::move(rewardState);
  _interstitialState = std::move(interstitialState);
}

void AggregationBase::InitSuccess() {
  _adState(AdState::InitSuccess);
  _rewardState(RewardAdState::ReadyLoading);
  _interstitialState(InterstitialAdState::ReadyLoading);
  LoadRewardAD();
  LoadInterstitial();
}

void AggregationBase::RetryLater(bool rewarded) {
  // Before Keep there is no context, so nothing is scheduled.
  if (_context) StartRoutineOn(*_context, LoadDelayed(rewarded));
}

Routine AggregationBase::LoadDelayed(bool rewarded) {
  bool& pending = rewarded ? IsRequestingRewardDelayed : IsRequestingInterstitialDelayed;
  if (pending) co_return;
  pending = true;
  // Asked after the pending check, since a wrapper may lengthen its wait on each call and a
  // refused try must not count.
  const double delay = NextRetryDelay(rewarded);
  co_await RealSeconds(delay);
  // Cleared before the load, so that a failure of this very load can schedule the next try.
  pending = false;
  rewarded ? LoadRewardAD() : LoadInterstitial();
}

}  // namespace marvolune
