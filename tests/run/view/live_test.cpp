/*
 * Checks the stream of viewer comments shown during a run, first as plain functions and then as a
 * live view on a stage. The LiveComments tests feed fixed lines, view counts and seeded random
 * numbers to the helpers that split, pool, time and format comments. The LiveTest fixture boots
 * the root, sets the story's watcher multiplier and puts the game view under a stage whose own
 * context holds the signals and the game state. Its stream tests dispatch the init signal before
 * moving the state to Born, then read back cell counts and text. One fixture test reads the
 * shipped comment files instead.
 */
#include <regex>

#include "app/state/run_model.h"
#include "engine/assets/package.h"
#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "run/view/bindings.h"
#include "run/view/game_view.h"
#include "run/view/live_comments.h"
#include "run/view/live_mediator.h"
#include "run/view/live_view.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

TEST(LiveComments, PoolsRepeatTheFrequentLinesAndKeepEmptyOnes) {
  EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
  const Lines frequent{"f1", "f2", "f3"}, normal(10, "n");
  const Lines pool = JoinPools(frequent, normal);
  // The three frequent lines go in six times over beside the ten normal ones, so the pool holds 3
  // * 6 + 10 = 28 lines.
  EXPECT_EQ(std::ranges::count(pool, "f1"), 6);
  EXPECT_EQ(pool.size(), 28u);
  EXPECT_EQ(JoinPools({}, normal).size(), 10u);
}

TEST(LiveComments, MoreViewersBringCommentsFaster) {
  // The pairs sit on the edges of the steps: 100 viewers still wait a full second and 101 don't,
  // and 10000 is the last count with any wait at all.
  const std::pair<int, double> cases[] = {{100, 1}, {101, 0.8}, {1000, 0.5}, {5000, 0.3}, {10000, 0.1}, {10001, 0}};
  for (const auto& [views, seconds] : cases) EXPECT_DOUBLE_EQ(CommentDelay(views), seconds) << views;
}

TEST(LiveComments, ViewersAreTheWatchersTimesTheStoryGiveOrTakeATenth) {
  Random random(3);
  for (int i = 0; i < 50; ++i) {
    // Ten watchers times 3 make 30, and a tenth off the multiplier gives 10 * 2.9 = 29. The upper
    // end, 31, isn't accepted.
    const int shown = ShownViewers(10, 3, random);
    EXPECT_TRUE(shown == 29 || shown == 30) << shown;
  }
  // With five watchers the tenth is worth half a viewer, too little to move the result off 15.
  EXPECT_EQ(ShownViewers(5, 3, random), 15);
}

TEST(LiveComments, NamesAreCapitalisedAndScriptedCommentsSplitInTwo) {
  Random random(11);
  // As a real chat's: letters, digits and an underscore inside, no punctuation or faces.
  const std::regex chatName("[A-Z0-9][A-Za-z0-9_]*");
  // Many draws from one fixed seed reach names of many shapes, while a failing name comes up again
  // on the next run.
  for (int i = 0; i < 2000; ++i) {
    const std::string name = GenerateSurname(random);
    EXPECT_TRUE(std::regex_match(name, chatName)) << name;
  }
  // A line counts as scripted when it holds exactly one colon, with the name before it and the
  // words after. No colon or a second one gives nullopt, so a caller must check before using the
  // parts.
  EXPECT_EQ(SplitComment("Nova:hello"), std::optional(std::pair<std::string, std::string>("Nova", "hello")));
  EXPECT_EQ(SplitComment("no name"), std::nullopt);
  EXPECT_EQ(SplitComment("a:b:c"), std::nullopt);
  const std::string line = CommentLine("Nova", "hi", random);
  EXPECT_TRUE(line.starts_with("<color=#"));
  EXPECT_TRUE(line.ends_with(IsolatedName("Nova") + "</color> : hi")) << "the name is marked as one, for the audit";

  // Scripted comments are searched one round at most.
  std::vector<std::string> all{"no name", "a:b:c", "Nova:hello"};
  // Two of the three lines can't be split, so the search has to step over them to reach the one
  // that can. The result keeps the unsplit line in whole beside its name.
  std::deque<std::string> pool(all.begin(), all.end());
  const auto found = TakeScriptedComment(pool, all, random);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "Nova");
  EXPECT_EQ(found->whole, "Nova:hello");
  std::vector<std::string> unnamed{"no name", "a:b:c"};
  // The pool is empty and no line in the list has a usable name. The call must end with nullopt
  // here, not keep refilling and searching.
  std::deque<std::string> rest;
  EXPECT_EQ(TakeScriptedComment(rest, unnamed, random), std::nullopt);
  std::vector<std::string> none;
  EXPECT_EQ(TakeScriptedComment(rest, none, random), std::nullopt);
}

