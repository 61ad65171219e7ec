/*
 * Feeds lines straight into a ConsoleLog and checks what it keeps, shows, saves and finds. Add
 * applies the limit on the count, while collapsing happens on reading: Shown and SavedText take it
 * as a flag, so the same stored lines can be read both ways.
 */
#include "debug/console/console_log.h"

#include <gmock/gmock.h>

namespace marvolune {
namespace {

using engine::LogLevel;
using engine::LogLine;
using testing::ElementsAre;

std::vector<std::string> Messages(const std::vector<const LogLine*>& lines) {
  std::vector<std::string> messages;
  for (const LogLine* line : lines) messages.push_back(line->message);
  return messages;
}

TEST(ConsoleLogTest, KeepsTheLatestLinesUnlessUnrestricted) {
  ConsoleLog log;
  for (size_t i = 0; i <= ConsoleLog::kMaxLines; ++i) log.Add({LogLevel::Info, std::to_string(i), {}});
  ASSERT_EQ(log.Lines().size(), ConsoleLog::kMaxLines) << "the 351st line drops the oldest";
  EXPECT_EQ(log.Lines().front().message, "1");
  EXPECT_EQ(log.Lines().back().message, "350");

  log.restrictCount = false;
  log.Add({LogLevel::Info, "more", {}});
  EXPECT_EQ(log.Lines().size(), ConsoleLog::kMaxLines + 1);
}

TEST(ConsoleLogTest, ShowsNewestFirstAndCollapsesRunsOfTheSameMessage) {
  ConsoleLog log;
  // Only neighbours collapse: the three b become one, but the two a are kept apart by them and
  // both stay.
  for (const char* message : {"a", "b", "b", "b", "a"}) log.Add({LogLevel::Warning, message, "at here"});
  EXPECT_THAT(Messages(log.Shown(true)), ElementsAre("a", "b", "a"));
  EXPECT_THAT(Messages(log.Shown(false)), ElementsAre("a", "b", "b", "b", "a"));

  EXPECT_EQ(log.SavedText("20270301 12:00:00", true),
            "20270301 12:00:00\n"
            "a\n Detail: \nat here\n"
            "b\n Detail: \nat here\n"
            "a\n Detail: \nat here\n");
  // Each message is one character long, so an uncollapsed text is the heading plus five entries of
  // equal size.
  EXPECT_EQ(log.SavedText("t", false).size(),
            std::string("t\n").size() + 5 * std::string("a\n Detail: \nat here\n").size());
}

TEST(ConsoleLogTest, SearchesInAnyCase) {
  struct Case {
    const char* text;
    const char* search;
    bool passes;
  };
  // An empty search passes any text. "COIN 7" fails on "coin" because the whole search must occur
  // in the text, not just its beginning.
  for (const Case& c : {Case{"Coin 777", "", true}, Case{"Coin 777", "coin", true}, Case{"coin", "COIN 7", false},
                        Case{"Saved THE record", "the rec", true}, Case{"", "x", false}}) {
    EXPECT_EQ(ConsoleLog::Passes(c.text, c.search), c.passes) << c.text << " / " << c.search;
  }
}

}  // namespace
}  // namespace marvolune
