#pragma once

#include <fmt/format.h>

#include <functional>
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

// While off, only errors and exceptions are written.
void SetLogEnabled(bool enabled);

// Standard error, when no other sink is set, leaves out the lines below this level (none, to begin with). Above
// `Info`, it also leaves out the warnings of the developers' running commentary, the lines tagged `kDeveloperTag`.
void SetTerminalLevel(LogLevel lowest);

inline constexpr std::string_view kDeveloperTag = "qwv";

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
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
