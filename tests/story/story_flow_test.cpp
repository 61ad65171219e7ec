#include <gmock/gmock.h>

#include "app/signals/app_signals.h"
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
    StoreSave(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": 27})");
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
  flow.StartGame(999);
  driver->Seconds(2);
  EXPECT_EQ(Scenes::ActiveName(), "StoryScene");
  EXPECT_EQ(Get<IRunModel>().CurScene(), GameScene::Story);
}

}  // namespace
}  // namespace marvolune
