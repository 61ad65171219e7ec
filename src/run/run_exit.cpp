/*
 * Takes the player out of a run, to the menu, the story or a new game. The usual path asks the
 * gate whether an interstitial is due, goes on at once or when the ad's request calls back, and
 * ends in Load. The After... steps hand themselves to the settlement when the run is complete but
 * not yet settled, and so run a second time once it is. All ways out share the _leaving flag,
 * which lets a single scene load through.
 */
#include "run/run_exit.h"

#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "level/game_state.h"
#include "popups/framework/pop_model.h"
#include "run/interstitial_gate.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "run/settlement.h"
#include "store/power_model.h"

namespace marvolune {

RunExit::RunExit(Owner& parent, RunRecord& run, RunScreen& screen, InterstitialGate& gate, Settlement& settlement)
    : Owner(parent), _run(run), _screen(screen), _gate(gate), _settlement(settlement) {}

// The two differ while an owed revive ad plays: the state is Complete, yet Settled() is still
// false. Either one means that the pause menu must not end the run again.
bool RunExit::RunOver() const { return _settlement.Settled() || gameStateModel->State() == GameState::Complete; }

void RunExit::BackToMenu() {
  if (_gate.SkipInterstitial(InGameInterstitialLocation::BackToMenu)) {
    AfterBackToHome();
  } else {
    _gate.Request("inter_result_home", Bind(&RunExit::AfterBackToHome));
  }
}

void RunExit::AfterBackToHome() {
  // A game over that waits for the owed revive ad comes first.
  if (gameStateModel->State() == GameState::Complete && !_settlement.Settled()) {
    _settlement.AfterSettled(Bind(&RunExit::AfterBackToHome));
    return;
  }
  // Tested before the save is written, so that a second call neither changes nor syncs it again.
  if (_leaving) return;
  usrDataModel->IsTripleCoin = !_run.clickDoubleCoin;
  syncUsrData->Dispatch();
  std::string target = "MenuScene";
  if (runModel->PreScene == GameScene::Story) {
    usrDataModel->Follower = _run.follower;
    target = "StoryScene";
  }
  Load(target);
}

void RunExit::SettingBackToHome() {
  if (!RunOver()) {
    // The counts are cleared before the state changes, so that whatever reacts to Complete finds
    // them at zero.
    performance->Perfect = 0;
    performance->Oops = 0;
    gameStateModel->SetState(GameState::Complete);
  }
  BackToMenu();
}

void RunExit::SettingRestartGame() {
  if (!RunOver()) gameStateModel->SetState(GameState::Complete);
  GameRestart();
}

void RunExit::GameRestart() {
  // A player still in the guide restarts at once, with no question of power or of an interstitial.
  if (!usrDataModel->PassBeginnerGuide) {
    Load("GameScene");
    return;
  }
  _screen.ActiveBtnInteractive(true);
  if (powerModel->CurPower() > 0) {
    if (_gate.SkipInterstitial(InGameInterstitialLocation::GameRestart)) {
      AfterRestart();
    } else {
      _gate.Request("inter_result_again", Bind(&RunExit::AfterRestart));
    }
    return;
  }
  PlayRunSound(*audioInject, _run, "sfx_window.mp3");
  popSignal->Open(PrefabsPaths::PowerPop, _screen.GetCanvas());
}

void RunExit::AfterRestart() {
  if (gameStateModel->State() == GameState::Complete && !_settlement.Settled()) {
    _settlement.AfterSettled(Bind(&RunExit::AfterRestart));
    return;
  }
  if (_leaving) return;
  usrDataModel->IsTripleCoin = !_run.clickDoubleCoin;
  Load("GameScene");
}

void RunExit::ClaimBpRewardContinue(int bpIdx) {
  // Both values are set first, because BackToMenu may load the scene within the call.
  runModel->MenuAutoScrollToBattlePassIdx = bpIdx;
  runModel->MenuBackToListPage = ListPage::BattlePass;
  BackToMenu();
}

// Goes straight to AfterBackToHome, as SwitchToMenuPage does, so no interstitial is asked for on
// these links.
void RunExit::JumpToPlayLevel(int level) {
  usrDataModel->LastPlayLevel = level;
  AfterBackToHome();
}

void RunExit::SwitchToMenuPage(ListPage page) {
  runModel->MenuBackToListPage = page;
  AfterBackToHome();
}

void RunExit::Load(const std::string& scene) {
  if (_leaving) return;
  // Set before the dispatch, so that a call made in answer to the signal is dropped.
  _leaving = true;
  loadScene->Dispatch(scene);
}

}  // namespace marvolune
