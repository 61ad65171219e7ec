/*
 * Checks the rules around a story chapter: which player names are accepted, which label a chapter
 * starts from, and how versions compare. The start label comes from the save unless the run
 * carries one from a song, and choosing it changes both.
 */
#include "story/scene/chapter_progress.h"

#include <gmock/gmock.h>

#include "app/state/run_model.h"
#include "app/state/settings.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

// A name has 1 to 20 unaccented letters, and a listed word refuses it anywhere inside and in any
// case, as in "BigMoron" and "IDIOTic".
TEST(ChapterProgress, NamesAreLettersOnlyAndNoListedWord) {
  const std::optional<std::string> list = "idiot\r\nmoron\r\n";  // ends with an empty entry, which refuses nothing
  struct Case {
    std::string name;
    bool taken;
  } cases[] = {{"Mira", true},
               {"Mira2", false},
               {"Mi ra", false},
               {"", false},
               {std::string(20, 'a'), true},
               {std::string(21, 'a'), false},
               {"BigMoron", false},
               {"IDIOTic", false},
               {"Miró", false}};
  for (const Case& c : cases) EXPECT_EQ(IsPlayerName(c.name, list), c.taken) << c.name;
  EXPECT_FALSE(IsPlayerName("Mira", std::nullopt)) << "without the list no name is safe";
}

TEST(ChapterProgress, AChapterStartsAtItsLabelOrWhereTheSongSentItBack) {
  RunModel run;
  StorySaveData save;
  EXPECT_EQ(StartStage(save, run), "start");
  // Saving the same stage twice lists it once.
  SaveStageIn(save, "named");
  SaveStageIn(save, "named");
  EXPECT_THAT(save.stageList, ElementsAre("named"));
  EXPECT_EQ(StartStage(save, run), "named");
  // The run's label wins over the saved "named" and becomes the saved one.
  run.BackStoryStage = "retry";
  EXPECT_EQ(StartStage(save, run), "retry");
  EXPECT_EQ(run.BackStoryStage, "") << "the label that a song sent back is used once";
  EXPECT_EQ(save.lastStage, "retry");
  ResetChapter(save);
  EXPECT_EQ(save.lastStage, "start");
  EXPECT_TRUE(save.stageList.empty());
}

// The comparison asks for strictly newer, so 3.7 against 3.7.0 is false. Parts compare as numbers:
// 3.10 is above 3.9.9, though as text it would sort below.
TEST(ChapterProgress, VersionsCompareByTheirNumbers) {
  EXPECT_TRUE(GameSetting::CompareVersion(ParseVersion("4.0.0"), ParseVersion("3.7.0")));
  EXPECT_TRUE(GameSetting::CompareVersion(ParseVersion("3.7.1"), ParseVersion("3.7.0")));
  EXPECT_TRUE(GameSetting::CompareVersion(ParseVersion("3.10"), ParseVersion("3.9.9")));
  EXPECT_FALSE(GameSetting::CompareVersion(ParseVersion("3.7"), ParseVersion("3.7.0")));
  EXPECT_FALSE(GameSetting::CompareVersion(ParseVersion("3.6.9"), ParseVersion("3.7.0")));
}

}  // namespace
}  // namespace marvolune
