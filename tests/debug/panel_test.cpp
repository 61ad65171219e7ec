/*
 * Checks the helpers behind the debug panel and console without opening either. Plain functions
 * are called with text and compared by result; the inspector is given fields of small structs
 * declared here, so that a change made through a field can be read back from the struct. The
 * lighting tests work on cameras of their own, where the panel's switch and the console's line
 * must agree on what counts as lit.
 */
#include <gmock/gmock.h>

#include "debug/console/test_console.h"
#include "debug/panel/panel_actions.h"
#include "debug/panel/scene_lighting.h"
#include "debug/panel/value_inspector.h"
#include "engine/locale/lang.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/text/face.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

// Overwrite goes position by position and never changes the list's length. A part that doesn't
// read as an int keeps the old number, so "9,x,7" over 1,2,3 gives 9,2,7. Missing parts do the
// same, and parts beyond the end are dropped. "9 " with its space and 99999999999, too large for
// an int, both count as unreadable.
TEST(PanelActionsTest, RecentPlaysReadAndWriteAsCommaSeparatedNumbers) {
  EXPECT_EQ(PanelActions::Joined({}), "");
  EXPECT_EQ(PanelActions::Joined({7}), "7");
  EXPECT_EQ(PanelActions::Joined({3, 0, 5}), "3,0,5");

  struct Case {
    const char* typed;
    std::vector<int> expected;
  };
  for (const Case& c :
       {Case{"9,8,7", {9, 8, 7}}, Case{"9", {9, 2, 3}}, Case{"9,x,7", {9, 2, 7}}, Case{"9,8,7,6,5", {9, 8, 7}},
        Case{"", {1, 2, 3}}, Case{",,4", {1, 2, 4}}, Case{"9 ,8", {1, 8, 3}}, Case{"99999999999,8", {1, 8, 3}}}) {
    std::vector<int> numbers{1, 2, 3};
    PanelActions::Overwrite(numbers, c.typed);
    EXPECT_EQ(numbers, c.expected) << c.typed;
  }
}

TEST(PanelActionsTest, TheNoAdsCaptionSaysWhatAPressWillDo) {
  EXPECT_EQ(PanelActions::NoAdCaption(true), "取消无广告");
  EXPECT_EQ(PanelActions::NoAdCaption(false), "开启无广告");
}

// The time comes twice: first on the twelve-hour clock with milliseconds and no AM or PM, then
// after the date, month first, on the 24-hour clock. Half past midnight is therefore 12:30 in
// front and 00:30 behind.
TEST(PanelActionsTest, TheTimeCheckWritesTwelveHourTimeAndTheShortDate) {
  EXPECT_EQ(PanelActions::TimeStamp(DateTime::Of(2027, 3, 1, 15, 4, 5).AddMilliseconds(7)),
            "03:04:05.007 03/01/2027 15:04");
  EXPECT_EQ(PanelActions::TimeStamp(DateTime::Of(2027, 12, 31, 0, 30)), "12:30:00.000 12/31/2027 00:30");
}

// The region is tried first, so zh_TW gets its own entry, while de_AT has none and falls back to
// German. An unknown or empty locale gives null, which the check turns into "none" because a
// string can't be built from null.
TEST(PanelActionsTest, ALocaleIsTakenForTheLanguageOfItsRegionOrElseOfItsLanguage) {
  struct Case {
    const char* locale;
    const char* language;  // null: none
  };
  for (const Case& c : {Case{"pt_BR", "Portuguese"}, Case{"de", "German"}, Case{"de_AT", "German"},
                        Case{"zh_TW", "Chinese_TW"}, Case{"sv_SE", nullptr}, Case{"", nullptr}}) {
    const engine::Language* language = PanelActions::LanguageOfLocale(c.locale);
    EXPECT_EQ(language ? std::string(language->name) : "none", c.language ? c.language : "none") << c.locale;
  }
}

// One member for each kind of value that ShowField treats in its own way.
struct Inspected {
  int coins = 5;
  int64_t score = 7;
  bool vip = false;
  std::string name = "Ada";
  float volume = 0.5f;
  std::vector<int> styleTimes{3, 0, 5};
  FIELDS(coins, score, vip, name, volume, styleTimes)
};

