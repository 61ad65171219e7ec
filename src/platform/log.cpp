/*
 * Carries each log line from its writer to one output and then to the listeners. WriteLog drops
 * lines by the on/off flag, WriteMoment skips that check, and both end in Write. The settings and
 * the listener list are shared by all threads and are touched only under one mutex.
 */
#include "platform/log.h"

#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Listener {
  LogListenerId id;
  // Shared, so that a listener removed during a call lives until that call returns.
  std::shared_ptr<const LogSink> call;
};

// Recursive because the sink runs with it held: a sink that writes to the log would otherwise
// deadlock on its own thread.
std::recursive_mutex logMutex;
LogSink logSink;
std::vector<Listener> logListeners;
LogListenerId lastListenerId = 0;
bool logEnabled = true;
LogLevel terminalLevel = LogLevel::Info;

bool ReachesTerminal(LogLevel level, std::string_view message) {
  if (level < terminalLevel) return false;
  // With the level at Warning, a tagged warning is dropped, while a tagged error still shows.
  const bool commentary = level == LogLevel::Warning && message.starts_with(kDeveloperTag);
  return !commentary || terminalLevel == LogLevel::Info;
}

// Writes a line that has passed its checks: to the sink or the terminal, then to the listeners.
void Write(LogLevel level, std::string_view message) {
  // Indexed by the level's value, so the order must match LogLevel.
  static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
  std::vector<std::shared_ptr<const LogSink>> hearing;
  {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
      logSink(level, message);
    } else if (ReachesTerminal(level, message)) {
      std::fputs(PrefixedLines(kPrefixes[static_cast<size_t>(level)], message).c_str(), stderr);
    }
    for (const Listener& listener : logListeners) hearing.push_back(listener.call);
  }
  // Outside the lock, so that a slow listener on one thread holds up no other.
  for (const auto& listener : hearing) (*listener)(level, message);
}

}  // namespace

std::string PrefixedLines(std::string_view prefix, std::string_view message) {
  std::string lines;
  for (size_t start = 0;;) {
    const size_t end = message.find('\n', start);
    // At the last line `end` is npos, and substr clamps the huge length to what remains. A message
    // ending in a line break gives one more line with the prefix alone.
    lines += fmt::format("{}{}\n", prefix, message.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

void WriteLog(LogLevel level, std::string_view message) {
  {
    const std::scoped_lock lock(logMutex);
    if (!logEnabled && level < LogLevel::Error) return;
  }
  Write(level, message);
}

void WriteMoment(std::string_view message) { Write(LogLevel::Info, message); }

LogListenerId AddLogListener(LogSink listener) {
  const std::scoped_lock lock(logMutex);
  // Ids start at 1 and count up, so removing an old id can't hit a newer listener.
  logListeners.push_back({++lastListenerId, std::make_shared<const LogSink>(std::move(listener))});
  return lastListenerId;
}

void RemoveLogListener(LogListenerId id) {
  const std::scoped_lock lock(logMutex);
  std::erase_if(logListeners, [id](const Listener& listener) { return listener.id == id; });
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
