#pragma once

#include <functional>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

// Where a real ad would play: a full-screen card that says plainly that it is a stand-in, and counts down. Waiting it
// out is watching the ad; the close button ends it early.
class PlaceholderAdCard : public Component {
 public:
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kInterstitialSeconds = 3;

  // Called once, as the card goes, with whether the countdown ran out.
  std::function<void(bool watched)> closed;

  void Close() { Finish(false); }

 private:
  BINDER_INJECT void OnAwake() override;
  void Update() override;
  void Show();
  void Finish(bool watched);

  ON_CLICK("CloseBtn") void OnClose() { Close(); }

  BIND_VIEW("CountText") Ref<Text> _count;
  BIND_VIEW("StateText") Ref<Text> _state;
  double _secondsLeft = 0, _linger = -1;
  bool _rewarded = false;

  friend Node PlaceholderAdCardTemplate(bool rewarded);
};

Node PlaceholderAdCardTemplate(bool rewarded);

}  // namespace marvolune
