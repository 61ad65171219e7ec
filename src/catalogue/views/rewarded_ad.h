#pragma once

#include "services/ads/ad_signals.h"

namespace marvolune {

// What a song box button that offers an ad does: reports the click, and plays the ad; with none ready, or no ad
// service in this build, it shows the hint instead and answers false.
bool RequestRewardedAd(const std::string& button, Ref<Canvas> canvas, RewardAdPlayModel request);

}  // namespace marvolune