class ValueInspectorTest : public engine::EngineTest {
 protected:
  // The field refers to the fixture's value, so a change made through it lands there. The member
  // must exist, as the lookup's result is dereferenced unchecked.
  Field Named(std::string_view member) { return *engine::FindField(FieldsOf(value), member); }
  Inspected value;
};

TEST_F(ValueInspectorTest, EachButtonDoesItsKindsWork) {
  ValueInspector::ShowField(Named("coins"), DelData::Find, "9");
  EXPECT_EQ(value.coins, 5) << "Get only logs";
  EXPECT_TRUE(log.Contains("qwv  int32 coins 5"));
  ValueInspector::ShowField(Named("coins"), DelData::Modify, "777");
  EXPECT_EQ(value.coins, 777);
  ValueInspector::ShowField(Named("coins"), DelData::Modify, "lots");
  EXPECT_EQ(value.coins, 777) << "what isn't a number leaves it";
  // Nine billion doesn't fit in 32 bits, so a 64-bit member has to be read at its full width.
  ValueInspector::ShowField(Named("score"), DelData::Modify, "9000000000");
  EXPECT_EQ(value.score, 9000000000);
  ValueInspector::ShowField(Named("coins"), DelData::Del, "");
  EXPECT_EQ(value.coins, 0);

  // The flag starts false, Modify makes it true and Del makes it false again, both without any
  // typed text. The Find that follows must leave it so.
  for (const DelData flips : {DelData::Modify, DelData::Del}) {
    const bool before = value.vip;
    ValueInspector::ShowField(Named("vip"), flips, "");
    EXPECT_NE(value.vip, before) << "both change buttons flip a boolean";
  }
  ValueInspector::ShowField(Named("vip"), DelData::Find, "");
  EXPECT_FALSE(value.vip);

  ValueInspector::ShowField(Named("name"), DelData::Modify, "Grace");
  EXPECT_EQ(value.name, "Grace");
  ValueInspector::ShowField(Named("name"), DelData::Del, "");
  EXPECT_EQ(value.name, "");
  for (const DelData change : {DelData::Modify, DelData::Del}) {
    ValueInspector::ShowField(Named("volume"), change, "0.25");
    EXPECT_EQ(value.volume, 0.5f) << "a float is a tuning, which neither change button touches";
  }
  EXPECT_TRUE(log.Contains("qwv  float volume doesn't change"));
}

TEST_F(ValueInspectorTest, AListLogsItsItemsAndClearsInPlace) {
  const std::vector<int>* held = &value.styleTimes;
  ValueInspector::ShowField(Named("styleTimes"), DelData::Find, "");
  EXPECT_TRUE(log.Contains("qwv ListLen = 3"));
  // Items are numbered from zero: List[2] is the third and last.
  EXPECT_TRUE(log.Contains("qwv List[2] : 5"));
  EXPECT_THAT(value.styleTimes, ElementsAre(3, 0, 5));
  ValueInspector::ShowField(Named("styleTimes"), DelData::Modify, "[1]");
  EXPECT_THAT(value.styleTimes, ElementsAre(3, 0, 5)) << "a list changes only by clearing";
  ValueInspector::ShowField(Named("styleTimes"), DelData::Del, "");
  EXPECT_TRUE(value.styleTimes.empty());
  EXPECT_EQ(held, &value.styleTimes);
}

struct Vault {
  std::string secret = "hunter2";
  int coins = 3;
  FIELDS(secret, coins)
};
// Puts the vault one level down, inside a list, so that the rule for Vault has to hold while its
// holder is being written.
struct Holder {
  // The 1 is a count, not a value: the list starts with one default Vault.
  std::vector<Vault> vaults{1};
  FIELDS(vaults)
};

class KeptOutTest : public engine::EngineTest {
 protected:
  // The rule belongs to the type and is registered before the test's body runs, so it is in place
  // when the first value is written.
  KeptOutTest() { TypeRegistry::Get().Add<Vault>("Vault").KeepOut("secret"); }
};

