/*
 * Checks how the story model and the player's save agree about chapters: which are open, which
 * song each one holds, what they pay and what survives a changed configuration. The fixture boots
 * only the root context and writes three small chapters straight into the configuration model.
 * Each test then calls InitStorySaveData to pair those chapters with save records, changes records
 * by hand where play would, and reads the outcome from either side.
 */
#include <gmock/gmock.h>

#include "app/state/level_config_model.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = PassRewardType;

class StoryTest : public GameTest {
 protected:
  StoryTest() {
    BootRoot();
    // Sections 2 and 3 list the same two songs on purpose: the player uses one of them in section
    // 2, and the hidden section 3 is left with the other.
    Chapters() = {{.chapter = 1, .section = 1, .levelList = {5}},
                  {.chapter = 1, .section = 2, .levelList = {6, 7}, .storyType = int(StoryType::MultiChoose)},
                  {.chapter = 1, .section = 3, .levelList = {6, 7}, .storyType = int(StoryType::Hide)}};
  }

  static std::vector<ConfigStoryData>& Chapters() { return Get<IConfigModel>().StoryData; }
  static IStoryModel& Story() { return Get<IStoryModel>(); }
  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
  // Records follow the order of Chapters(), so index 0 is "1-1" and index 2 is "1-3".
  static StorySaveData& SaveOf(int index) { return *Save().UsrStorySaves.at(index); }
};

TEST_F(StoryTest, TheHiddenChapterTakesTheSongNotChosen) {
  Story().InitStorySaveData();
  EXPECT_TRUE(SaveOf(0).unlock);
  EXPECT_FALSE(SaveOf(1).unlock);
  EXPECT_EQ(Save().UsrStoryDataDictionary.at("1-1").thisLevel, 5);
  // A known chapter that hasn't been played gives 0, an unknown key -1. The extra parentheses keep
  // the macro from splitting its arguments at the commas inside the braces.
  EXPECT_THAT((std::array{Story().FirstPlay("1-1"), Story().FirstPlay("9-9")}), ElementsAre(0, -1));

  SaveOf(0).passed = true;
  Story().RemoveNoPassedStory("1-1");
  EXPECT_TRUE(Story().IsHide());
  EXPECT_EQ(Story().NextProgressLevel()->section, 2);
  // Neither 6 nor 7 has been used yet, so the hidden chapter can't know its song and holds -1.
  EXPECT_EQ(SaveOf(2).thisLevel, -1);

  Story().AddUsedStoryLevel(6);
  Story().RemoveNoPassedStory("1-2");
  EXPECT_FALSE(Story().IsHide());
  EXPECT_EQ(Save().UsrStoryDataDictionary.at("1-3").thisLevel, 7);

  EXPECT_EQ(Story().NextStory()->section, 2);
  Save().CurStory = Story().StoryDataList.back();
  EXPECT_FALSE(Story().HadNextStory());
}

TEST_F(StoryTest, APassedChapterPaysOnceWhatThePlayerLacks) {
  // Levels 5 and 8 exist in the catalogue, while 99 in the reward list below has no entity.
  for (const int id : {5, 8}) Get<ILevelConfigModel>().MapEntities[id] = std::make_shared<Level>(Level{.level = id});
  Save().AddMeme("had");
  Chapters()[0].storyRewardList = {{Type::Level, {"5", "99", "8"}},
                                   {Type::Meme, {"a", "had", "b"}},
                                   {Type::Diamond, {"9"}},
                                   {Type::Decoration, {"cap"}},
                                   {Type::Coin, {"30"}}};
  Story().InitStorySaveData();
  EXPECT_THAT(Story().UnlockStoryReward(true), IsEmpty());

  SaveOf(0).passed = true;
  const RewardQueue queue = Story().UnlockStoryReward(false);
  // Five reward lists shrink to three entries: level 8 alone, the memes without "had", which the
  // save holds already, and the coins. Diamond and Decoration add nothing to the queue.
  ASSERT_EQ(queue.size(), 3);
  EXPECT_EQ(queue[0].level->level, 8);
  EXPECT_THAT(queue[1].memeList, ElementsAre("a", "b"));
  EXPECT_EQ(queue[2].nums, 30);
  EXPECT_TRUE(Save().UsrStoryDataDictionary.at("1-1").gotReward);
  EXPECT_THAT(Story().UnlockStoryReward(false), IsEmpty());
  // Passing true lists the rewards again although gotReward is set, but line by line with the
  // check before the pass, it gives nothing for a chapter that isn't passed.
  EXPECT_EQ(Story().UnlockStoryReward(true).size(), 3);
}

TEST_F(StoryTest, SavesOutlastAChangingConfiguration) {
  Story().InitStorySaveData();
  SaveOf(2).lastStage = "finale";
  // This has to be a copy, because the next lines cut down the live vector that Chapters() refers
  // to.
  const std::vector<ConfigStoryData> all = Chapters();
  Chapters().resize(1);
  Chapters()[0].levelList.clear();
  Story().InitStorySaveData();
  EXPECT_EQ(Story().StoryDataList.size(), 1);
  EXPECT_EQ(SaveOf(0).thisLevel, -1);
  // The only chapter left has no songs, so it doesn't hold back IsAllPass although the test never
  // marked it as passed.
  EXPECT_TRUE(Story().IsAllPass());

  Chapters() = all;
  Story().InitStorySaveData();
  EXPECT_EQ(Story().StoryDataDic.at("1-3")->localSave->lastStage, "finale");
  EXPECT_FALSE(Story().IsAllPass());

  // One record without its chaption is enough to make the next InitStorySaveData drop what the
  // others held: record 2 loses "finale".
  SaveOf(0).chaption.clear();
  Story().InitStorySaveData();
  EXPECT_EQ(SaveOf(2).lastStage, "");
}

TEST_F(StoryTest, ACloudSummaryUnlocksButDoesNotPass) {
  Story().InitStorySaveData();
  // The key "9-9" matches no chapter, so RemoteData has to get past it and still apply "1-2".
  Save().UsrStoryDataDictionary = {{"9-9", {1, true}}, {"1-2", {7, true}}};
  Story().RemoteData();
  EXPECT_TRUE(SaveOf(1).unlock && SaveOf(1).gotReward);
  EXPECT_EQ(SaveOf(1).thisLevel, 7);
  EXPECT_FALSE(SaveOf(1).passed);
}

}  // namespace
}  // namespace marvolune
