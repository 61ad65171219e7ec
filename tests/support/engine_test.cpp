/*
 * Turns log messages into something tests can search or fail on, and steps the engine through
 * virtual time.
 */
#include "support/engine_test.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
  platform::SetLogEnabled(true);
  // The sink holds this, so the destructor has to put the earlier sink back before the members go.
  _earlierSink = platform::SetLogSink([this](LogLevel level, std::string_view message) {
    lines.emplace_back(message);
    if (level == LogLevel::Exception) _exceptions.emplace_back(message);
  });
}

LogCapture::~LogCapture() {
  platform::SetLogSink(std::move(_earlierSink));
  for (const std::string& exception : _exceptions) ADD_FAILURE() << "Nobody caught: " << exception;
}

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::Frames(int count, double secondsEach) {
  for (int i = 0; i < count; ++i) {
    // Time moves first, so that the step already sees the new time.
    host.Advance(secondsEach);
    engine->Step();
  }
}

}  // namespace engine
