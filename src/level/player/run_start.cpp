/*
 * Leads the runner from the fall to the running state, one Step a frame. The fall ends in the
 * equipment state, a press there starts the turn, and the animator's report that the turn is done
 * sets the run off. The flags bridge the frames between a request to the animator and its answer,
 * so the order of press, turn and start holds.
 */
#include "level/player/run_start.h"

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "app/state/in_game_hash.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "data/save/save_records.h"
#include "data/save/usr_data_model.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/player_view.h"
#include "level/player/run_camera.h"
#include "level/player/runner_contacts.h"
#include "level/player/runner_equipment.h"
#include "level/player/runner_measures.h"
#include "level/player/runner_motion.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

namespace H = InGameHash;

bool RunStart::Step() {
  if (_isPlayBornAnim) {
    JustRun(runner::kComeInSpeed);
    return true;
  }
  const GameState state = gameStateModel->State();
  const bool ready = state == GameState::RReady || state == GameState::LReady || state == GameState::PReady;
  if (!ready && state != GameState::InEquipment) return false;
  if (_equipment.IsStoreOpen() || _isPlayTurnRunAnim || !_steering.CheckTouch()) return false;

  if (ready) {
    // A run that is resumed goes straight to Running, past SetOff, so its start position and its
    // reports are not made a second time.
    gameStateModel->SetState(GameState::Running);
  } else if (!_steering.CheckBlock()) {
    _turned ? SetOff() : StartTouch();
  }
  return false;
}

void RunStart::JustRun(float speed) {
  const Vec3 at = _view->object.Position();
  const float y = at.y - Time::Delta() * speed;
  _view->MoveTo({at.x, y, at.z});
  if (y > _readyGameTriggerPos.y) return;

  _isPlayBornAnim = false;
  gameStateModel->SetState(GameState::InEquipment);
  if (!usrDataModel->CutStingOff && dataModel->UsrScProp() >= 1) _stingProps.PlayGetStingCrushFX(true);
  // The upper body's layer is silenced so that it does not cover the preview pose.
  // PlayAttackAnimation raises it again.
  if (_view->_animator) _view->_animator->SetLayerWeight(1, 0);
  _view->PlayAnimationByTrigger(H::TransitionPreviewWeapon);
  // A frame's step can carry the runner below the mark, for instance by 0.2, so the height is set
  // exactly once the fall is over.
  _view->MoveTo({at.x, _readyGameTriggerPos.y, at.z});
}

void RunStart::StartTouch() {
  // Set here and not left to AnimatorStateEnter, which may report later. A finger still down in
  // the next frame would otherwise start the turn twice.
  _isPlayTurnRunAnim = true;
  showMeme->Dispatch(false, MemeType::START);
  _view->PlayAnimationByTrigger(H::TransitionWeaponPreviewToIdle);
  _camera.ToGamePose();
  startRun->Dispatch();
  updateRhythmBar->Dispatch(true);
}

void RunStart::AnimatorStateEnter(std::string_view state) {
  if (state == H::TransitionWeaponPreviewToIdle) {
    _isPlayTurnRunAnim = true;
  } else if (state == H::StateWeaponPreviewIdleToRun) {
    _turned = true;
    if (gameStateModel->State() == GameState::InEquipment) SetOff();
  }
}

void RunStart::AnimatorStateExit(std::string_view state) {
  if (state == H::TransitionWeaponPreviewToIdle) _isPlayTurnRunAnim = false;
}

void RunStart::SetOff() {
  _turned = false;
  gameStateModel->SetState(GameState::LReady);
  if (!usrDataModel->PassBeginnerGuide) AnalyticsHelper::ReportGuidanceTrigger("start_level");
  AnalyticsHelper::ReportLevelBegin(runModel->level, usrDataModel->CurrentWeapon, usrDataModel->CurDecoration,
                                    runModel->RunScene(), PlayerPrefs().GetString("level_path", "error"));
  sessionModel->TouchStartGameDateTime = TimeTool::CurTime();
  // Recorded before the state becomes Running, so whatever reacts to that state already finds the
  // clock's starting place.
  _clock._playerStartPosition = _view->object.Position();
  gameStateModel->SetState(GameState::Running);
}

}  // namespace marvolune
