#include "platform/log.h"

#include <array>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::recursive_mutex logMutex;
LogSink logSink;
bool logEnabled = true;
LogLevel terminalLevel = LogLevel::Info;

bool ReachesTerminal(LogLevel level, std::string_view message) {
  if (level < terminalLevel) return false;
  const bool commentary = level == LogLevel::Warning && message.starts_with(kDeveloperTag);
  return !commentary || terminalLevel == LogLevel::Info;
}

void Write(LogLevel level, std::string_view message) {
  static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
  if (logSink) {
    logSink(level, message);
  } else if (ReachesTerminal(level, message)) {
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], message).c_str(), stderr);
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(logMutex);
  if (!logEnabled && level < LogLevel::Error) return;
  Write(level, message);
}

void WriteMoment(std::string_view message) {
  const std::scoped_lock lock(logMutex);
  Write(LogLevel::Info, message);
}

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

void SetLogEnabled(bool enabled) {
  const std::scoped_lock lock(logMutex);
  logEnabled = enabled;
}

void SetTerminalLevel(LogLevel lowest) {
  const std::scoped_lock lock(logMutex);
  terminalLevel = lowest;
}

}  // namespace platform
