/*
 * Drives reflection over plain structs, first field by field and then through the type registry.
 * The Field tests read a Sample through FieldsOf and FindField, type text into the fields and
 * reset them. The registry tests share a fixture that registers Settings and GameModel under
 * names, then resolve text to a type, pair that type with an instance in an Inspected, and reach
 * fields and methods by name. Because the registry and the Settings instance outlive a single
 * test, the fixture's constructor registers its types and restores the settings before each one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/core/record.h"
#include "engine/core/type_registry.h"
#include "engine/input/application.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "platform/storage/profile.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The numbering starts at 1, so 0 names no lane. That is why clearing a lane is expected to land
// on Left (1), while an int clears to 0.
enum class Lane { Left = 1, Middle, Right };
// The parameter only selects the overload by enum type. The array is static because the returned
// span merely points at it and has to stay valid after the call.
std::span<const Enumerator> EnumeratorsOf(Lane) {
  static constexpr Enumerator kLanes[] = {{1, "Left"}, {2, "Middle"}, {3, "Right"}};
  return kLanes;
}
enum class Mood { Calm, Wild };  // known by its numbers alone

// These initialisers are also what a cleared record goes back to: a Stage whose lane was set to 4
// or 9 reads 2 again after Reset.
struct Stage {
  int lane = 2;
  std::string secret = "s3cr3t";
  FIELDS(lane, secret)
};

// The initial values are repeated in the "before" column of the table below, so the two have to
// change together. The total lies beyond the 32-bit range, which shows that it isn't cut short on
// the way to text.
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
  // Named gives a field a JSON name that differs from its member name. This one holds a comma and
  // parentheses, so the macro's argument list must not be split inside the quotes.
  FIELDS(count, total, small, on, title, lane, mood, speed, styles, owned, Named("stage, (record)", stage), best,
         shared)
};

// Each field: its kind and type as the tools name them, then what it shows at first, after being typed into and
// after being cleared. A refused text leaves the field as it was.
TEST(Field, ReadsWritesAndClearsEachKind) {
  // One row is one attempt at typing. Where afterTyping equals before, the row says that the text
  // is refused, so an accepted text has to differ from the initial one.
  struct Case {
    std::string_view member;
    FieldKind kind;
    std::string_view type, before, typed, afterTyping, afterClearing;
  };
  // The refusals probe limits and spelling: 3000000000 is above the int32 maximum of 2147483647,
  // 256 is above the uint8 maximum of 255, and 12x has a trailing letter. Lane takes a name or a
  // listed number, so 1 becomes Left and 7 is refused, while Mood takes 0 but not Calm. Typing
  // {"lane":4} into the record leaves its secret as it was. A float keeps its value when cleared.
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
    // Each row gets a fresh Sample, so rows for the same member don't see one another's edits.
    Sample sample;
    const std::vector<Field> fields = FieldsOf(sample);
    const Field* field = FindField(fields, test.member);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Kind(), test.kind);
    // Only the end of the type name is compared, which leaves room for a qualifier in front of it.
    EXPECT_THAT(std::string(field->TypeName()), testing::EndsWith(test.type));
    EXPECT_EQ(field->Text(), test.before);
    // The expected result comes from the table: 777 changes "5", so SetText has to return true;
    // 12x leaves "5", so it has to return false.
    EXPECT_EQ(field->SetText(test.typed), test.afterTyping != test.before);
    EXPECT_EQ(field->Text(), test.afterTyping);
    // The reset works on the typed value, not on the initial one. For best that means 3 becomes 0
    // and not null, since an optional that holds a value goes on holding one.
    field->Reset();
    EXPECT_EQ(field->Text(), test.afterClearing);
  }
}

// Resetting a holder clears what it holds and keeps the holder itself, while an empty holder stays
// empty.
TEST(Field, ClearingLeavesHoldersHoldingAndAbsentValuesAbsent) {
  Sample sample;
  sample.stage.lane = 9;
  // A second pointer to the same Stage lets the test tell a Stage cleared in place from one
  // replaced by a new object.
  const std::shared_ptr<Stage> held = sample.shared;
  held->lane = 9;
  const std::vector<Field> fields = FieldsOf(sample);
  for (const Field& field : fields) field.Reset();

  EXPECT_EQ(sample.shared, held);
  EXPECT_EQ(held->lane, 2);
  EXPECT_EQ(sample.stage.lane, 2);
  EXPECT_TRUE(FindField(fields, "best")->Absent());
  EXPECT_EQ(sample.speed, 1.5f);

  // The fields were made while the pointer was still set. They have to see that it is empty now,
  // so a field reads its member at the time of the call.
  sample.shared.reset();
  const Field* shared = FindField(fields, "shared");
  shared->Reset();
  EXPECT_TRUE(shared->Absent());
  // Typing into an empty holder has to create the Stage that takes the value.
  EXPECT_TRUE(shared->SetText(R"({"lane":5})"));
  EXPECT_EQ(sample.shared->lane, 5);
}

TEST(Field, IsFoundByItsMemberAndByItsJsonName) {
  Sample sample;
  const std::vector<Field> fields = FieldsOf(sample);
  // Comparing the pointers shows that both names lead to the same entry of the list, not to two
  // entries that look alike.
  EXPECT_EQ(FindField(fields, "stage"), FindField(fields, "stage, (record)"));
  EXPECT_EQ(FindField(fields, "stage")->Member(), "stage");
  EXPECT_EQ(FindField(fields, "count")->Member(), "count");
  EXPECT_FALSE(FindField(fields, "Stage"));
  EXPECT_EQ(ToJson(sample.stage), R"({"lane":2,"secret":"s3cr3t"})");
  // The raw string needs its own delimiter j, because the text contains a closing parenthesis
  // followed by a quote, which would end a plain raw string.
  EXPECT_THAT(ToJson(sample), HasSubstr(R"j("stage, (record)":{"lane":2)j"));
}

struct Settings {
  // The instance is created on the first call and then lives as long as the process, so a change
  // made in one test would be seen by the next.
  static Settings& Get() {
    static Settings settings;
    return settings;
  }
  std::string DebugMsg = "hello";
  int DebugIndex = 0;
  std::string password = "hunter2";
  FIELDS(DebugMsg, DebugIndex, password)
};

// The virtual destructor makes the class polymorphic, so an object's real type can be found
// through a Model reference. Model itself isn't registered under any name.
class Model {
 public:
  virtual ~Model() = default;
  int UnlockedCount() const { return static_cast<int>(levels.size()); }
  void Forget() { levels.clear(); }

  std::vector<int> levels{1, 2};
  Stage stage;
  FIELDS(levels, stage)
};

// Adds nothing of its own: the fields and methods reached through the registered GameModel are
// those declared in Model.
class GameModel : public Model {};

class RegistryTest : public EngineTest {
 protected:
  // The types member has its initialiser, so it is already bound to the registry when this body
  // runs.
  RegistryTest() {
    // One supplies the function that yields the single instance, which Instance() later hands out.
    types.Add<Settings>("GameSetting").One(&Settings::Get).KeepOut("password");
    types.Add<GameModel>("GameModel")
        .Method("UnlockLevelCount", &Model::UnlockedCount)
        .Method("Forget", &Model::Forget)
        .KeepOut("SECRET");
    // Undoes edits that an earlier test made to the shared instance, such as DebugMsg set to
    // "changed".
    Settings::Get() = {};
  }

  TypeRegistry& types = TypeRegistry::Get();
};

TEST_F(RegistryTest, FindsTypesByNameAndMembersByText) {
  struct Case {
    std::string_view text, typeName, member, foundType;
  };
  // The text splits at its last dot, so engine.Time.Frame gives engine.Time and Frame. Without a
  // dot the whole text is the member, and a type is found only if the text names one, as
  // Application does and DebugMsg doesn't. An unknown type still yields both parts, with a null
  // type.
  const Case cases[] = {
      {"GameSetting.DebugMsg", "GameSetting", "DebugMsg", "GameSetting"},
      {"engine.Application.version", "engine.Application", "version", "engine.Application"},
      {"UnityApplication.platform", "UnityApplication", "platform", "engine.Application"},
      {"Application", "", "Application", "engine.Application"},
      {"DebugMsg", "", "DebugMsg", ""},
      {"Nowhere.DebugMsg", "Nowhere", "DebugMsg", ""},
      {"engine.Time.Frame", "engine.Time", "Frame", "engine.Time"},
  };
  for (const Case& test : cases) {
    const TypeRegistry::MemberPath path = types.Resolve(test.text);
    EXPECT_EQ(path.typeName, test.typeName) << test.text;
    EXPECT_EQ(path.member, test.member) << test.text;
    EXPECT_EQ(path.type ? path.type->Name() : "", test.foundType) << test.text;
  }
}

TEST_F(RegistryTest, ReachesOnlyWhatIsRegistered) {
  const InspectedType& settings = *types.Find("GameSetting");
  // An Inspected is a type together with the address of an object of that type; here the address
  // comes from the accessor given to One.
  const Inspected statics{&settings, settings.Instance()};
  ASSERT_TRUE(statics);
  EXPECT_TRUE(statics.FindField("DebugMsg")->SetText("changed"));
  EXPECT_EQ(Settings::Get().DebugMsg, "changed");
  EXPECT_FALSE(statics.FindField("password"));
  // Get was handed over as the accessor and not through Method, so it can't be called by name.
  EXPECT_FALSE(statics.FindMethod("Get"));

  GameModel model;
  Model& seen = model;
  const Inspected inspected = types.Of(seen);  // by what it is, not how it is held
  ASSERT_TRUE(inspected);
  EXPECT_EQ(inspected.type->Name(), "GameModel");
  // The result arrives as JSON: the two initial levels give 2. Forget returns void, so its call
  // gives nullopt instead of a JSON null.
  EXPECT_EQ(inspected.Call(*inspected.FindMethod("UnlockLevelCount")), Json(2));
  EXPECT_EQ(inspected.Call(*inspected.FindMethod("Forget")), std::nullopt);
  EXPECT_TRUE(model.levels.empty());
  // The field of another type that keeps its secret: not reachable, but shown in JSON unless a type keeps it out.
  const std::optional<Field> stage = inspected.FindField("stage");
  // The registry's TextOf leaves out the kept-out member inside the nested Stage, while the
  // field's own Text shows it. Code that displays values has to choose between the two.
  EXPECT_THAT(types.TextOf(*stage), Not(HasSubstr("s3cr3t")));
  EXPECT_THAT(stage->Text(), HasSubstr("s3cr3t"));

  // An object that really is a Model has no registered type, although the registered GameModel
  // derives from it.
  Model plain;
  EXPECT_FALSE(types.Of(plain));
  EXPECT_FALSE(types.Find("Model"));
}

TEST_F(RegistryTest, SearchesTheEnginesTypesFirstAndKnowsTheApplication) {
  types.Add<Settings>("engine.Application");  // the game can't stand in for the engine's own
  // ProfileFolder is expected to return this profile's folder, so the profile is put in place
  // before the call.
  host.Emplace<platform::Profile>();
  host.screenWidth = 768;
  Application::Get().version = "2.5.0";

  // The short name has to lead to the engine's type even though Settings was just added under the
  // full one.
  const InspectedType& application = *types.Resolve("Application.version").type;
  const Inspected info{&application, application.Instance()};
  EXPECT_EQ(info.FindField("version")->Text(), "2.5.0");
  EXPECT_EQ(info.FindField("platform")->Text(), "Linux");
  EXPECT_EQ(info.Call(*info.FindMethod("ProfileFolder")), Json(host.Get<platform::Profile>().folder.string()));
  EXPECT_EQ(info.Call(*info.FindMethod("ScreenWidth")), Json(768));
  EXPECT_EQ(types.Types().front()->Name().substr(0, 7), "engine.");
}

TEST_F(RegistryTest, ListsLiveObjectsAndLoadsAnyKindByPath) {
  Object::Create("Far", Object::Create("Rig"))->Add<Camera>();
  // An inactive object still counts as live, so Near is expected in the list.
  Object::Create("Near")->Add<Camera>()->object.SetActive(false);
  const InspectedType& cameras = *types.Find("engine.Camera");
  std::vector<std::string> names;
  // Live() gives untyped addresses, which mean something only together with the InspectedType that
  // listed them.
  for (void* camera : cameras.Live()) {
    const Inspected inspected{&cameras, camera};
    names.push_back(inspected.Call(*cameras.FindMethod("Name"))->AsString());
  }
  EXPECT_THAT(names, ElementsAre("Far", "Near"));

  Resources::AddTemplate("Prefabs/debug/Panel", [] { return Node("Panel"); });
  Resources::Add<Stage>("Configs/stage", [] { return std::make_shared<Stage>(); });
  // LoadAny is given no type, so the result carries one: the template comes back as a Node and the
  // config as a Stage. That type then finds the matching InspectedType.
  const AnyAsset panel = Resources::LoadAny("Prefabs/debug/Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel.type, TypeOf<Node>());
  const InspectedType& nodes = *types.Find(panel.type);
  // The Inspected holds a plain address, so panel has to stay alive while it is used.
  const Inspected template_{&nodes, panel.asset.get()};
  EXPECT_EQ(template_.Call(*nodes.FindMethod("Name")), Json("Panel"));
  EXPECT_EQ(Resources::LoadAny("Configs/stage").type, TypeOf<Stage>());
  EXPECT_FALSE(Resources::LoadAny("Configs/none"));
}

}  // namespace
}  // namespace engine
