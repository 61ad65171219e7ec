#pragma once

#include <string>

#include "engine/core/ref.h"
#include "kit/prelude.h"

namespace engine {
class Canvas;
}

namespace marvolune {

class IAdModel;

// A press on a button that a rewarded ad pays for, counted under `button` whether an ad is ready or not. Without
// one, the player is told so on `canvas` and the answer is false.
bool RewardAdReady(IAdModel& ads, const std::string& button, Ref<Canvas> canvas);

}  // namespace marvolune
