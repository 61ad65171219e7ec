/*
 * Counts frames over periods of real time and publishes a rounded rate as each period ends.
 */
#include "app/lifecycle/frame_rate.h"

#include <cmath>

namespace marvolune {

void FrameRate::Tick(double realSeconds) {
  // The first tick only opens the period: 30 more over 0.5 seconds make 30 / 0.5 = 60.
  if (_periodStart < 0) {
    _periodStart = realSeconds;
    return;
  }
  ++_frames;
  const double elapsed = realSeconds - _periodStart;
  if (elapsed < kPeriodSeconds) return;
  _perSecond = static_cast<int>(std::lround(static_cast<double>(_frames) / elapsed));
  _periodStart = realSeconds;
  _frames = 0;
}

}  // namespace marvolune
