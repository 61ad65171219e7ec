#include <gmock/gmock.h>

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "story/scene/story_commands.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The story scene's flow, asked directly as the commands ask it, in a chapter entered from the debug list.
class StoryFlowTest : public GameTest {
 protected:
  void SetUp() override {
    StoreSave(
        R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": 27})");
    Boot();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->Seconds(2);
  }

  // Enters the chapter at this position, as the story page and the list do.
  IStoryFlow& Enter(int chapter) {
    Get<IUsrDataModel>().CurStory = Get<IStoryModel>().StoryDataList.at(chapter);
    Get<LoadSceneSignal>().Dispatch("StoryScene");
    driver->WaitScene("StoryScene");
    driver->WaitUntil([] { return IStoryFlow::Instance.Get() != nullptr; }, "the story's flow");
    driver->Seconds(1);
    return *IStoryFlow::Instance.Get();
  }

  static StorySaveData& SaveOf(int chapter) { return *Get<IUsrDataModel>().UsrStorySaves.at(chapter); }

  std::optional<drive::Driver> driver;
};

TEST_F(StoryFlowTest, PassingAChapterWithoutASongUnlocksTheNextAndStoresIt) {
  IStoryFlow& flow = Enter(1);  // its script chooses its song, and hasn't yet
  ASSERT_EQ(SaveOf(1).thisLevel, -1);
  flow.SaveStage("completeAll");
  EXPECT_TRUE(SaveOf(1).passed);
  EXPECT_TRUE(SaveOf(2).unlock);
  EXPECT_EQ(Get<IUsrDataModel>().usrLevelData.Find(-1), nullptr) << "no song -1 is granted";
  driver->Seconds(0.5);
  EXPECT_TRUE(driver->Save()["usrStorySaves"][2]["unlock"].AsBool()) << "stored after the unlock";
}

TEST_F(StoryFlowTest, ASongTheCatalogueLacksIsRefusedAndTheChapterStays) {
  IStoryFlow& flow = Enter(0);
  const int before = SaveOf(0).thisLevel;
  flow.StartGame(999);
  driver->Seconds(2);
  EXPECT_EQ(Scenes::ActiveName(), "StoryScene");
  EXPECT_EQ(Get<IRunModel>().CurScene(), GameScene::Story);
  EXPECT_EQ(SaveOf(0).thisLevel, before) << "the refused song never reaches the chapter";
  flow.SaveStage("completeAll");
  EXPECT_EQ(Get<IUsrDataModel>().usrLevelData.Find(999), nullptr) << "passing the chapter grants no song 999";
  driver->Seconds(0.5);
  EXPECT_EQ(driver->Save()["usrStorySaves"][0]["thisLevel"].AsInt(), before) << "nor does the stored save";
}

TEST_F(StoryFlowTest, PassingAChapterWhoseSongTheCatalogueLacksGrantsNoSong) {
  IStoryFlow& flow = Enter(0);
  SaveOf(0).thisLevel = 999;  // as a save from a game with more songs may have it
  flow.SaveStage("completeAll");
  EXPECT_TRUE(SaveOf(0).passed);
  EXPECT_TRUE(SaveOf(1).unlock);
  EXPECT_EQ(Get<IUsrDataModel>().usrLevelData.Find(999), nullptr);
}

// The story's way back asks the menu for its page, which opens once the pass's page has laid out its rows.
TEST_F(StoryFlowTest, LeavingTheStoryComesBackToItsPage) {
  Enter(0).BackToMenu();
  driver->WaitScene("MenuScene");
  driver->WaitUntil([] { return Get<IRunModel>().MenuBackToListPage == ListPage::MainMenu; }, "the route");
  driver->Seconds(2);
  EXPECT_EQ(Get<IDataModel>().CurPage, ListPage::Story);
  EXPECT_TRUE(driver->IsVisible("StoryItem[0]/PlayBtn"));
}

}  // namespace
}  // namespace marvolune