// A method's result and a stored field reach the log by the same care as the inspector's values: what a type keeps
// out stays out at any depth.
TEST_F(KeptOutTest, NoLineOfTheToolsShowsWhatATypeKeepsOut) {
  Holder holder;
  const std::string result = ValueInspector::ResultText(WriteValue(holder));
  const std::string stored = TestConsole::FieldLine(Named("holder", holder));
  // Finding "coins" proves that the vault was written at all; without that, an empty line would
  // pass the second check.
  for (const std::string& line : {result, stored}) {
    EXPECT_THAT(line, testing::HasSubstr("\"coins\"")) << line;
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("hunter2"))) << line;
  }
  // A result that is a string is logged without JSON quotes, and a method that returns nothing
  // gives an empty text.
  EXPECT_EQ(ValueInspector::ResultText(Json("plain")), "plain");
  EXPECT_EQ(ValueInspector::ResultText(std::nullopt), "");
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

using SceneLightingTest = engine::EngineTest;

// The switch returns whether the light is on afterwards: false on the first call, true on the
// second. Going out makes both colours black but keeps alpha at 1, and coming back restores the
// values this camera had, not the defaults.
TEST_F(SceneLightingTest, TheLightFromAroundGoesOutAndComesBackAsItWas) {
  const Ref<Object> object = Object::Create("RunCamera");
  const Ref<Camera> camera = object->Add<Camera>();
  camera->lighting.fromAbove = {0.1f, 0.2f, 0.3f, 1};
  const Color below = camera->lighting.fromBelow;
  const Ref<Camera> other = Object::Create("Preview")->Add<Camera>();
  const Color otherAbove = other->lighting.fromAbove;

  EXPECT_FALSE(SceneLighting::SwitchEnvironment(*camera));
  EXPECT_EQ(camera->lighting.fromAbove, (Color{0, 0, 0, 1}));
  EXPECT_EQ(camera->lighting.fromBelow, (Color{0, 0, 0, 1}));
  EXPECT_EQ(other->lighting.fromAbove, otherAbove) << "other cameras keep theirs";
  EXPECT_TRUE(SceneLighting::SwitchEnvironment(*camera));
  EXPECT_EQ(camera->lighting.fromAbove, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(camera->lighting.fromBelow, below);

  const Json json = SceneLighting::ToJson(camera->lighting);
  EXPECT_FLOAT_EQ(json["fromAbove"]["b"].AsFloat(), 0.3f);
  EXPECT_EQ(json["towardsKey"].Items().size(), 3u);
}

// The console's lighting check reads each of the two lights from around apart: the bounced one, then the sky's.
TEST_F(SceneLightingTest, TheConsoleLogsTheBouncedAndTheSkyLightApart) {
  const Ref<Camera> camera = Object::Create("LitCamera")->Add<Camera>();
  camera->lighting.fromAbove = {0.1f, 0.2f, 0.3f, 1};
  camera->lighting.fromBelow = {0, 0, 0, 1};
  EXPECT_EQ(TestConsole::LightLine(*camera), "LightName: LitCamera isOn: false true");
  camera->lighting.fromBelow = {0.2f, 0.1f, 0.1f, 1};
  camera->lighting.fromAbove = {0, 0, 0, 1};
  EXPECT_EQ(TestConsole::LightLine(*camera), "LightName: LitCamera isOn: true false");
  camera->lighting.fromAbove = {0.1f, 0.2f, 0.3f, 1};
  SceneLighting::SwitchEnvironment(*camera);
  EXPECT_EQ(TestConsole::LightLine(*camera), "LightName: LitCamera isOn: false false")
      << "the panel's switch takes both";
}

// Equal names stand side by side in a sorted list, so finding no equal neighbours means that no
// family is listed twice.
TEST(InstalledFontsTest, EachFamilyOnceInOrder) {
  const std::vector<std::string> families = engine::Face::InstalledFamilies();
  EXPECT_THAT(families, testing::Contains("Noto Sans"));
  EXPECT_TRUE(std::ranges::is_sorted(families));
  EXPECT_EQ(std::ranges::adjacent_find(families), families.end());
}

}  // namespace
}  // namespace marvolune
