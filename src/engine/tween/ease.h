#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  InOutSine,
  InBack,
  OutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// How far a movement has come at `t`, its time from 0 to 1. The "back" eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
