#include <sys/resource.h>

#include <csignal>

#include "engine/core/json.h"
#include "platform/analytics/analytics.h"
#include "platform/storage/files.h"
#include "services/local/local_services.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace marvolune {
namespace {

using namespace engine;

// The local reports' journals on a disk that fills up: while the file may grow no more than this, the disk is full.
class JournalTest : public EngineTest {
 protected:
  JournalTest() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_room);
    InstallLocalReports(host, folder.path);
  }
  ~JournalTest() override { Free(); }

  // A disk that takes a few bytes more: a part of the next line, not all of it.
  void Fill() {
    const rlimit full{std::filesystem::file_size(file) + 10, _room.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  }
  void Free() { setrlimit(RLIMIT_FSIZE, &_room); }

  void Track(const std::string& event) { host.Get<platform::EventAnalytics>().Track(event, {}); }
  // The events of the journal's lines, each of which must be whole.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& line : platform::ReadLines(file)) events.push_back(Json::Parse(line)["event"].AsString());
    return events;
  }

  const TempFolder folder;
  const std::filesystem::path file = folder / "events.jsonl";

 private:
  rlimit _room{};
};

TEST_F(JournalTest, WhatAFullDiskRefusesIsWrittenByTheNextWriteThatWorksWithNoLineTorn) {
  Track("before");
  const std::optional<std::string> before = platform::ReadFile(file);
  Fill();
  Track("refused");
  Track("refused too");
  EXPECT_EQ(platform::ReadFile(file), before) << "no part of a refused line is left";
  Free();
  Track("after");
  EXPECT_EQ(Events(), (std::vector<std::string>{"before", "refused", "refused too", "after"}));
}

TEST_F(JournalTest, WhatWasRefusedIsTriedAgainUntilTheDiskTakesIt) {
  Track("before");
  Fill();
  Track("refused");
  RunFor(kJournalRetrySeconds * 3);
  EXPECT_EQ(Events(), std::vector<std::string>{"before"});
  Free();
  RunFor(kJournalRetrySeconds + 0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"before", "refused"})) << "without another line to write";
}

// A disk that stays full keeps only the newest of what waits, so that memory stays small.
TEST_F(JournalTest, ADiskThatStaysFullKeepsTheNewestLinesWithinABound) {
  Track("before");
  Fill();
  constexpr int kRefused = 2000;
  const std::string padding(100, 'x');
  for (int i = 0; i < kRefused; ++i) Track(fmt::format("{} {}", i, padding));
  Free();
  Track("after");
  const std::vector<std::string> events = Events();
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), "before");
  EXPECT_EQ(events.back(), "after");
  EXPECT_EQ(events[events.size() - 2], fmt::format("{} {}", kRefused - 1, padding));
  EXPECT_LT(events.size(), kRefused / 2) << "the oldest gave way";
  EXPECT_LE(std::filesystem::file_size(file), kJournalWaitingBytes + 1024);
}

}  // namespace
}  // namespace marvolune
