/*
 * Logs the exception in flight, whatever its type.
 */
#include "engine/core/log.h"

#include <exception>

namespace engine {

void LogCurrentException() {
  try {
    // Rethrows to learn the type; outside a handler this would terminate the program.
    throw;
  } catch (const std::exception& exception) {
    platform::WriteLog(LogLevel::Exception, exception.what());
  } catch (...) {
    platform::WriteLog(LogLevel::Exception, "unknown exception");
  }
}

}  // namespace engine
