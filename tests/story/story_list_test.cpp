#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "platform/storage/preferences.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// In debug mode the story page opens the list of every chapter, which shows their marks and enters a locked one.
class StoryListTest : public GameTest {
 protected:
  void SetUp() override {
    platform::Preferences(profile.path).SetInt("enable_debug", 1);
    StoreSave(
        R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": 27,
                  "usrLevelData": {"_keys": [27], "_values": [{"level": 27, "star": 3, "unlock": true}]},
                  "usrStorySaves": [{"chaption": "1-1", "unlock": true, "passed": true, "thisLevel": 27, "gotReward": true}]})");
    Boot();
    driver.emplace(*host);
    ToTheMenuPastTheNotices(*driver, 3);
  }

  std::optional<drive::Driver> driver;
};

TEST_F(StoryListTest, TheListShowsEveryChapterWithItsMarksAndEntersALockedOne) {
  // The passed chapter's song is played from its cell now; the next chapter's song still leads to the page.
  driver->Seconds(1);
  driver->Tap("StoryPlayBtn");
  driver->WaitReady("StoryPage/ListBtn");
  driver->Tap("StoryPage/ListBtn");
  driver->WaitReady("StoryListPop/CloseBtn");
  EXPECT_EQ(driver->TextOf("Cell[0]/chapter"), "1-1");
  EXPECT_EQ(driver->TextOf("Cell[2]/name"), "Encore");
  EXPECT_TRUE(driver->IsVisible("Cell[0]/passed") && !driver->IsVisible("Cell[0]/unLock"));
  EXPECT_TRUE(driver->IsVisible("Cell[1]/unLock") && !driver->IsVisible("Cell[1]/passed"));
  EXPECT_TRUE(driver->IsVisible("Cell[2]/unLock"));
  driver->Tap("Cell[2]");
  driver->WaitScene("StoryScene");
  EXPECT_EQ(Get<IUsrDataModel>().CurStory->localSave->chaption, "1-3");
  EXPECT_FALSE(Get<IUsrDataModel>().CurStory->localSave->unlock);
}

// A chapter's card shows its song's stars, and the page shown again lists the same chapters.
TEST_F(StoryListTest, ThePageShowsItsStarsAndTheSameChaptersEachTime) {
  driver->Seconds(1);
  driver->Tap("StoryPlayBtn");
  driver->WaitReady("StoryPage/ListBtn");
  const auto chapters = [&] {
    std::vector<std::string> shown;
    for (int i = 0; driver->IsVisible(fmt::format("StoryItem[{}]/ChapterText", i)); ++i)
      shown.push_back(driver->TextOf(fmt::format("StoryItem[{}]/ChapterText", i)));
    return shown;
  };
  const std::vector<std::string> first = chapters();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0], "1-1");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(driver->IsVisible(fmt::format("StoryItem[0]/Light{}", i)), i < 3) << i;
    EXPECT_EQ(driver->IsVisible(fmt::format("StoryItem[0]/Gray{}", i)), i >= 3) << i;
  }
  driver->Tap("StoryPage/CloseBtn");
  driver->Seconds(1);
  driver->Tap("StoryPlayBtn");
  driver->WaitReady("StoryPage/ListBtn");
  driver->Seconds(1);
  EXPECT_EQ(chapters(), first);
}

}  // namespace
}  // namespace marvolune
