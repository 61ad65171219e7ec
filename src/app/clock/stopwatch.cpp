/*
 * Sums the finished spans in milliseconds and adds the running one when read. A second start keeps
 * the first moment, and a stop while stopped adds nothing.
 */
#include "app/clock/stopwatch.h"

#include "engine/core/time.h"

namespace marvolune {

void Stopwatch::Start(double now) {
  if (!_startedAt) _startedAt = now;
}

void Stopwatch::Stop(double now) {
  if (_startedAt) _earlierMilliseconds += (now - *_startedAt) * 1000;
  _startedAt.reset();
}

double Stopwatch::ElapsedMilliseconds() const {
  return _earlierMilliseconds + (_startedAt ? (engine::Time::Real() - *_startedAt) * 1000 : 0);
}

}  // namespace marvolune
