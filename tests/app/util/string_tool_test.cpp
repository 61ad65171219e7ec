/*
 * Checks the text that the string helpers return against the lines that they write to the log. The
 * fixture listens to the log feed for each test and keeps the messages, so a test sees both the
 * result and what was logged, and can tell silence from a line.
 */
#include "app/util/string_tool.h"

#include <gmock/gmock.h>

#include "engine/core/log_feed.h"
#include "engine/core/owner.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StringToolTest : public engine::EngineTest {
 protected:
  StringToolTest() {
    listener.Listen(engine::LogFeed::Get().lineWritten,
                    [this](const engine::LogLine& line) { heard.push_back(line.message); });
  }
  engine::Owner listener;
  std::vector<std::string> heard;
};

TEST_F(StringToolTest, LogStrLogsAnythingButEmptyTextAndGivesItBack) {
  EXPECT_EQ(StringTool::LogStr("shown", "Log"), "shown");
  EXPECT_EQ(StringTool::LogStr("", "Log"), "");
  // One entry after two calls: the empty text added no line, not even its bare tag.
  EXPECT_THAT(heard, ElementsAre("Log: shown"));
}

TEST_F(StringToolTest, AListBreaksItsLineAfterEveryTenthItem) {
  std::vector<int> numbers;
  for (int i = 1; i <= 12; ++i) numbers.push_back(i);
  // The break comes after the tenth item's comma, so the eleventh starts the second line.
  EXPECT_EQ(StringTool::IELogListStr(numbers, "", false), "1,2,3,4,5,6,7,8,9,10,\n11,12");
  EXPECT_THAT(heard, IsEmpty()) << "not logged when asked not to";
  StringTool::IELogListStr(std::vector<std::string>{"Noto Sans", "Noto Serif"}, "fonts ");
  EXPECT_THAT(heard, ElementsAre("fonts Noto Sans,Noto Serif"));
  EXPECT_EQ(StringTool::IELogListStr(std::vector<int>{}, "", false), "");
}

TEST_F(StringToolTest, AnObjectLogsItsMembersDownToTheDepthAsked) {
  const engine::Json object =
      engine::Json::Parse(R"({"name": "GameSceneSettings", "key": {"r": 1, "g": 0.5}, "list": [], "on": true})");
  EXPECT_THAT(StringTool::LogObjectAll(object, "Lighting", 1, "Log"),
              ElementsAre(R"(Lighting.name = GameSceneSettings)", R"(Lighting.key = {"r":1,"g":0.5})",
                          "Lighting.list = []", "Lighting.on = true"));
  EXPECT_THAT(StringTool::LogObjectAll(object, "Lighting", 2, "Log"),
              ElementsAre("Lighting.name = GameSceneSettings", "Lighting.key.r = 1", "Lighting.key.g = 0.5",
                          "Lighting.list = []", "Lighting.on = true"));
  EXPECT_EQ(heard.front(), "Log: Lighting.name = GameSceneSettings");
  // The list counts both calls: four lines at depth 1 and five at depth 2, where key splits into r
  // and g.
  EXPECT_EQ(heard.size(), 9u);
}

}  // namespace
}  // namespace marvolune