TEST(LiveComments, AStorysOwnFilesJoinOrReplaceTheStockOnes) {
  const std::map<std::string, std::string> files{{"text/DanMu/Chat.txt", "c1\nc2"},
                                                 {"text/DanMu/Normal/Greeting.txt", "g"},
                                                 {"text/DanMu/Extra/Level1/Chat.txt", "own"},
                                                 {"text/DanMu/Extra/Level1/Comment.txt", "Fan:wow"}};
  // Reads from the map as the loader would from the package. A path that isn't there gives
  // nullopt, which is how the loader tells a missing file from one with text.
  auto read = [&files](const std::string& path) -> std::optional<std::string> {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };
  // Without the replace flag the story's lines are added after the stock ones.
  EXPECT_EQ(LoadLivePools(read, "Level1", false).chat, (Lines{"c1", "c2", "own"}));
  const LivePools replaced = LoadLivePools(read, "Level1", true);
  EXPECT_EQ(replaced.chat, (Lines{"own"}));
  // Replacing works file by file: the story has no greeting of its own, so the stock greeting
  // stays even with the flag set.
  EXPECT_EQ(replaced.greeting, (Lines{"g"}));
  EXPECT_EQ(replaced.special, (Lines{"Fan:wow"}));
  // An empty story name has no folder to read, so there are no special comments.
  EXPECT_TRUE(LoadLivePools(read, "", false).special.empty());
}

TEST(LiveComments, AViewersLanguageSpeaksItsOwnLinesAndEnglishStandsInForTheRest) {
  const std::map<std::string, std::string> files{{"text/DanMu/Chat.txt", "left lane"},
                                                 {"text/DanMu/de/Chat.txt", "linke Spur"},
                                                 {"text/DanMu/Normal/Greeting.txt", "hi"},
                                                 {"text/DanMu/Extra/Level1/Comment.txt", "Fan:wow"},
                                                 {"text/DanMu/de/Extra/Level1/Comment.txt", "Fan:krass"}};
  auto read = [&files](const std::string& path) -> std::optional<std::string> {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };
  // The language folder is tried for each file on its own. Chat has a German file, which takes the
  // place of the English lines and isn't joined to them, while the greeting has none and falls
  // back to English.
  const LivePools german = LoadLivePools(read, "Level1", false, "de");
  EXPECT_EQ(german.chat, (Lines{"linke Spur"}));
  EXPECT_EQ(german.greeting, (Lines{"hi"}));
  // The story's scripted lines go into two pools, the general comments and the special ones, and
  // both must hold the translated text.
  EXPECT_EQ(german.comment, (Lines{"Fan:krass"}));
  EXPECT_EQ(german.special, (Lines{"Fan:krass"}));
  // Nothing exists for French here, so the story loads as if no language had been given.
  EXPECT_EQ(LoadLivePools(read, "Level1", false, "fr").chat, (Lines{"left lane"}));
}

// The stream on a stage with the level's signals, as a story song shows it.
class LiveStage : public Context {
  void MapBindings() override {
    // The game state and these signals are bound to this stage, so a test must fetch them through
    // the stage's context, as Signal and SetState do.
    BindLocal<IGameStateModel, GameStateModel>();
    BindLocalSignals<GameStateUpdateSignal, InitLivePanelSignal, WatchingNumsUpdateSignal, StoryLevelPlayEndSignal,
                     PlayGetStingCrushFXSignal>();
    BindRunView(*this);
  }
};

class LiveStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<LiveStage>(); }
};

