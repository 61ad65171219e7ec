#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Collects the log while it exists. A fault that nobody caught (an exception that reached the frame loop, a view
// binding that found nothing) fails the test, unless it was taken.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  bool Contains(std::string_view text) const;
  std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

  std::vector<std::string> lines;

 private:
  platform::LogSink _earlierSink;
  std::vector<std::string> _exceptions;
};

// An empty engine in virtual time.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  void Frames(int count, double secondsEach = kFrameSeconds);
  void RunFor(double seconds) { Frames(RoundToInt(seconds / kFrameSeconds)); }

  // Ends the engine while the members of a derived fixture still exist.
  void TearDown() override { engine.reset(); }

  LogCapture log;
  ManualHost host;
  std::optional<Engine> engine{std::in_place, host};
};

}  // namespace engine
