/*
 * Checks how log lines written on any thread reach listeners on the main thread. Lines go in
 * through platform::WriteLog and come out of LogFeed's lineWritten signal, where the fixture
 * collects their messages. Those of another thread wait for a frame or for the main thread's next
 * line, whichever comes first.
 */
#include "engine/core/log_feed.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/owner.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LogFeedTest : public EngineTest {
 protected:
  LogFeedTest() {
    listener.Listen(LogFeed::Get().lineWritten, [this](const LogLine& line) { heard.push_back(line.message); });
  }

  static void Write(std::string_view message) { platform::WriteLog(LogLevel::Info, message); }

  Owner listener;
  std::vector<std::string> heard;
};

TEST_F(LogFeedTest, LinesFromAnotherThreadArriveAtTheNextFrameInOrder) {
  // Joining first means that all 100 lines are written before the check, so an empty list shows
  // that they wait for a frame and not that the thread was slow.
  std::thread([] {
    for (int i = 0; i < 100; ++i) Write(fmt::format("worker {}", i));
  }).join();
  EXPECT_THAT(heard, IsEmpty());

  Frames(1);
  ASSERT_EQ(heard.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(heard[i], fmt::format("worker {}", i));
}

TEST_F(LogFeedTest, ALineOfTheMainThreadArrivesAtOnceAfterThoseWrittenBeforeIt) {
  std::thread([] { Write("from the loader"); }).join();
  // The waiting line has to be delivered before this one, or the listener would hear them in the
  // wrong order.
  Write("from the game");
  EXPECT_THAT(heard, ElementsAre("from the loader", "from the game"));
}

TEST_F(LogFeedTest, KeepsTheOrderWhileAThreadWritesDuringFrames) {
  // Atomic because the worker sets it while the main thread reads it between frames.
  std::atomic<bool> done = false;
  std::thread worker([&] {
    for (int i = 0; i < 2000; ++i) Write(fmt::format("{}", i));
    done = true;
  });
  while (!done) Frames(1);
  worker.join();
  // One more frame collects lines written after the loop's last delivery.
  Frames(1);
  ASSERT_EQ(heard.size(), 2000u);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(heard[i], fmt::format("{}", i));
}

TEST_F(LogFeedTest, TheLinesAfterTheFirstAreTheStackTrace) {
  std::vector<LogLine> lines;
  listener.Listen(LogFeed::Get().lineWritten, [&](const LogLine& line) { lines.push_back(line); });
  // The split is at the first line break: the rest keeps its indentation and inner breaks, and a
  // text of one line has an empty stack trace.
  platform::WriteLog(LogLevel::Error, "Load failed\n  at Loader::Read\n  at Loader::Start");
  platform::WriteLog(LogLevel::Warning, "Slow frame");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_EQ(lines[0].message, "Load failed");
  EXPECT_EQ(lines[0].stackTrace, "  at Loader::Read\n  at Loader::Start");
  EXPECT_EQ(lines[1].message, "Slow frame");
  EXPECT_EQ(lines[1].stackTrace, "");
}

TEST_F(LogFeedTest, AListenerThatLogsHearsItsLineNextAndOneThatFailsStopsNothing) {
  Owner echo;
  // Answering from inside a delivery must not put pong ahead of ping for the other listener, and
  // the throw on boom must not hold back the line after it.
  echo.Listen(LogFeed::Get().lineWritten, [](const LogLine& line) {
    if (line.message == "ping") Write("pong");
    if (line.message == "boom") throw std::runtime_error("the console broke");
  });
  Write("ping");
  Write("boom");
  Write("after");
  // The first listener heard every line, the failure's report apart: heard, it could fail again.
  EXPECT_THAT(heard, ElementsAre("ping", "pong", "boom", "after"));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("the console broke"));
}

}  // namespace
}  // namespace engine
