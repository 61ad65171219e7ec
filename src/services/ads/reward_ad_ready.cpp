/*
 * Answers a button press by checking for a rewarded ad, and leaves playing it to the caller.
 * Unlike PlayRewardedAd, it reports the press even under an empty name.
 */
#include "services/ads/reward_ad_ready.h"

#include "engine/ui/canvas.h"
#include "popups/framework/hint_pop.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

bool RewardAdReady(IAdModel& ads, const std::string& button, Ref<Canvas> canvas) {
  const bool ready = ads.IsRewardReady();
  AnalyticsHelper::ReportAdRewardBtnClick(button, ready);
  if (!ready) ShowNoAdHint(std::move(canvas));
  return ready;
}

}  // namespace marvolune
