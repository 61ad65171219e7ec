/*
 * Checks the engine's basic data types: records and JSON, the ordered map, number formatting and
 * parsing, dates and random numbers. A struct lists its members in FIELDS, and the JSON functions
 * write them in that order and read them back by name. Most record tests therefore compare whole
 * JSON texts, which catches a change in order, number style or defaults at once. Malformed input
 * is tested beside good input, since some of it must be refused and some must leave a field as it
 * was.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/record.h"
#include "support/time_zone.h"

namespace engine {
namespace {

using testing::ElementsAre;

enum class Shape { Cube, Sting };

struct Piece {
  // Not 0, so that a lane nobody set can be told from lane 0.
  int lane = -1;
  Shape shape = Shape::Cube;
  FIELDS(lane, shape)
};

struct Track {
  int64_t id = 0;
  float speed = 0.1f;
  bool isDefault = false;
  std::string name;
  Vec3 size{0};
  Piece first;
  std::vector<std::shared_ptr<Piece>> pieces;
  std::optional<std::vector<bool>> flags;
  OrderedMap<std::string, unsigned> counts;
  // The name holds a comma and an unclosed parenthesis, which must not split or end the list.
  FIELDS(id, speed, Named("default, (really", isDefault), name, size, first, pieces, flags, counts)
};

TEST(Record, RoundTripsEveryKindOfFieldInOrder) {
  // The id is 2^53 + 1, which a double can't hold, and 4000000000 is too big for a signed 32-bit
  // int. "z" stands before "a" to show that counts isn't sorted.
  const std::string text =
      R"({"id":9007199254740993,"speed":0.3,"default, (really":true,"name":"夜\"\n","size":{"x":1.5,"y":2.0,"z":-4.0},)"
      R"("first":{"lane":2,"shape":1},"pieces":[{"lane":4,"shape":0}],"flags":[true],"counts":{"z":4000000000,"a":2}})";
  // The three bytes in front are a UTF-8 byte order mark, which reading skips.
  EXPECT_EQ(ToJson(FromJson<Track>("\xEF\xBB\xBF" + text)), text);
}

TEST(Record, OverwritingKeepsAbsentFieldsAndReplacesLists) {
  auto track = FromJson<Track>(R"({"name":"a","first":{"lane":2,"shape":1},"pieces":[{},null],"unknown":[1]})");
  // A null in the list makes a default Piece, not a null pointer.
  EXPECT_EQ(track.pieces.at(1)->lane, -1);
  EXPECT_FALSE(track.flags);
  EXPECT_FALSE(WriteValue(track).Find("flags"));

  // A number too large is clamped to the int's limit, and "3" is read as 3. Values of the wrong
  // kind, as for name and speed, change nothing. The nested object is updated in place and keeps
  // its shape, while the list of two is replaced by a list of one.
  FromJsonOverwrite(R"({"first":{"lane":1e30},"pieces":[{"lane":"3"}],"flags":[],"name":{},"speed":"x"})", track);
  EXPECT_EQ(ToJson(track.first), R"({"lane":2147483647,"shape":1})");
  EXPECT_EQ(ToJson(track.pieces), R"([{"lane":3,"shape":0}])");
  EXPECT_TRUE(track.flags);
  EXPECT_EQ(track.name, "a");
  EXPECT_EQ(track.speed, 0.1f);
}

struct Calendar {
  OrderedMap<int, std::string> byDay;
  OrderedMap<Shape, int> byShape;
  DateTime start;
  FIELDS(byDay, byShape, start)
};

// JSON names its members by text: a map keyed by numbers or enums writes them so and reads back what it wrote, and
// a date reads and writes as a person reads it.
TEST(Record, NumberKeysAndDatesGoAsText) {
  const std::string text = R"({"byDay":{"7":"a","-2":"b"},"byShape":{"1":3},"start":"2027-03-01 12:30:05.250"})";
  EXPECT_EQ(ToJson(FromJson<Calendar>(text)), text);
  EXPECT_EQ(FromJson<Calendar>(text).start, DateTime::Of(2027, 3, 1, 12, 30, 5).AddMilliseconds(250));

  // An entry whose key isn't a number is dropped, and the rest of the map is still read.
  const auto read = FromJson<Calendar>(R"({"byDay":{"x":"not a day","3":"c"},"start":"never"})");
  EXPECT_EQ(ToJson(read.byDay), R"({"3":"c"})");
  EXPECT_EQ(read.start, DateTime{}) << "what isn't a date leaves it";
}

// Members come in the order of the fields when the game wrote them; any other order, a member left out, one that
// isn't a field or one written twice (the first counts) reads the same as that order would.
TEST(Record, ReadsMembersInAnyOrder) {
  const std::string inOrder = R"({"id":7,"speed":0.5,"default, (really":true,"name":"n","first":{"lane":3,"shape":1}})";
  for (const std::string text : {
           R"({"name":"n","first":{"shape":1,"lane":3},"id":7,"default, (really":true,"speed":0.5})",
           R"({"id":7,"speed":0.5,"x":1,"name":"n","default, (really":true,"first":{"lane":3,"shape":1}})",
           R"({"id":7,"speed":0.5,"id":8,"default, (really":true,"name":"n","first":{"lane":3,"shape":1}})",
           R"({"id":7,"first":{"lane":3,"shape":1},"speed":0.5,"default, (really":true,"name":"n","name":"m"})",
       }) {
    EXPECT_EQ(ToJson(FromJson<Track>(text)), ToJson(FromJson<Track>(inOrder))) << text;
  }
  EXPECT_EQ(FromJson<Track>(R"({"speed":0.5,"name":"n"})").id, 0);
}

TEST(Record, RefusesWhatIsNotOneObject) {
  // 1e999 is beyond a double's range and fails the whole text, unlike 1e30 for an int, which is
  // clamped.
  for (std::string text : {"", "[]", "null", "{", "{} {}", "<html>", R"({"speed":1e999})"}) {
    EXPECT_FALSE(TryFromJson<Track>(text)) << text;
  }
  // Nesting this deep must end in a JsonError, not in an overflowing stack.
  EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(Record, AlwaysWritesReadableJson) {
  // JSON has no NaN, and \xE5 begins a UTF-8 sequence that never ends. Speed comes back as 0, not
  // as its default 0.1, so the member is still written.
  const auto read = FromJson<Track>(ToJson(Track{.speed = NAN, .name = "cut \xE5"}));
  EXPECT_EQ(read.speed, 0);
  EXPECT_EQ(read.name, "cut \uFFFD");
}

TEST(Json, ComparesByValue) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":[2.0]})"), Json::Parse(R"({"b":[2],"a":1})"));
  // Both have one member and it is null, so comparing looked-up values without checking the names
  // could take them for equal.
  EXPECT_NE(Json::Parse(R"({"a":null})"), Json::Parse(R"({"b":null})"));
  EXPECT_NE(Json::Parse("[1,2]"), Json::Parse("[2,1]"));
}

TEST(OrderedMap, KeepsOrderAndCopiesAreIndependent) {
  OrderedMap<int, int> map{{9, 1}, {2, 2}, {5, 3}};
  map.erase(2);
  // An erased key that is added again goes to the end, not back to its old place.
  map[2] = 4;
  auto copy = map;
  copy[9] = 7;
  EXPECT_EQ(std::vector(map.begin(), map.end()), (std::vector<std::pair<const int, int>>{{9, 1}, {5, 3}, {2, 4}}));
}

TEST(Format, StylesNumbers) {
  // D2 pads the digits and leaves the sign out of the count. A tie rounds away from zero (2.25
  // gives 2.3), rounding may add a digit and its separator (999.5 gives 1,000), and what rounds to
  // zero loses its minus.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {{5, "D2", "05"},
                                                                   {-5, "D2", "-05"},
                                                                   {-1234567, "N0", "-1,234,567"},
                                                                   {999.5, "N0", "1,000"},
                                                                   {0.15f, "0.0", "0.2"},
                                                                   {2.25, "0.0", "2.3"},
                                                                   {-0.04, "0.0", "0.0"},
                                                                   {9.96f, "0.0", "10.0"},
                                                                   {3, "F", "3.00"},
                                                                   {1.5f, "0.##", "1.5"},
                                                                   {0.1f, "", "0.1"},
                                                                   {100.0f, "", "100"},
                                                                   {123456, "N3", "123,456.000"}};
  for (const auto& [number, style, text] : cases) EXPECT_EQ(number.ToString(style), text);
}

TEST(Format, FillsPlaceholdersAndRefusesBrokenPatterns) {
  // Doubled braces stand for literal ones, so {{{1}}} is "{", argument 1, "}".
  EXPECT_EQ(Format("{1:D2}{0} {{{1}}} {2:0.0}", "m", 7, 0.25f), "07m {7} 0.3");
  // Only argument 0 is given, so {1} is out of range.
  for (auto pattern : {"{1}", "{", "a}", "{}", "{-1}", "{0:Q}", "{0:D-1}"})
    EXPECT_THROW(Format(pattern, 1), FormatError);
}

TEST(Format, ParsesStrictly) {
  EXPECT_EQ(ParseInt(" +57 "), 57);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // 2147483648 is one more than the largest int.
  for (auto text : {"", "5x", "5.0", "+-5", "2147483648", "0x10"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (auto text : {"nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
  EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
}

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime::Of(1601, 1, 1).ticks, 0);
  EXPECT_EQ(DateTime::Of(10000, 1, 1).ticks - 1, DateTime::kMaxTicks);
  // 23:00:07 plus 14 hours is 13:00:07 the next day, which is 29 February as 2028 is a leap year.
  // That is a Tuesday, day 2.
  const DateTime time = DateTime::Of(2028, 2, 28, 23, 0, 7).AddHours(14).AddMilliseconds(45);
  EXPECT_EQ(time.ToString("yyyy:MM:dd HH hh:mm:ss.fff"), "2028:02:29 13 01:00:07.045");
  EXPECT_EQ(time.DayOfWeek(), 2);
  // Ticks before the epoch must round down, to the last second of 1600, not towards zero.
  EXPECT_EQ(DateTime{-1}.ToString(), "1600-12-31 23:59:59");
}

TEST(DateTime, FollowsTheTimeZoneAcrossDaylightSaving) {
  const ScopedTimeZone zone("Europe/Berlin");
  // Clocks in Berlin jump from 02:00 to 03:00 that night: 01:30 is still UTC+1 and 03:30 already
  // UTC+2, so the two lie one hour apart.
  EXPECT_EQ(DateTime::Of(2027, 3, 28, 1, 30).ToUtc(), DateTime::Of(2027, 3, 28, 0, 30));
  EXPECT_EQ(DateTime::Of(2027, 3, 28, 3, 30).ToUtc(), DateTime::Of(2027, 3, 28, 1, 30));
  // A text with an offset is turned into local time: 12:00 at +08:00 is 04:00 UTC, or 06:00 in
  // Berlin's summer. One without an offset is taken as it stands.
  EXPECT_EQ(DateTime::Parse("2027-07-01T12:00:00.5+08:00"), DateTime::Of(2027, 7, 1, 6).AddSeconds(0.5));
  EXPECT_EQ(DateTime::Parse("2027-07-01 12:00"), DateTime::Of(2027, 7, 1, 12));
  for (auto text : {"", "2027-02-30", "2027-13-01", "2027-01-01T25:00", "2027-01-01x"})
    EXPECT_FALSE(DateTime::Parse(text));
}

TEST(Random, RepeatsForASeedAndExcludesItsTop) {
  Random random(7), twin(7);
  EXPECT_EQ(random.Guid(), twin.Guid());
  EXPECT_THAT(random.Guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  std::set<int> seen;
  // 200 draws from four values, so that each turns up and 3, the excluded top, would show itself.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
