#include <gmock/gmock.h>

#include "data/config/config_model.h"
#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/locale/locale.h"
#include "engine/script/script.h"
#include "engine/script/script_runtime.h"
#include "story/scene/chapter_progress.h"
#include "story/scene/story_commands.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::IsEmpty;

// The chapters that ship: each script reads without a fault, and every text that a player reads has its words in
// every language, none of them the English.
class StoryContentTest : public GameTest {
 protected:
  StoryContentTest() { Boot(); }
};

TEST_F(StoryContentTest, EveryChapterReadsAndSpeaksEveryLanguage) {
  ASSERT_TRUE(RunUntil([] { return !Get<IConfigModel>().StoryData.empty(); }));
  ScriptRuntime& runtime = ScriptRuntime::Get();
  AddStoryCommands(runtime.commands);
  const Locale& locale = Locale::Get();
  std::vector<std::string> missing;
  for (const ConfigStoryData& chapter : Get<IConfigModel>().StoryData) {
    const std::optional<std::string> text = GetService<Package>().Read("Story/" + chapter.storyScript + ".txt");
    ASSERT_TRUE(text) << chapter.storyScript;
    const ParsedScript parsed = ReadScript(chapter.storyScript, *text, runtime.commands);
    EXPECT_THAT(parsed.faults, IsEmpty()) << chapter.storyScript;
    ASSERT_TRUE(parsed.script);
    EXPECT_TRUE(parsed.script->FindLabel(kStartStage)) << chapter.storyScript;
    for (const LocalisableText& written : parsed.script->texts) {
      if (!locale.Find(written.term) || locale.IsName(written.term)) {
        missing.push_back(written.term + " " + written.written);
        continue;
      }
      for (int lang = 1; lang < kLangCount; ++lang) {
        const std::string* words = locale.Find(written.term, static_cast<Lang>(lang));
        EXPECT_TRUE(words && *words != *locale.Find(written.term, Lang::English))
            << written.term << " in " << LanguageOf(static_cast<Lang>(lang)).code;
      }
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace marvolune
