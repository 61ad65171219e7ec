/*
 * Feeds the live chat during a run: it loads the pools of lines, keeps a shuffled queue that fits
 * the run's state, and hands lines to the view one at a time. The pace comes from a loop between
 * the two: the view's push signal starts a wait, the wait ends in a move of the column, and the
 * end of that move raises the signal again. `views` sets the length of the waits, which shrink as
 * the audience grows. A death breaks the loop, and a revival starts it anew with a new column.
 */
#include "run/view/live_mediator.h"

#include <fmt/format.h>

#include "app/state/run_model.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/locale/locale.h"
#include "level/game_state.h"
#include "level/level_signals.h"

namespace marvolune {
namespace {

constexpr const char* kFolder = "text/DanMu/";

}  // namespace

LivePools LoadLivePools(const std::function<std::optional<std::string>(const std::string&)>& read,
                        const std::string& extraFolder, bool replace, std::string_view language) {
  // A language's own lines stand in a folder named by its code; a file that it lacks is read in English.
  auto file = [&read, language](const std::string& path) {
    // The choice is made file by file, not pool by pool: a language with its own "Normal/Pity" but
    // no "Frequence/Pity" gets a pool that mixes its lines with English ones.
    if (!language.empty()) {
      if (std::optional<std::string> own = read(fmt::format("{}{}/{}.txt", kFolder, language, path))) return own;
    }
    return read(kFolder + path + ".txt");
  };
  auto lines = [&file](const std::string& path) {
    const std::optional<std::string> text = file(path);
    // A missing file gives no lines, while a file that exists but is empty gives one empty line.
    return text ? SplitLines(*text) : Lines{};
  };
  LivePools pools;
  pools.chat = lines("Chat");
  pools.comment = lines("Comment");
  pools.greeting = JoinPools(lines("Frequence/Greeting"), lines("Normal/Greeting"));
  pools.pity = JoinPools(lines("Frequence/Pity"), lines("Normal/Pity"));
  pools.praise = JoinPools(lines("Frequence/Praise"), lines("Normal/Praise"));
  pools.bye = JoinPools(lines("Frequence/Bye"), lines("Normal/Bye"));
  if (extraFolder.empty()) return pools;
  const std::pair<const char*, Lines*> kinds[] = {{"Chat", &pools.chat},         {"Comment", &pools.comment},
                                                  {"Greeting", &pools.greeting}, {"Pity", &pools.pity},
                                                  {"Praise", &pools.praise},     {"Bye", &pools.bye}};
  for (const auto& [kind, pool] : kinds) {
    const std::string path = "Extra/" + extraFolder + "/" + kind;
    const std::optional<std::string> text = file(path);
    // A story need not bring every kind: where its file is missing the stock pool stays, even with
    // `replace` set.
    if (!text) continue;
    const Lines own = SplitLines(*text);
    if (replace) {
      *pool = own;
    } else {
      pool->insert(pool->end(), own.begin(), own.end());
    }
    // Goes by the path, so it takes the Comment file of a folder whose name ends in "Level1".
    // These lines are in the comment pool as well, and must be: the view draws from that pool and
    // then looks the drawn line up among the special ones.
    if (path.find("Level1/Comment") != std::string::npos)
      pools.special.insert(pools.special.end(), own.begin(), own.end());
  }
  return pools;
}

void LiveMediator::OnRegister() { ListenOnce(*initLivePanel, &LiveMediator::InitLivePanel); }

void LiveMediator::InitLivePanel() {
  // Must come before the column is built, since the view raises this signal once its first cells
  // are in place, and the cycle of comments starts from it.
  Listen(view->pushDanMuSignal, &LiveMediator::PushDanMu);
  Listen(*gameStateUpdate, &LiveMediator::GameStateUpdate);
  Listen(*watchingNumsUpdate, &LiveMediator::UpdateWatchingNum);
  const ExtraStoryData story = runModel->extraStoryData.value_or(ExtraStoryData{});
  _pools = LoadLivePools(
      [](const std::string& path) -> std::optional<std::string> {
        const std::shared_ptr<TextAsset> text = TextAsset::Load(path);
        return text ? std::optional(text->text) : std::nullopt;
      },
      story.extraDanMu, story.isReplaceDanMu, Locale::Get().Current().code);
  UsePool(_pools.greeting);
  // Binds the view's parts, which the two calls below use.
  view->Init();
  view->LivePanelActive(true);
  view->InitDanMuPanel(curDanMuQueue, _pools.comment, _pools.special);
}

void LiveMediator::UsePool(const Lines& pool) {
  // A copy, so shuffling leaves `_pools` as loaded. NextComment passes `danMuPool` itself;
  // assigning the vector to itself changes nothing, and the call then just shuffles it again.
  danMuPool = pool;
  Engine::Get<Random>().Shuffle(danMuPool);
  curDanMuQueue.assign(danMuPool.begin(), danMuPool.end());
}

void LiveMediator::PushDanMu() { _cycle = {StartRoutine(NextComment()), StartRoutine(Hearts())}; }

Routine LiveMediator::NextComment() {
  co_await Seconds(CommentDelay(views));
  // With an empty pool the queue stays empty and the view gets an empty line. It is still called,
  // because the next push signal comes from the end of its move.
  if (curDanMuQueue.empty()) UsePool(danMuPool);
  std::string line;
  if (!curDanMuQueue.empty()) {
    line = std::move(curDanMuQueue.front());
    curDanMuQueue.pop_front();
  }
  view->DanMuMove(line);
}

Routine LiveMediator::Hearts() {
  const int count = Engine::Get<Random>().Range(2, 5);
  for (int i = 0; i < count; ++i) {
    view->PushHeart();
    co_await Seconds(CommentDelay(views));
  }
}

void LiveMediator::UpdateWatchingNum(int watchers) {
  const int xwatch = runModel->extraStoryData ? runModel->extraStoryData->xwatch : 1;
  // 600 watchers at a multiplier of 10 show as 5940 to 6060, which makes the waits between
  // comments 0.1 seconds.
  views = ShownViewers(watchers, xwatch, Engine::Get<Random>());
  view->SetOnlineNumText(views);
}

void LiveMediator::GameStateUpdate(GameState state) {
  const std::deque<std::string> before = curDanMuQueue;
  switch (state) {
    case GameState::Born:
      view->GameStartMovePanel(true, true);
      danMuPool = _pools.greeting;
      break;
    case GameState::LReady: view->GameStartMovePanel(false, false); break;
    case GameState::Running:
      view->LivePanelActive(true);
      danMuPool = _pools.chat;
      break;
    case GameState::Dead:
      // The column's cells go, and with them the moves and comments that were on their way.
      for (const RoutineHandle& routine : _cycle) routine.Stop();
      view->LivePanelActive(false);
      view->ClearDanMuList();
      danMuPool = _pools.pity;
      break;
    case GameState::WaitingRevive: danMuPool = _pools.greeting; break;
    case GameState::Revive:
      view->LivePanelActive(true);
      // The new column opens with the lines still queued from the state before, and the greetings
      // follow from the queue filled below. Building it also raises the push signal, which had
      // ceased with the death.
      view->InitDanMuPanel(before, _pools.comment, _pools.special);
      danMuPool = _pools.greeting;
      break;
    case GameState::Complete:
      storyLevelPlayEnd->Dispatch(views);
      danMuPool = _pools.praise;
      break;
    default: break;
  }
  if (state == GameState::Born || state == GameState::Running || state == GameState::Dead ||
      state == GameState::WaitingRevive || state == GameState::Revive || state == GameState::Complete)
    Engine::Get<Random>().Shuffle(danMuPool);
  // Runs for states without a pool of their own too, such as LReady: the queue is filled again
  // from the current pool in its present order, so lines already said can come back.
  curDanMuQueue.assign(danMuPool.begin(), danMuPool.end());
}

}  // namespace marvolune
