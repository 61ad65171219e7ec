#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/core/record.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

enum class Lane { Left = 1, Middle, Right };
std::span<const Enumerator> EnumeratorsOf(Lane) {
  static constexpr Enumerator kLanes[] = {{1, "Left"}, {2, "Middle"}, {3, "Right"}};
  return kLanes;
}
enum class Mood { Calm, Wild };  // known by its numbers alone

struct Stage {
  int lane = 2;
  std::string secret = "s3cr3t";
  FIELDS(lane, secret)
};

struct Sample {
  int count = 5;
  int64_t total = 9'000'000'000;
  uint8_t small = 7;
  bool on = true;
  std::string title = "夜";
  Lane lane = Lane::Right;
  Mood mood = Mood::Wild;
  float speed = 1.5f;
  std::vector<int> styles{1, 2, 3};
  std::map<std::string, bool> owned{{"sword", true}};
  Stage stage;
  std::optional<int> best;
  std::shared_ptr<Stage> shared = std::make_shared<Stage>();
  FIELDS(count, total, small, on, title, lane, mood, speed, styles, owned, Named("stage, (record)", stage), best,
         shared)
};

// Each field: its kind and type as the tools name them, then what it shows at first, after being typed into and
// after being cleared. A refused text leaves the field as it was.
TEST(Field, ReadsWritesAndClearsEachKind) {
  struct Case {
    std::string_view member;
    FieldKind kind;
    std::string_view type, before, typed, afterTyping, afterClearing;
  };
  const Case cases[] = {
      {"count", FieldKind::Int32, "int32", "5", "777", "777", "0"},
      {"count", FieldKind::Int32, "int32", "5", "3000000000", "5", "0"},
      {"count", FieldKind::Int32, "int32", "5", "12x", "5", "0"},
      {"total", FieldKind::Int64, "int64", "9000000000", "-3000000000", "-3000000000", "0"},
      {"small", FieldKind::Int32, "uint8", "7", "256", "7", "0"},
      {"on", FieldKind::Bool, "bool", "True", "false", "False", "False"},
      {"on", FieldKind::Bool, "bool", "True", "maybe", "True", "False"},
      {"title", FieldKind::Text, "string", "夜", "day", "day", ""},
      {"lane", FieldKind::Enum, "Lane", "Right", "Middle", "Middle", "Left"},
      {"lane", FieldKind::Enum, "Lane", "Right", "1", "Left", "Left"},
      {"lane", FieldKind::Enum, "Lane", "Right", "7", "Right", "Left"},
      {"lane", FieldKind::Enum, "Lane", "Right", "Up", "Right", "Left"},
      {"mood", FieldKind::Enum, "Mood", "1", "0", "0", "0"},
      {"mood", FieldKind::Enum, "Mood", "1", "Calm", "1", "0"},
      {"speed", FieldKind::Float, "float", "1.5", "0.25", "0.25", "0.25"},
      {"styles", FieldKind::List, "list<int32>", "[\n    1,\n    2,\n    3\n]", "[4]", "[\n    4\n]", "[]"},
      {"styles", FieldKind::List, "list<int32>", "[\n    1,\n    2,\n    3\n]", "{}", "[\n    1,\n    2,\n    3\n]",
       "[]"},
      {"owned", FieldKind::Map, "map<string, bool>", "{\n    \"sword\": true\n}", R"({"axe":false})",
       "{\n    \"axe\": false\n}", "{}"},
      {"stage", FieldKind::Record, "Stage", "{\n    \"lane\": 2,\n    \"secret\": \"s3cr3t\"\n}", R"({"lane":4})",
       "{\n    \"lane\": 4,\n    \"secret\": \"s3cr3t\"\n}", "{\n    \"lane\": 2,\n    \"secret\": \"s3cr3t\"\n}"},
      {"best", FieldKind::Int32, "int32?", "null", "3", "3", "0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} typed \"{}\"", test.member, test.typed));
    Sample sample;
    const std::vector<Field> fields = FieldsOf(sample);
    const Field* field = FindField(fields, test.member);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Kind(), test.kind);
    EXPECT_THAT(std::string(field->TypeName()), testing::EndsWith(test.type));
    EXPECT_EQ(field->Text(), test.before);
    EXPECT_EQ(field->SetText(test.typed), test.afterTyping != test.before);
    EXPECT_EQ(field->Text(), test.afterTyping);
    field->Reset();
    EXPECT_EQ(field->Text(), test.afterClearing);
  }
}

TEST(Field, ClearingLeavesHoldersHoldingAndAbsentValuesAbsent) {
  Sample sample;
  sample.stage.lane = 9;
  const std::shared_ptr<Stage> held = sample.shared;
  held->lane = 9;
  const std::vector<Field> fields = FieldsOf(sample);
  for (const Field& field : fields) field.Reset();

  EXPECT_EQ(sample.shared, held);
  EXPECT_EQ(held->lane, 2);
  EXPECT_EQ(sample.stage.lane, 2);
  EXPECT_TRUE(FindField(fields, "best")->Absent());
  EXPECT_EQ(sample.speed, 1.5f);

  sample.shared.reset();
  const Field* shared = FindField(fields, "shared");
  shared->Reset();
  EXPECT_TRUE(shared->Absent());
  EXPECT_TRUE(shared->SetText(R"({"lane":5})"));
  EXPECT_EQ(sample.shared->lane, 5);
}

TEST(Field, IsFoundByItsMemberAndByItsJsonName) {
  Sample sample;
  const std::vector<Field> fields = FieldsOf(sample);
  EXPECT_EQ(FindField(fields, "stage"), FindField(fields, "stage, (record)"));
  EXPECT_EQ(FindField(fields, "stage")->Member(), "stage");
  EXPECT_EQ(FindField(fields, "count")->Member(), "count");
  EXPECT_FALSE(FindField(fields, "Stage"));
  EXPECT_EQ(ToJson(sample.stage), R"({"lane":2,"secret":"s3cr3t"})");
  EXPECT_THAT(ToJson(sample), HasSubstr(R"j("stage, (record)":{"lane":2)j"));
}

}  // namespace
}  // namespace engine
