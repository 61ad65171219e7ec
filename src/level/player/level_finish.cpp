/*
 * Ends a run in two steps. OnCompeleteGame announces the end, centres the runner and starts the
 * pose and the camera's turn; once the animator reports the pose, OnPoseReached shows the emote
 * and starts the wait that completes the run. Each step has a flag that lets it happen only once,
 * and the second does nothing before the first.
 */
#include "level/player/level_finish.h"

#include <algorithm>

#include "app/state/game_performance_model.h"
#include "app/state/in_game_hash.h"
#include "app/util/player_prefs.h"
#include "data/config/prefs_keys.h"
#include "data/save/save_records.h"
#include "data/save/usr_data_model.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/player_view.h"
#include "level/player/run_camera.h"
#include "level/player/runner_measures.h"
#include "level/run_level_resources_model.h"
#include "store/store_model.h"

namespace marvolune {

namespace H = InGameHash;

constexpr int kFiveStars = 5;  // the most a run earns

// Divides as double, so large totals lose no precision before the result becomes a float. For
// example, 3 cubes and 1 other target cut out of 5 passed give 0.8.
float HitRate(int64_t cutCubes, int64_t cutJiuCais, int64_t passed) {
  return passed > 0 ? static_cast<float>(static_cast<double>(cutCubes + cutJiuCais) / static_cast<double>(passed)) : 0;
}

void LevelFinish::OnCompeleteGame() {
  if (std::exchange(_isEndEntity, true)) return;
  endEntity->Dispatch();
  // Clears one layer's bit and leaves the camera's other layers as they were.
  if (const Ref<Camera> camera = Camera::Main()) camera->cullingMask &= ~LayerBit(track::kEffectHideLayer);
  const Vec3 at = _view->object.Position();
  _view->MoveTo({0, at.y, at.z});
  if (_view->_animator) _view->_animator->SetLayerWeight(1, 0);

  // A weapon that this version doesn't know takes the first pose, and the camera no offset.
  const WeaponPtr* weapon = storeModel->WeaponDic.Find(usrDataModel->CurrentWeapon);
  const bool known = weapon && *weapon;
  const int last = static_cast<int>(H::TransitionPossShow.size()) - 1;
  // Keeps the index inside the pose list: -1 becomes 0, and a number past the end becomes the last
  // pose.
  const int pose = known ? std::clamp((*weapon)->possAnim, 0, last) : 0;
  _view->PlayAnimationByTrigger(H::TransitionPossShow[pose]);
  _camera.ToEndPose(known ? (*weapon)->endCamOffset : Vec3(0));
}

// The stars are set before the end is announced, so whoever hears of it finds them in place.
void LevelFinish::PassLevel() {
  gamePerformanceModel->Star = kFiveStars;
  OnCompeleteGame();
}

void LevelFinish::OnPoseReached() {
  if (!_isEndEntity || std::exchange(_poseReached, true)) return;
  memeSwitch->Dispatch(true);
  // With 120 cubes up to the end marker, a combo of 120 is full and one of 119 is not. The debug
  // key forces a full combo.
  const bool fullCombo = gamePerformanceModel->Combo >= runLevelResourcesModel->BeatModelsCount ||
                         PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::TestFC);
  if (fullCombo) {
    showMeme->Dispatch(true, MemeType::FULLCOMBO);
  } else {
    showMeme->Dispatch(true, MemeType::COMPLETE);
    Log("qwv  COMPLETE");
  }
  const Vec3 at = _view->object.Position();
  _view->MoveTo({0, at.y, at.z});
  _camera.KeepEndOffset();
  StartRoutine(Finish());
}

Routine LevelFinish::Finish() {
  co_await Seconds(runner::kFinishAnimTime);
  // A run that was left meanwhile stays as it was left.
  if (gameStateModel->State() != GameState::Complete) gameStateModel->SetState(GameState::Complete);
}

// Works the rate out afresh from the player's totals, so a long run weighs more than a short one.
void LevelFinish::SaveHitRate() {
  usrDataModel->AveHitRate =
      HitRate(usrDataModel->CutCubeNums, usrDataModel->CutJiuCaiNums, usrDataModel->PassedCubeNums);
}

}  // namespace marvolune
