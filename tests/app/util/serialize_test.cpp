/*
 * Reads stored JSON text into the saved dictionary and date types and compares what they give
 * back, covering damaged text and numbers out of range as well as good input.
 */
#include "app/util/serialize.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace marvolune {
namespace {

TEST(SerializeDictionary, ReadsWhatCanBeSavedOfADamagedMap) {
  // The first value of a repeated key wins, so keys 1,1,2 with true,false,true keep 1:true and
  // 2:true; keys without a value are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"_keys":[7,3],"_values":[true,false]})", R"({"_keys":[7,3],"_values":[true,false]})"},
      {R"({"_keys":[1,2,3],"_values":[true]})", R"({"_keys":[1],"_values":[true]})"},
      {R"({"_keys":[1,1,2],"_values":[true,false,true]})", R"({"_keys":[1,2],"_values":[true,true]})"},
      {R"({"_keys":[1]})", R"({"_keys":[],"_values":[]})"}};
  for (const auto& [stored, kept] : cases) EXPECT_EQ(ToJson(FromJson<SerializeDictionary<int, bool>>(stored)), kept);
}

TEST(SerializeDateTime, KeepsTheInstantAcrossTimeZones) {
  const ScopedTimeZone tokyo("Asia/Tokyo");
  // Nine o'clock in Tokyo is midnight UTC, which is 19:00 of the day before in New York.
  const std::string stored = ToJson(SerializeDateTime(DateTime::Of(1970, 1, 1, 9)));
  EXPECT_EQ(stored, R"({"value":116444736000000000})");
  const ScopedTimeZone newYork("America/New_York");
  EXPECT_EQ(FromJson<SerializeDateTime>(stored).Local(), DateTime::Of(1969, 12, 31, 19));
}

TEST(SerializeDateTime, OutOfRangeReadsAsTheZeroDate) {
  for (auto text : {R"({"value":-1})", R"({"value":9000000000000000000})", R"({"value":1e40})"}) {
    EXPECT_TRUE(FromJson<SerializeDateTime>(text).IsZero()) << text;
  }
}

}  // namespace
}  // namespace marvolune
