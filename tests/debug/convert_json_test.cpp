#include "debug/console/convert_json.h"

#include <gmock/gmock.h>

namespace marvolune {
namespace {

using testing::ElementsAre;

TEST(ConvertJsonTest, CutsALongTextIntoLinesOfWholeCharacters) {
  const std::string exact(110, 'x');
  EXPECT_EQ(ConvertJson::GetAutoLineString(exact, 110), exact);
  EXPECT_EQ(ConvertJson::GetAutoLineString(exact + "y", 110), exact + "\ny\n") << "111 characters: two lines";
  EXPECT_EQ(ConvertJson::GetAutoLineString("", 110), "");
  // Three characters of three bytes each count as three.
  EXPECT_EQ(ConvertJson::GetAutoLineString("反馈好", 3), "反馈好");
  EXPECT_EQ(ConvertJson::GetAutoLineString("反馈好a", 2), "反馈\n好a\n");
  EXPECT_THAT(ConvertJson::GetSeparateSubString("abcdefg", 3, 2), ElementsAre("ab\nc\n", "de\nf\n", "g"));
}

TEST(ConvertJsonTest, PressesEscapesAndLaysOutJsonLeavingStringsAlone) {
  EXPECT_EQ(ConvertJson::Compress("{ \"a b\" :\n [1, 2],\t\"q\\\" x\": \" \" }"), R"({"a b":[1,2],"q\" x":" "})");
  EXPECT_EQ(ConvertJson::String2Json("a\\/\"\b\f\n\r\tz"), R"(a\\\/\"\b\f\n\r\tz)");
  EXPECT_EQ(ConvertJson::Format(R"({"a": 1, "b": [1, 2], "c": {}, "t": "x:{y}"})"),
            "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"c\": {},\n\t\"t\": \"x:{y}\"\n}");
}

}  // namespace
}  // namespace marvolune
