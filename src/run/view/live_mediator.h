#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inject/view.h"
#include "kit/prelude.h"
#include "run/view/live_comments.h"
#include "run/view/live_view.h"

namespace marvolune {

class IRunModel;
class IUsrDataModel;
enum class GameState;
struct GameStateUpdateSignal;
struct InitLivePanelSignal;
struct StoryLevelPlayEndSignal;
struct WatchingNumsUpdateSignal;

// The comment pools of a live stream: the stock files under "text/DanMu/", and a story's own beside or instead of
// them, each in the viewer's language where it has its own, under "text/DanMu/<code>/" (the code as the terms write
// it), and in English otherwise.
struct LivePools {
  Lines chat, comment, greeting, pity, praise, bye;
  Lines special;  // highlighted comments of the story's song
};
// `read` gives a file's text, or none if there is no such file.
LivePools LoadLivePools(const std::function<std::optional<std::string>(const std::string&)>& read,
                        const std::string& extraFolder, bool replace, std::string_view language = {});

// Runs the live stream: which lines the viewers say in each state of the run, how many watch, and when the next
// comment and hearts come.
class LiveMediator : public Mediator<LiveView> {
 public:
  int views = 0;

 private:
  void OnRegister() override;
  void InitLivePanel();
  void PushDanMu();
  void GameStateUpdate(GameState state);
  void UpdateWatchingNum(int watchers);
  void UsePool(const Lines& pool);
  Routine NextComment();
  Routine Hearts();

  Inject<GameStateUpdateSignal> gameStateUpdate;
  Inject<WatchingNumsUpdateSignal> watchingNumsUpdate;
  Inject<StoryLevelPlayEndSignal> storyLevelPlayEnd;
  Inject<InitLivePanelSignal> initLivePanel;
  Inject<IRunModel> runModel;

  LivePools _pools;
  Lines danMuPool;
  std::deque<std::string> curDanMuQueue;
  std::vector<RoutineHandle> _cycle;
};

}  // namespace marvolune
