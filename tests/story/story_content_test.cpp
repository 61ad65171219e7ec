#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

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
        const std::optional<std::string_view> words = locale.Find(written.term, static_cast<Lang>(lang));
        EXPECT_TRUE(words && *words != *locale.Find(written.term, Lang::English))
            << written.term << " in " << LanguageOf(static_cast<Lang>(lang)).code;
      }
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

// Who may be speaking where a line is met: the portrait shown, which a line carries on to where it jumps, and none
// where the chapter starts, resumes at a saved stage or comes back from its song.
struct Walk {
  int line;
  std::string portrait;
  auto operator<=>(const Walk&) const = default;
};

// The labels that a command's words name: ".breathe" in "goto:.breathe", both of "PreAndNext:retry.passed".
std::vector<std::string> LabelsNamed(std::string_view words, std::string_view key) {
  std::vector<std::string> labels;
  for (size_t at = words.find(key); at != words.npos; at = words.find(key, at + 1)) {
    std::string_view value = words.substr(at + key.size());
    value = value.substr(0, value.find(' '));
    for (const std::string& piece : Split(value, '.')) {
      if (!piece.empty()) labels.push_back(piece);
    }
  }
  return labels;
}

// Every line's speaker is the one whose portrait shows, on every path through the chapter: a player never reads Mira
// under Kip's face.
TEST_F(StoryContentTest, EveryLineIsSpokenUnderItsSpeakersPortrait) {
  ASSERT_TRUE(RunUntil([] { return !Get<IConfigModel>().StoryData.empty(); }));
  ScriptRuntime& runtime = ScriptRuntime::Get();
  AddStoryCommands(runtime.commands);
  std::vector<std::string> faults;
  for (const ConfigStoryData& chapter : Get<IConfigModel>().StoryData) {
    const std::optional<std::string> text = GetService<Package>().Read("Story/" + chapter.storyScript + ".txt");
    ASSERT_TRUE(text) << chapter.storyScript;
    const ParsedScript parsed = ReadScript(chapter.storyScript, *text, runtime.commands);
    ASSERT_TRUE(parsed.script) << chapter.storyScript;
    const Script& script = *parsed.script;
    const std::vector<std::string> written = Split(*text, '\n');
    const auto lineOf = [&](const std::string& label) {
      const std::optional<int> line = script.FindLabel(label);
      EXPECT_TRUE(line) << chapter.storyScript << " names no label " << label;
      return line.value_or(static_cast<int>(script.lines.size()));
    };
    // Where a chapter begins afresh: its start, the stages it resumes at, and where its song returns.
    std::vector<Walk> open{{lineOf(std::string(kStartStage)), ""}};
    for (const std::string& line : written) {
      if (!line.starts_with('@')) continue;
      // A stage that no label bears, as "completeAll", only marks the chapter's progress.
      for (const std::string& label : LabelsNamed(line, "stage:")) {
        if (const std::optional<int> at = script.FindLabel(label)) open.push_back({*at, ""});
      }
      for (const std::string& label : LabelsNamed(line, "PreAndNext:")) open.push_back({lineOf(label), ""});
    }
    std::set<Walk> seen;
    while (!open.empty()) {
      Walk walk = open.back();
      open.pop_back();
      bool choices = false;
      for (; walk.line < std::ssize(script.lines) && seen.insert(walk).second; ++walk.line) {
        const ScriptLine& line = script.lines[walk.line];
        const std::string_view words = written[walk.line];
        if (line.kind == ScriptLine::Kind::Dialogue && !line.speaker.Empty()) {
          const std::string speaker(words.substr(0, words.find(": ")));
          if (speaker != walk.portrait) {
            faults.push_back(fmt::format("{}:{}: {} speaks under {}", chapter.storyScript, walk.line + 1, speaker,
                                         walk.portrait.empty() ? "no portrait" : walk.portrait + "'s portrait"));
          }
        }
        if (line.kind != ScriptLine::Kind::Command) continue;
        const std::string_view alias = words.substr(1, words.find(' ') - 1);
        const std::string_view rest = words.substr(std::min(words.find(' '), words.size()));
        if (alias == "Char") {
          const std::string_view name = Trim(rest);
          walk.portrait = std::string(name.substr(0, name.find('.')));
        } else if (alias == "Goto" || alias == "CheckPlayerNameGoto") {
          for (const std::string& label : LabelsNamed(rest, " .")) open.push_back({lineOf(label), walk.portrait});
          if (alias == "Goto") break;
        } else if (alias.ends_with("hoice")) {
          choices = true;
          for (const std::string& label : LabelsNamed(rest, "goto:.")) open.push_back({lineOf(label), walk.portrait});
        } else if ((alias == "Stop" && choices) || alias == "ChangeScene" || alias == "NextStory") {
          break;  // on at a choice's label, in the song, or in the next chapter
        }
      }
    }
  }
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace marvolune
