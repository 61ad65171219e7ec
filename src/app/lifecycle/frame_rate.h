#pragma once

#include <cstdint>

namespace marvolune {

// Frames a second, as a developer reads it over the game: the frames of each half second of real time, so that the
// figure holds still long enough to be read. Fed 60 frames a second it reads 60 from the first half second on.
class FrameRate {
 public:
  static constexpr double kPeriodSeconds = 0.5;

  // Once a frame, with the host's real clock in seconds.
  void Tick(double realSeconds);
  // 0 until a whole period has passed.
  int PerSecond() const { return _perSecond; }

 private:
  double _periodStart = -1;
  int64_t _frames = 0;
  int _perSecond = 0;
};

}  // namespace marvolune
