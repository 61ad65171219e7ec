#include "app/state/run_model.h"
#include "engine/core/format.h"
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
  EXPECT_EQ(std::ranges::count(pool, "f1"), 6);
  EXPECT_EQ(pool.size(), 28u);
  EXPECT_EQ(JoinPools({}, normal).size(), 10u);
}

TEST(LiveComments, MoreViewersBringCommentsFaster) {
  const std::pair<int, double> cases[] = {{100, 1}, {101, 0.8}, {1000, 0.5}, {5000, 0.3}, {10000, 0.1}, {10001, 0}};
  for (const auto& [views, seconds] : cases) EXPECT_DOUBLE_EQ(CommentDelay(views), seconds) << views;
}

TEST(LiveComments, ViewersAreTheWatchersTimesTheStoryGiveOrTakeATenth) {
  Random random(3);
  for (int i = 0; i < 50; ++i) {
    const int shown = ShownViewers(10, 3, random);
    EXPECT_TRUE(shown == 29 || shown == 30) << shown;
  }
  EXPECT_EQ(ShownViewers(5, 3, random), 15);
}

TEST(LiveComments, NamesAreCapitalisedAndScriptedCommentsSplitInTwo) {
  Random random(11);
  for (int i = 0; i < 200; ++i) {
    const std::string name = GenerateSurname(random);
    ASSERT_FALSE(name.empty());
    EXPECT_FALSE(std::islower(static_cast<unsigned char>(name[0]))) << name;
  }
  EXPECT_EQ(SplitComment("Nova:hello"), std::optional(std::pair<std::string, std::string>("Nova", "hello")));
  EXPECT_EQ(SplitComment("no name"), std::nullopt);
  EXPECT_EQ(SplitComment("a:b:c"), std::nullopt);
  EXPECT_TRUE(CommentLine("Nova", "hi", random).starts_with("<color=#"));

  // Scripted comments are searched one round at most.
  std::vector<std::string> all{"no name", "a:b:c", "Nova:hello"};
  std::deque<std::string> pool(all.begin(), all.end());
  const auto found = TakeScriptedComment(pool, all, random);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "Nova");
  EXPECT_EQ(found->whole, "Nova:hello");
  std::vector<std::string> unnamed{"no name", "a:b:c"};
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
  auto read = [&files](const std::string& path) -> std::optional<std::string> {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };
  EXPECT_EQ(LoadLivePools(read, "Level1", false).chat, (Lines{"c1", "c2", "own"}));
  const LivePools replaced = LoadLivePools(read, "Level1", true);
  EXPECT_EQ(replaced.chat, (Lines{"own"}));
  EXPECT_EQ(replaced.greeting, (Lines{"g"}));
  EXPECT_EQ(replaced.special, (Lines{"Fan:wow"}));
  EXPECT_TRUE(LoadLivePools(read, "", false).special.empty());
}

// The stream on a stage with the level's signals, as a story song shows it.
class LiveStage : public Context {
  void MapBindings() override {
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
    Get<IRunModel>().extraStoryData = ExtraStoryData{.xwatch = 2};
    stage = Node("Stage").With<LiveStageBootstrap>().Instantiate();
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
  EXPECT_EQ(live->CellsWaiting(), LiveView::kColumnCells);
  Signal<WatchingNumsUpdateSignal>().Dispatch(5000);
  RunFor(12);
  EXPECT_GT(live->CellsShown(), 5);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), LiveView::kColumnCells);
  const int views = Object::GetInScene<LiveMediator>()->views;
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
  ASSERT_EQ(ended.Count(), 1);
  EXPECT_EQ(ended.Values()[0], Object::GetInScene<LiveMediator>()->views);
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
  EXPECT_EQ(column->ChildCount(), 1);  // the template alone

  // The revived stream fills one column, with nothing left over from the first.
  SetState(GameState::Revive);
  RunFor(3);
  EXPECT_EQ(live->CellsShown() + live->CellsWaiting(), LiveView::kColumnCells);
  EXPECT_EQ(column->ChildCount(), LiveView::kColumnCells + 1);
}

}  // namespace
}  // namespace marvolune
