#include "engine/core/log_feed.h"

namespace engine {

LogFeed::LogFeed() : System({Phase::Loading}), _inbox(std::make_shared<Inbox>()) {
  _inbox->feed = this;
  _listener = platform::AddLogListener([inbox = _inbox](LogLevel level, std::string_view text) {
    const size_t lineEnd = text.find('\n');
    LogLine line{level, std::string(text.substr(0, lineEnd)),
                 lineEnd == text.npos ? std::string() : std::string(text.substr(lineEnd + 1))};
    LogFeed* feed = nullptr;
    {
      const std::scoped_lock lock(inbox->mutex);
      const bool onMainThread = std::this_thread::get_id() == inbox->mainThread;
      if (onMainThread && inbox->feed && inbox->feed->_reportingOwnFault) return;
      inbox->lines.push_back(std::move(line));
      if (onMainThread) feed = inbox->feed;
    }
    if (feed) feed->Deliver();
  });
}

LogFeed::~LogFeed() {
  platform::RemoveLogListener(_listener);
  const std::scoped_lock lock(_inbox->mutex);
  _inbox->feed = nullptr;
}

void LogFeed::Step(Phase) { Deliver(); }

void LogFeed::Deliver() {
  // A listener that logs adds to the lines that this loop is working through.
  if (std::exchange(_delivering, true)) return;
  for (;;) {
    LogLine line;
    {
      const std::scoped_lock lock(_inbox->mutex);
      if (_inbox->lines.empty()) break;
      line = std::move(_inbox->lines.front());
      _inbox->lines.pop_front();
    }
    try {
      lineWritten.Dispatch(line);
    } catch (...) {
      // Heard, the report of a listener's fault could make it fail again, and again.
      _reportingOwnFault = true;
      LogCurrentException();
      _reportingOwnFault = false;
    }
  }
  _delivering = false;
}

}  // namespace engine
