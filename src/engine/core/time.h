#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, all in seconds since it started.
//
// Game time stands still during a frame, follows the time scale and never jumps by more than a third of a second:
// after a stall of 2 s, `Real` has gone on by 2 and `Now` by 0.333.
class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kLongestStep = 1.0 / 3;

  static double Now();
  // The game time that this frame took; `kFixedStep` inside a fixed step.
  static float Delta();
  // `Delta` without the time scale.
  static float UnscaledDelta();
  // The host's steady clock, read at this very moment.
  static double Real();
  // 0 before the first frame.
  static int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
};

}  // namespace engine
