#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace engine {

// One message of the log. What follows its first line is the stack trace.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string stackTrace;
};

// The log for the game's own eyes, such as a console. Every line reaches `lineWritten` on the main thread, in the
// order in which the lines were written: one written there at once, one written on another thread at the start of the
// next frame, or sooner if the main thread writes a line after it. Lines written before the feed was first asked for
// are not heard.
class LogFeed : public System {
 public:
  LogFeed();
  ~LogFeed() override;
  static LogFeed& Get() { return Engine::Get<LogFeed>(); }

  Signal<LogLine> lineWritten;

  void Step(Phase phase) override;

 private:
  // What the log's listener touches, from any thread. The feed may go while another thread is writing.
  struct Inbox {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::thread::id mainThread = std::this_thread::get_id();
    LogFeed* feed = nullptr;  // only read on the main thread
  };

  void Deliver();

  std::shared_ptr<Inbox> _inbox;
  platform::LogListenerId _listener;
  bool _delivering = false;
  bool _reportingOwnFault = false;
};

}  // namespace engine
