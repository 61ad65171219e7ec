/*
 * Plays a designer's level from the debug panel against a local server that counts its requests.
 * The fixture boots the game, turns on debug mode and walks to the debug scene, so each test
 * starts with the panel open. The tests then type the server's address and a level number, press
 * start, and judge by the active scene, the models and the request counts whether a run began.
 */
#include <gmock/gmock.h>

#include "app/state/debug_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "level/level_fixture.h"
#include "level/run_level_resources_model.h"
#include "platform/storage/preferences.h"
#include "support/server_test.h"
#include "support/sound_files.h"

namespace marvolune {
namespace {

// The debug panel's design levels, by its own controls: a level and its music from a designer's server on loopback.
class DesignLevelTest : public ServerTest {
 protected:
  // The debug preference is written to a running host and followed by a restart, after which the
  // menu offers DebugBtn. The notice has to be gone before that button is tapped.
  void SetUp() override {
    StoreSave(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 120);
    ASSERT_TRUE(host->Get<platform::Preferences>().SetInt("enable_debug", 1));
    Restart();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->WaitReady("NoticePop/CloseBtn");
    driver->Tap("NoticePop/CloseBtn");
    driver->Seconds(0.5);
    driver->Tap("NoticePop/CloseBtn");
    driver->WaitGone("NoticePop");
    driver->WaitReady("DebugBtn");
    driver->Tap("DebugBtn");
    driver->WaitScene("DebugScene");
    driver->WaitReady("AddCoinButton");
  }

  // Replaces what a field holds with this text.
  void Write(std::string_view field, std::string text) {
    // End puts the caret behind the text, so that the backspaces reach all of it. Their number is
    // read once, before the first one shortens the field.
    driver->Tap(field);
    driver->Press(platform::Key::End);
    for (size_t i = driver->TextOf(field).size(); i > 0; --i) driver->Press(platform::Key::Backspace);
    driver->Type(std::move(text));
    driver->Press(platform::Key::Enter);
  }

  // Scrolls the first page to the design tools.
  void ToDesignTools() {
    driver->Wheel({270, 600}, -6);
    driver->WaitReady("StartDesignGameBtn");
  }

  // Optional because a driver needs the host, which SetUp boots and restarts first.
  std::optional<drive::Driver> driver;
};

// The address and the level number make the two paths: level 12 asks for level12.json and
// level12.mp3 under /studio.
TEST_F(DesignLevelTest, TheLevelAndItsMusicComeFromTheDesignServerOnlyWithTheSwitchOn) {
  // Must match the number of blocks in the level served below, since the run's count is compared
  // with it at the end.
  constexpr int kCubes = 3;
  server.Serve("/studio/level12.json", {LevelJson(R"({"beat": 4, "key": 7, "datamodel": "track_cube"},)"
                                                  R"({"beat": 5, "key": 7, "datamodel": "track_cube"},)"
                                                  R"({"beat": 6, "key": 7, "datamodel": "track_cube"})",
                                                  12)});
  server.Serve("/studio/level12.mp3", {Mp3File([](double) { return 0.0; }, 8)});
  ToDesignTools();
  Write("DesignIPInputField", server.Url() + "/studio");
  Write("DesignLevelInputField", "12");

  // The fields are already filled in, so the switch is all that holds this press back. The
  // second's wait gives a request time to show up before the count is read.
  driver->Tap("StartDesignGameBtn");
  driver->Seconds(1);
  EXPECT_EQ(Scenes::ActiveName(), "DebugScene") << "the switch is off: nothing starts";
  EXPECT_EQ(server.RequestsFor("/studio/level12.json"), 0);

  driver->Tap("DesignModelToggle");
  driver->Tap("StartDesignGameBtn");
  driver->WaitScene("GameScene");
  // GameScene is already active while the loading screen still covers it, so the counts and models
  // are read only once that screen has gone.
  ASSERT_TRUE(Await([&] { return !driver->IsVisible("GameLoding"); }));
  EXPECT_EQ(server.RequestsFor("/studio/level12.json"), 1);
  EXPECT_EQ(server.RequestsFor("/studio/level12.mp3"), 1);
  EXPECT_EQ(Get<IRunModel>().level, 12);
  EXPECT_EQ(Context::Root()->Get<IRunLevelResourcesModel>().BeatModelsCount, kCubes);
}

// A level that the catalogue can't give an entry for starts nothing and asks the server for nothing.
TEST_F(DesignLevelTest, ALevelBelowOneOrAnEmptyCatalogueStartsNothing) {
  const int levelBefore = Get<IRunModel>().level;
  ILevelConfigModel& catalogue = Get<ILevelConfigModel>();
  ASSERT_FALSE(catalogue.Entities.empty());
  ToDesignTools();
  Write("DesignIPInputField", server.Url() + "/studio");
  driver->Tap("DesignModelToggle");
  // Checked first, because with the switch off nothing would start anyway and the cases below
  // would prove nothing.
  ASSERT_TRUE(Get<IDebugModel>().ForDesign);
  struct Case {
    const char* level;
    bool emptyCatalogue;
  };
  // Two numbers below one with the catalogue intact, then a valid number with nothing in the
  // catalogue to build its entry from.
  for (const Case& c : {Case{"0", false}, Case{"-3", false}, Case{"12", true}}) {
    Write("DesignLevelInputField", c.level);
    Levels kept;
    // The catalogue is empty only for the tap itself and is put back before the next frames run,
    // so that the rest of the game and the next case find it whole.
    if (c.emptyCatalogue) kept = std::exchange(catalogue.Entities, {});
    driver->Tap("StartDesignGameBtn");
    if (c.emptyCatalogue) catalogue.Entities = std::move(kept);
    driver->Seconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "DebugScene") << c.level;
    EXPECT_EQ(Get<IRunModel>().level, levelBefore) << c.level;
    EXPECT_EQ(Get<IDebugModel>().DesignLevel, 0) << c.level;
  }
  EXPECT_EQ(server.RequestsFor("/studio/level12.json"), 0);
}

}  // namespace
}  // namespace marvolune
