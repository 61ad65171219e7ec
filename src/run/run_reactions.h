#pragma once

#include <string>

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
struct SyncUsrDataSignal;

// What the screen does in each state of the run; the two ways to pause; and the emote over the runner's head.
class RunReactions : public Owner {
 public:
  // Past the end marker the runner strikes its pose alone: the numbers of the run step aside.
  void ClearHudForEndPose();
  RunReactions(Owner& parent, Object& host, RunRecord& run, RunScreen& screen, RunScoring& scoring, ReviveFlow& revive,
               InterstitialGate& gate, Settlement& settlement);

  void GameStateUpdate(GameState state);
  // The pause button: opens the settings over the run.
  void SetClick();
  void UpdateGameUiState(bool uiPause);
  void ApplicationToBackground(bool background);

  void SwitchAllowMeme(bool flag) { _isAllowShow = flag; }
  void SetShowMeme(bool flag, MemeType type);
  void ShowMemeSetting();
  std::string GetMemeName(MemeType type) const;
  bool isShowMeme() const { return _isShowMeme; }

 private:
  void OnComplete();
  void CheckNewMeme();
  void IsFirstMemePop();

  Object& _host;
  RunRecord& _run;
  RunScreen& _screen;
  RunScoring& _scoring;
  ReviveFlow& _revive;
  InterstitialGate& _gate;
  Settlement& _settlement;
  bool _isAllowShow = true;
  bool _isShowMeme = false;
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
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
