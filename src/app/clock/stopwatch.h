#pragma once

#include <optional>

namespace marvolune {

// Counts real time, as the music does, whatever the frames do: after a stall of 1 s it has gone on by 1 s, where
// game time goes on by a third of one at most. Its starts and stops take the moment, by `Time::Real`, so that the
// music can be started and stopped at the very same one.
class Stopwatch {
 public:
  void Start(double now);
  void Stop(double now);
  bool IsRunning() const { return _startedAt.has_value(); }
  double ElapsedMilliseconds() const;

 private:
  double _earlierMilliseconds = 0;
  std::optional<double> _startedAt;
};

}  // namespace marvolune
