#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "level/game_state.h"

namespace marvolune {

class IDataModel;
class IRunModel;
class IUsrDataModel;
class InterstitialGate;
class ReviveFlow;
class RunScoring;
class RunScreen;
class Settlement;
enum class MemeType : uint32_t;
struct ClickBlingEnableSignal;
struct IGamePerformanceModel;
struct MemeSwithSignal;
struct PopSignal;
struct RunRecord;
struct ShowMemeSignal;

// What the screen does in each state of the run, and the two ways to pause.
class RunReactions : public Owner {
 public:
  RunReactions(Owner& parent, Object& host, RunRecord& run, RunScreen& screen, RunScoring& scoring, ReviveFlow& revive,
               InterstitialGate& gate, Settlement& settlement);

  void GameStateUpdate(GameState state);
  // The pause button: opens the settings over the run.
  void SetClick();
  void UpdateGameUiState(bool uiPause);
  void ApplicationToBackground(bool background);
  // Past the end marker the runner strikes its pose alone: the numbers of the run step aside.
  void ClearHudForEndPose();

 private:
  void OnComplete();
  // The song's title on the ready screen.
  void ShowBeginnerLevelInfo();
  void ShowLevelInfo();

  Object& _host;
  RunRecord& _run;
  RunScreen& _screen;
  RunScoring& _scoring;
  ReviveFlow& _revive;
  InterstitialGate& _gate;
  Settlement& _settlement;
  bool _countdownWasRunning = false;  // when the game went to the background during a revive offer

  Inject<IDataModel> dataModel;
  Inject<IGameStateModel> gameStateModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ClickBlingEnableSignal> clickBling;
  Inject<MemeSwithSignal> memeSwitch;
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
};

}  // namespace marvolune
