/*
 * Runs the runner frame by frame and hands each event to the helper that deals with it. While the
 * game runs, Update steers towards a target, sweeps the contacts up to it and reports where the
 * runner really stopped; LateUpdate then moves the camera. Game states start the ready phase, the
 * run, a revive or the end, and animator states reach the start and finish helpers through the
 * relay beside the animator. Outside a run, or past the finish line, Update steps only the start
 * helper.
 */
#include "level/player/player_mediator.h"

#include "app/state/in_game_hash.h"
#include "app/state/run_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "level/game_scene.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/game_animator_behaviour.h"
#include "level/run_level_resources_model.h"
#include "level/track/track_measures.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

namespace H = InGameHash;

void PlayerMediator::OnRegister() {
  Listen(*gameStateUpdate, &PlayerMediator::GameStateUpdate);
  Listen(*gameRuntimeProgress, &PlayerMediator::CheckProgressToReport);
  Listen(*getReadyGamePos, [this](Vec3 position) { _start.SetGameReadyPos(position); });
  Listen(*setSensitive, [this] { _steering.SetZoom(); });
  Listen(*inputHitRank, [this](InputHitRank rank) { _watchers.CountCombo(rank); });
  Listen(*cubeMiss, [this] { _watchers.CubeMiss(); });
  Listen(*playGetStingCrushFX, [this](bool on) { _stingProps.PlayGetStingCrushFX(on); });
  Listen(*fellowHead, [this](IHeadFollower* follower) {
    if (follower) follower->UpdateMeme(view->HeadDecorationBone());
  });
  _camera.Listen();
  _equipment.Listen();

  view->Init();
  _equipment.ShowEquipped();
  Init();
  if (runModel->PreScene == GameScene::Story) {
    Log("qwv PreScene  GameScene.Story");
    _watchers.StartWatching();
  }
}

// The relay may be absent; then no animator state reaches the start or finish helpers.
void PlayerMediator::Init() {
  _death.SetReviveCount();
  if (const Ref<GameAnimatorBehaviour> relay = object.Get<GameAnimatorBehaviour>()) {
    relay->InjectAction(Bind(&PlayerMediator::AnimatorStateEnter), Bind(&PlayerMediator::AnimatorStateExit));
  }
  _audioSource = object.Add<AudioSource>();
  _audioSource->playOnAwake = false;
  _audioSource->loop = false;
  // Contacts, death and sting props share this one source.
  _contacts._audioSource = _death._audioSource = _stingProps._audioSource = _audioSource;
  _contacts.Init();
  _clock.Init();
  _steering.SetZoom();
}

bool PlayerMediator::IsRunning() const { return gameStateModel->State() == GameState::Running; }

void PlayerMediator::Update() {
  if (IsRunning() && !_finish._isEndEntity) {
    _targetPosition = MovePlayer();
    // The sweep, not MovePlayer, moves the runner, so that nothing between the old place and the
    // target is jumped over.
    _contacts.SweepTo(_targetPosition);
    // Where the sweep ended: at a deadly sting or the finish, short of the target.
    const Vec3 reached = object.Position();
    // The follower keeps to the middle of the track: it takes the runner's height and distance but
    // not its sideways steering.
    sceneParts->follower->SetPosition({0, reached.y, reached.z});
    playerMove->Dispatch(reached);
    return;
  }
  _start.Step();
}

// Only works out the target: x from the steering, z from the run's clock, and the height
// unchanged.
Vec3 PlayerMediator::MovePlayer() {
  const Vec3 at = object.Position();
  return {_steering.Steer(at), at.y, _clock.Z()};
}

// Comes after Update, so the camera sees the place the runner reached in this frame.
void PlayerMediator::LateUpdate() {
  if (IsRunning() && !_finish._isEndEntity) _camera.MoveCamera();
  _equipment.KeepBladeRotation();
}

void PlayerMediator::GameStateUpdate(GameState state) {
  const Ref<Animator>& animator = view->_animator;
  switch (state) {
    // Loading leads straight on to Born, which is handled by the next case.
    case GameState::LoadingFinish: gameStateModel->SetState(GameState::Born); break;
    case GameState::Born: _start.OnBorn(); break;
    case GameState::Running:
      _stingProps.PlayGetStingCrushFX(false);
      if (animator) animator->speed = 1;
      // After a pause the runner is running already, and a trigger left set would fire at the next landing.
      if (!animator || animator->State() != H::StateRun) view->PlayAnimationByTrigger(H::TransitionRun);
      break;
    case GameState::Revive: _death.Revive(); break;
    case GameState::Complete: Complete(); break;
    case GameState::SysPPause:
      if (animator) animator->speed = 0;
      break;
    case GameState::UiPause:
      // Freezes the animation only if the pause broke into a run; one opened during a revive lets
      // the fall play on.
      if (animator && gameStateModel->PreState == GameState::Running) animator->speed = 0;
      break;
    default: break;
  }
}

// Once the listeners are gone, later state changes no longer reach the runner, and the progress
// keeps its last value for the results.
void PlayerMediator::Complete() {
  if (view->_animator) view->_animator->speed = 0;
  Unlisten(*gameStateUpdate);
  Unlisten(*gameRuntimeProgress);
  Unlisten(*getReadyGamePos);
  Unlisten(*setSensitive);
  // A run that ended by a death, with no revive left or none taken, gets the game-over camera; one
  // that reached the finish keeps its end pose.
  const GameState before = gameStateModel->PreState;
  if (before == GameState::Dead || before == GameState::WaitingRevive) _camera.ToGameOverPose();
  _finish.SaveHitRate();
}

// The share of the song played: 45 seconds of 180 give 0.25. A length of 0 gives 0 instead of a
// division by zero.
void PlayerMediator::CheckProgressToReport(float seconds) {
  const float length = runLevelResourcesModel->AudioClipLength;
  runModel->Progress = length > 0 ? seconds / length : 0;
}

void PlayerMediator::AnimatorStateEnter(std::string_view state, int) {
  _start.AnimatorStateEnter(state);
  // Any of the victory poses counts as reached, whichever weapon chose it.
  for (const auto pose : H::StatePossShowFightIdle) {
    if (state == pose) _finish.OnPoseReached();
  }
}

void PlayerMediator::AnimatorStateExit(std::string_view state, int) { _start.AnimatorStateExit(state); }

}  // namespace marvolune
