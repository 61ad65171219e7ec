/*
 * Plays a death and a comeback as two timed routines that hand over through the game state. Die
 * announces the death and starts Dying, which waits out the animation, then offers a revive or
 * completes the run. Reviving lifts the runner, lets gravity drop it back and sets the ready
 * state. SetReviveCount has to run before the first death, since the count starts at 0.
 */
#include "level/player/death_and_revive.h"

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/in_game_hash.h"
#include "app/state/run_model.h"
#include "app/util/res_finder.h"
#include "data/config/config_model.h"
#include "data/loading/asset_loader.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "level/beat_model.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/player_view.h"
#include "level/player/runner_contacts.h"
#include "level/player/runner_measures.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/remote_config_helper.h"

namespace marvolune {

namespace H = InGameHash;
using namespace runner;

void DeathAndRevive::SetReviveCount() {
  _resumeNumber = RemoteConfigHelper::GetABTest("revive_count", configModel->ReviveCount, configModel->IsOpenABTest);
  if (dataModel->IsVip()) _resumeNumber += 1;
}

// Doesn't set the game state itself: unless that is Dead when the animation ends, Dying stops
// without an outcome.
void DeathAndRevive::Die(float beat, float stingX) {
  playerDead->Dispatch(beat, stingX);
  StartRoutine(Dying(Engine::Get<Random>().Range(0, 3)));
}

Routine DeathAndRevive::Dying(int which) {
  _view->PlayAnimationByTrigger(H::TransitionDead[which]);
  PlaySound("Audio/sound/sfx_death.mp3");
  playerShakeCamera->Dispatch(kDeadShake.seconds, kDeadShake.fps, kDeadShake.level);
  // Without an animator the wait is 0 seconds.
  const float length = _view->_animator ? _view->_animator->ClipLength(H::TransitionDead[which]) : 0;
  co_await Seconds(length);
  // Leaving the run, or the end of it, while the runner fell decides nothing more.
  if (gameStateModel->State() != GameState::Dead) co_return;
  if (_resumeNumber > 0) {
    // A revive is spent when it is offered, not when it is taken. With 1 left, the first death
    // waits for the player and leaves 0, and the second completes the run.
    _resumeNumber -= 1;
    // A revive flashes a light on the runner: what the lit surfaces need for it is made while the offer shows.
    Engine::Get<Renderer>().PrepareLights();
    gameStateModel->SetState(GameState::WaitingRevive);
  } else {
    gameStateModel->SetState(GameState::Complete);
  }
}

void DeathAndRevive::Revive() { StartRoutine(Reviving()); }

Routine DeathAndRevive::Reviving() {
  if (_view->_animator) _view->_animator->speed = 1;
  if (const auto materials = ResFinder::ambientMatUsing(); materials && !runBeatAmbientModel->Ambient.empty()) {
    for (const size_t slot : {size_t{10}, size_t{13}}) {
      if (slot < materials->AmbientMatArr.size() && materials->AmbientMatArr[slot]) {
        materials->AmbientMatArr[slot]->SetColor("_TintColor", runBeatAmbientModel->Ambient.front());
      }
    }
  }
  _view->PlayReviveFx();
  PlaySound("Audio/sound/sfx_revive.wav");

  Physics& physics = Engine::Get<Physics>();
  physics.gravity = kReviveGravity;
  // Taken before the lift: its height is both the floor of the fall and the height restored at the
  // end.
  const Vec3 landing = _view->object.Position();
  // A lift is no move along the track: it touches only what stands where it ends.
  _view->MoveTo(landing + Vec3(0, kReviveHeight, 0));
  if (const Ref<RigidBody> body = _view->object.Get<RigidBody>()) {
    body->velocity = Vec3(0);
    body->floorY = landing.y;
    body->useGravity = true;
  }
  // A death trigger still set could pull the animator out of the fall.
  for (const auto trigger : H::TransitionDead) _view->ResetAnimationTrigger(trigger);
  _view->PlayAnimationByTrigger(H::TransitionFalling);
  co_await Seconds(kReviveFallTime);

  playerShakeCamera->Dispatch(kRevivalShake.seconds, kRevivalShake.fps, kRevivalShake.level);
  _view->PlayAnimationByTrigger(H::TransitionFallToGround);
  co_await Seconds(kReviveLandTime);

  // A pause opened during the fall keeps its state.
  if (gameStateModel->State() != GameState::UiPause) gameStateModel->SetState(GameState::RReady);
  physics.gravity = kNormalGravity;
  if (const Ref<RigidBody> body = _view->object.Get<RigidBody>()) {
    body->useGravity = false;
    body->velocity = Vec3(0);
  }
  // Back to the exact height from before the lift, wherever the fall left the body; x and z stay
  // as they are.
  _view->MoveTo({_view->object.Position().x, landing.y, _view->object.Position().z});
  _view->StopReviveFx();
  finishReviveAnim->Dispatch();
  // Progress goes out with four decimals: 0.45678 becomes 45.678, then 45.68, then 0.4568.
  AnalyticsHelper::ReportLevelRevive(_playerDeadBeat, _die_key, runModel->level, runModel->ShowRevivePopCount,
                                     RoundToHundredths(runModel->Progress * 100) / 100);
}

void DeathAndRevive::PlaySound(const char* path) {
  audioInject->Dispatch(
      {.Path = AssetBundleModel::AbResPrefix + std::string(path), .audioSource = _audioSource, .OneShot = true});
}

}  // namespace marvolune
