#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace engine {
class Canvas;
}
namespace platform {
struct AdInfo;
}

namespace marvolune {

// Hand in a `Bind`, which need not take the arguments. They are the ad unit and what is known of the ad; where no ad
// was shown, the placement and null.
using AdCallback = std::function<void(const std::string&, const platform::AdInfo*)>;

struct RewardAdPlayModel {
  std::string PlacementId;
  AdCallback RewardDidOpenCallback;
  AdCallback RewardDidClickCallback;
  AdCallback RewardDidCloseCallback;  // with or without a reward, and also if the ad couldn't be shown
  AdCallback RewardDidGivenCallback;  // comes before the close: grant the goods and save
};

struct InterstitialAdPlayModel {
  std::string PlacementId;
  AdCallback InterstitialDidShowCallback;
  AdCallback InterstitialDidCloseCallback;  // at once, if the ad is skipped
  AdCallback InterstitialDidClickCallback;
};

using IAdPlayModel = std::variant<RewardAdPlayModel, InterstitialAdPlayModel>;

// Asks for an ad. An interstitial must first pass the rules that protect the player.
struct PlayAdSignal : Signal<IAdPlayModel> {};

// What a button that offers a rewarded ad does: it reports the click under `button` (unless that is empty), and plays
// the ad. If none is ready it shows the hint on `canvas` instead, calls nothing back and answers false.
//
//   PlayRewardedAd("get_coin", canvas, {.PlacementId = "reward_getcoin", .RewardDidGivenCallback = Bind(&Shop::Pay)});
bool PlayRewardedAd(const std::string& button, Ref<Canvas> canvas, RewardAdPlayModel request);
// The request, told also to show the hint on `canvas` if its ad closes without ever having opened: one that was
// ready and then failed to play. `PlayRewardedAd` asks for this already.
RewardAdPlayModel WithNoAdHint(RewardAdPlayModel request, Ref<Canvas> canvas);

struct AdInjectSignal : Signal<> {};
struct RewardDidOpenSignal : Signal<> {};
struct RewardDidCloseSignal : Signal<> {};
struct InterstitialDidShowSignal : Signal<> {};
struct InterstitialDidCloseSignal : Signal<> {};

}  // namespace marvolune
