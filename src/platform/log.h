#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// `Exception` is kept for a fault that nobody caught: an exception that reached the frame loop, or a view binding that
// found nothing. It fails a test or a journey; the other levels don't.
enum class LogLevel { Info, Warning, Error, Exception };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Safe to call from any thread.
void WriteLog(LogLevel level, std::string_view message);

// Sends the log somewhere else than standard error, and returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

// Listeners hear every line that the sink is given, whichever sink that is, on the thread that writes it. Lines from
// several threads may reach them in another order than the sink's. A listener that writes to the log is called again
// from inside its own call. One that was removed may still be in a call on another thread, or about to make one, so
// what it touches must outlive it.
using LogListenerId = int;
LogListenerId AddLogListener(LogSink listener);
void RemoveLogListener(LogListenerId id);

// While off, only errors and exceptions are written, and moments.
void SetLogEnabled(bool enabled);

// A moment that a launch is timed by, such as the first frame on the screen: an `Info` line that is written even
// while the log is off, so that a program asked for its whole log always tells it.
void WriteMoment(std::string_view message);

// The message as a terminal shows it: `prefix` before each of its lines and a line break after the last, so that a
// message of several lines ("Callback Failed. " and the method on the next) reads as the log's own lines, not as a
// bare line of output. "error: ", "a\nb" gives "error: a\nerror: b\n".
std::string PrefixedLines(std::string_view prefix, std::string_view message);

// Standard error, when no other sink is set, leaves out the lines below this level (none, to begin with). Above
// `Info`, it also leaves out the warnings of the developers' running commentary, the lines tagged `kDeveloperTag`.
void SetTerminalLevel(LogLevel lowest);

inline constexpr std::string_view kDeveloperTag = "qwv";

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogMoment(fmt::format_string<Args...> format, Args&&... args) {
  WriteMoment(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