struct LiveTest : GameTest {
  void SetUp() override {
    BootRoot();
    // The multiplier is set before the view exists, so the stream finds it from the start. It
    // turns 5000 watchers into about 10000 shown viewers.
    Get<IRunModel>().extraStoryData = ExtraStoryData{.xwatch = 2};
    stage = Node("Stage").With<LiveStageBootstrap>().Instantiate();
    // The view goes in as a child of the stage, so that a search upwards from it reaches the
    // context that LiveStage set up.
    Resources::Instantiate(GameView::kPath, stage);
    live = Object::GetInScene<LiveView>();
    Frames(2);
  }
  template <class S>
  S& Signal() {
    return Context::Above(*stage)->Get<S>();
  }
  void SetState(GameState state) { Context::Above(*stage)->Get<IGameStateModel>().SetState(state); }

  Ref<Object> stage;
  Ref<LiveView> live;
};

TEST_F(LiveTest, CommentsRiseThroughTheRunAndStopWhenTheRunnerDies) {
  Heard ended(Signal<StoryLevelPlayEndSignal>());
  Signal<InitLivePanelSignal>().Dispatch();
  SetState(GameState::Born);
  SetState(GameState::Running);
  RunFor(0.5);
  // Half a second is enough to fill the column, and no cell has begun to rise yet, so the whole
  // count is still waiting.
  EXPECT_EQ(live->CellsWaiting(), LiveView::kColumnCells);
  Signal<WatchingNumsUpdateSignal>().Dispatch(5000);
  RunFor(12);
  EXPECT_GT(live->CellsShown(), 5);
  // Cells move between waiting and shown and none are added or lost, so the sum stays at the
  // column's size however many comments have passed.
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), LiveView::kColumnCells);
  const int views = Object::GetInScene<LiveMediator>()->views;
  // 5000 watchers times 2, give or take a tenth on the multiplier, lie between 5000 * 1.9 = 9500
  // and 5000 * 2.1 = 10500.
  EXPECT_NEAR(views, 10000, 500);
  EXPECT_EQ(live->object.FindBelow("Watch")->Find<Text>("Count/Text")->GetText(), Grouped(views));

  SetState(GameState::Dead);
  RunFor(0.1);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), 0);
  RunFor(3);  // nothing that was on its way touches the cells that went
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), 0);

  SetState(GameState::Revive);
  RunFor(3);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), LiveView::kColumnCells);
  SetState(GameState::Complete);
  // One dispatch over the whole test means that the death and the revival didn't send the end
  // signal. It carries the viewer count to whoever listens.
  ASSERT_EQ(ended.Count(), 1);
  EXPECT_EQ(ended.Values()[0], Object::GetInScene<LiveMediator>()->views);
}

