#pragma once

#include <utility>

#include "platform/log.h"

namespace engine {

using platform::Log;
using platform::LogError;
using platform::LogLevel;
using platform::LogWarning;

// Logs the exception that is being handled.
void LogCurrentException();

// Runs one callback on behalf of the frame loop: what it throws is logged, and the frame goes on.
template <class Callback>
void Contain(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace engine
