#pragma once

#include <optional>

#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogModel {
  LogType logType = LogType::Log;
  std::string Message;
  std::optional<std::vector<FormatArg>> Args;  // with them, the message is a pattern
};

struct LogSignal : Signal<LogModel> {};

}  // namespace marvolune
