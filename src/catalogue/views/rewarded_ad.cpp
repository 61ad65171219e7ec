/*
 * Looks the ad services up afresh on each call and reports a named button's click before it
 * branches, so a click that only brings the hint is counted as well.
 */
#include "catalogue/views/rewarded_ad.h"

#include "popups/small/hint_pop.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

bool RequestRewardedAd(const std::string& button, Ref<Canvas> canvas, RewardAdPlayModel request) {
  const Inject<IAdModel> ads;
  const Inject<PlayAdSignal> play;
  const bool ready = ads && play && ads->IsRewardReady();
  if (!button.empty()) AnalyticsHelper::ReportAdRewardBtnClick(button, ready);
  if (!ready) {
    ShowNoAdHint(canvas);
    return false;
  }
  play->Dispatch(std::move(request));
  return true;
}

}  // namespace marvolune
