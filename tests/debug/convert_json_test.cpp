#include "debug/console/convert_json.h"

#include <gtest/gtest.h>

namespace marvolune {
namespace {

TEST(ConvertJsonTest, CutsALongTextIntoLinesOfWholeCharacters) {
  const std::string exact(110, 'x');
  EXPECT_EQ(ConvertJson::GetAutoLineString(exact, 110), exact);
  EXPECT_EQ(ConvertJson::GetAutoLineString(exact + "y", 110), exact + "\ny\n") << "111 characters: two lines";
  EXPECT_EQ(ConvertJson::GetAutoLineString("", 110), "");
  // Three characters of three bytes each count as three.
  EXPECT_EQ(ConvertJson::GetAutoLineString("反馈好", 3), "反馈好");
  EXPECT_EQ(ConvertJson::GetAutoLineString("反馈好a", 2), "反馈\n好a\n");
}

}  // namespace
}  // namespace marvolune
