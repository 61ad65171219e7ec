#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"

namespace marvolune {

class IGameStateModel;
class IPowerModel;
class IRunModel;
class IUsrDataModel;
class InterstitialGate;
class RunScreen;
class Settlement;
struct AudioInjectSignal;
struct IGamePerformanceModel;
struct LoadSceneSignal;
struct PopSignal;
struct RunRecord;
struct SyncUsrDataSignal;

// Leaving a run for the menu or the story, and playing again. The scene is left once, and only after the run has
// been settled, so that a game over waiting on an ad still pays.
class RunExit : public Owner {
 public:
  RunExit(Owner& parent, RunRecord& run, RunScreen& screen, InterstitialGate& gate, Settlement& settlement);

  void BackToMenu();
  void AfterBackToHome();
  // The pause menu's buttons. Each ends the run first, unless it is over already.
  void SettingBackToHome();
  void SettingRestartGame();
  void GameRestart();
  void AfterRestart();
  // The result's battle-pass claim: to the menu's pass page, at that level.
  void ClaimBpRewardContinue(int bpIdx);
  // Links that lead to the menu.
  void JumpToPlayLevel(int level);
  void SwitchToMenuPage(ListPage page);

  bool leaving() const { return _leaving; }

 private:
  void Load(const std::string& scene);
  bool RunOver() const;

  RunRecord& _run;
  RunScreen& _screen;
  InterstitialGate& _gate;
  Settlement& _settlement;
  bool _leaving = false;

  Inject<IGameStateModel> gameStateModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IPowerModel> powerModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<LoadSceneSignal> loadScene;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