// Every comment file that ships is in every language, line for line, and no line of another language is the English
// one: a scripted comment keeps its viewer's name and says its words in the language. No line is empty, which would
// show a name saying nothing.
TEST_F(LiveTest, EveryLanguageShipsEveryLineInItsOwnWords) {
  constexpr std::string_view kFolder = "text/DanMu/";
  const Package& package = GetService<Package>();
  // Sorts files by their first folder: "de/Chat.txt" is a translation, while "Normal/Greeting.txt"
  // is English because "Normal" is no language code.
  const auto isLanguage = [](std::string_view folder) {
    return std::ranges::any_of(kLanguages, [folder](const Language& language) { return language.code == folder; });
  };
  std::vector<std::string> english, translated;
  for (const std::string& path : package.List(kFolder)) {
    const std::string rest = path.substr(kFolder.size());
    const size_t slash = rest.find('/');
    (slash != rest.npos && isLanguage(rest.substr(0, slash)) ? translated : english).push_back(rest);
  }
  // An empty listing would let the loops below pass without checking anything, so a plausible
  // number of files is required first.
  ASSERT_GE(english.size(), 10u);
  const auto linesOf = [&package, kFolder](const std::string& path) {
    return SplitLines(package.Read(std::string(kFolder) + path).value_or(""));
  };
  for (const std::string& file : english) {
    // Lines are split at the line feed, so a file saved with Windows line ends would keep a
    // carriage return at the end of each line.
    for (const std::string& line : linesOf(file)) EXPECT_FALSE(line.empty() || line.ends_with('\r')) << file;
  }
  for (const Language& language : kLanguages) {
    if (language.lang == Lang::English) continue;
    for (const std::string& file : english) {
      const std::string own = fmt::format("{}/{}", language.code, file);
      ASSERT_TRUE(package.Contains(std::string(kFolder) + own)) << own;
      const Lines theirs = linesOf(file), ours = linesOf(own);
      // The English line and its translation are paired by index, so the counts must agree before
      // theirs[i] is read.
      ASSERT_EQ(ours.size(), theirs.size()) << own;
      for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_FALSE(ours[i].empty() || ours[i].ends_with('\r')) << own << ":" << i + 1;
        const auto comment = SplitComment(theirs[i]);
        // The English line decides which rule holds. A plain line has to differ as a whole; a
        // scripted one is compared in two parts, since its name must match and its words must not.
        if (!comment) {
          EXPECT_NE(ours[i], theirs[i]) << own << ":" << i + 1;
          continue;
        }
        const auto ourComment = SplitComment(ours[i]);
        ASSERT_TRUE(ourComment) << own << ":" << i + 1 << " " << ours[i];
        EXPECT_EQ(ourComment->first, comment->first) << own << ":" << i + 1;
        EXPECT_NE(ourComment->second, comment->second) << own << ":" << i + 1;
      }
    }
  }
  // A file that English lacks would never be read.
  for (const std::string& file : translated) {
    // Dropping the language folder turns "de/Normal/Greeting.txt" into "Normal/Greeting.txt", the
    // name its English file must have. Files in this list were put there because they have a
    // slash, so the search for one succeeds.
    EXPECT_TRUE(std::ranges::find(english, file.substr(file.find('/') + 1)) != english.end()) << file;
  }
}

// A Russian viewer reads Russian comments; the made-up names stay in their own letters and order.
TEST_F(LiveTest, CommentsAreInThePlayersLanguage) {
  // The language is chosen before the init signal, so the column is filled from the Russian lines
  // at once.
  Locale::Get().SetLanguage(Lang::Russian);
  Signal<InitLivePanelSignal>().Dispatch();
  SetState(GameState::Born);
  RunFor(1);
  const Ref<Object> column = live->object.FindBelow("DanMuScroll");
  int cells = 0;
  for (const Ref<Object>& cell : column->Children()) {
    // The column also holds the inactive template that cells are made from, which has no comment
    // to check.
    if (!cell->ActiveSelf()) continue;
    const std::string& text = cell->Get<Text>()->GetText();
    const size_t words = text.find("</color> : ");
    ASSERT_NE(words, text.npos) << text;
    EXPECT_NE(text.find("\u2068"), text.npos) << text << ": the viewer's name is kept apart as a name";
    // Cyrillic letters are two bytes, led by 0xD0 or 0xD1.
    const std::string_view said = std::string_view(text).substr(words);
    // Searching from the end of the name onwards keeps the name's own letters out of the check.
    EXPECT_TRUE(std::ranges::any_of(said, [](char c) { return c == '\xD0' || c == '\xD1'; })) << text;
    ++cells;
  }
  EXPECT_EQ(cells, LiveView::kColumnCells);
  // The language is put back so that the choice doesn't carry over into what runs next.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(LiveTest, ADeathWhileTheColumnFillsLeavesNothingBehind) {
  Signal<InitLivePanelSignal>().Dispatch();
  SetState(GameState::Born);
  SetState(GameState::Running);
  RunFor(0.1);  // the column is still filling
  SetState(GameState::Dead);
  RunFor(1);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), 0);
  const Ref<Object> column = live->object.FindBelow("DanMuScroll");
  // The counters could read zero while objects stayed behind, so the children are counted as well.
  EXPECT_EQ(column->ChildCount(), 1);  // the template alone

  // The revived stream fills one column, with nothing left over from the first.
  SetState(GameState::Revive);
  RunFor(3);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), LiveView::kColumnCells);
  // One column of cells and the template. A fill left over from before the death would push the
  // number higher.
  EXPECT_EQ(column->ChildCount(), LiveView::kColumnCells + 1);
}

}  // namespace
}  // namespace marvolune
