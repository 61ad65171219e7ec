/*
 * Turns what the runner's sensor touches into the finish, a cut or a death. OnContact sorts the
 * touched object by name and tag; a sting then either kills through DeathAndRevive or goes on to
 * AttackCube, which also cuts the cubes. The counts and settings live in shared models, so a cut
 * here changes what the next sting does. Init has to run before SweepTo, because it fetches the
 * sensor that both the sweep and the contacts use.
 */
#include "level/player/runner_contacts.h"

#include <cmath>

#include "app/sound/audio_inject.h"
#include "app/sound/taptic_manager.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/loading/asset_loader.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "level/game_beat_label.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/player/death_and_revive.h"
#include "level/player/level_finish.h"
#include "level/player/player_view.h"
#include "level/player/runner_measures.h"
#include "level/player/runner_motion.h"
#include "level/player/watcher_count.h"
#include "level/run_level_resources_model.h"
#include "level/track/cube_view.h"
#include "level/track/sting_view.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

// In the default rounding mode, exact halves go to the even neighbour: 12.346 gives 12.35, but
// 0.125 gives 0.12.
float RoundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

// The sound plays only when the effect starts; switching off just passes false on to the view and
// the glow.
void StingProps::PlayGetStingCrushFX(bool on) {
  if (on) {
    audioInject->Dispatch({.Path = AssetBundleModel::AbResPrefix + std::string("Audio/sound/sfx_SCFX.mp3"),
                           .audioSource = _audioSource,
                           .OneShot = true});
  }
  _view->SetSCEffectActive(on);
  playGlowEffect->Dispatch(on);
}

RunnerContacts::RunnerContacts(Owner& parent, Ref<PlayerView> view, RunClock& clock, WatcherCount& watchers,
                               DeathAndRevive& death, LevelFinish& finish)
    : Owner(parent), _view(std::move(view)), _clock(clock), _watchers(watchers), _death(death), _finish(finish) {}

void RunnerContacts::Init() {
  // Every runner carries one (`RunnerAvatar`, `DressRunner`): one without fails here, loudly.
  _sensor = _view->object.Get<ContactSensor>();
  Listen(_sensor->contactBegan, &RunnerContacts::OnContact);
}

void RunnerContacts::SweepTo(Vec3 position) { _sensor->SweepTo(position); }

void RunnerContacts::OnContact(const Ref<BoxCollider>& other) {
  Object& touched = other->object;
  const std::string name = touched.name;
  if (name == GameBeatLabel::EndEntity) {
    // The finish is met once, however the runner comes to it.
    other->SetEnabled(false);
    _sensor->StopSweep();
    _finish.OnCompeleteGame();
  }
  if (touched.tag == GameBeatLabel::Enemy) return AttackCube(touched, false, name);
  if (touched.tag == GameBeatLabel::Wall) HitSting(touched);
}

void RunnerContacts::HitSting(Object& sting) {
  // The last prop still saves the runner: with 1 left this sting is cut and the count falls to 0,
  // and the next one is deadly.
  const bool deadly = usrDataModel->CutStingOff || dataModel->UsrScProp() < 1;
  // A sting touched while falling back after a revive, or after the finish, harms nobody.
  if (deadly && gameStateModel->State() != GameState::Running) return;

  const Vec3 at = sting.Position();
  // Distance run divided by speed gives seconds: 30 units at a speed of 8 would be 3.75.
  const float beat = RoundToHundredths((at.z - _clock._playerStartPosition.z) / track::kSpeed);
  if (deadly) {
    _sensor->StopSweep();
    // Once the state is Dead, a further deadly sting is turned away by the state check above, so
    // one run can't die twice in a row.
    gameStateModel->SetState(GameState::Dead);
    _death.Die(beat, at.x);
  } else {
    AttackCube(sting, true, sting.name);
  }
  _death._playerDeadBeat = beat;
  _death._die_key = at.x;
  // The progress is rounded as a percentage and sent as a fraction: 0.456789 becomes 45.68, then
  // 0.4568.
  AnalyticsHelper::ReportHitSting(beat, at.x, deadly, runModel->level,
                                  RoundToHundredths(runModel->Progress * 100) / 100);
}

void RunnerContacts::AttackCube(Object& touched, bool isSting, const std::string& name) {
  if (usrDataModel->usrSettingModel.vibration) {
    TapticManager::Impact(isSting ? ImpactFeedback::Medium : ImpactFeedback::Light);
  }
  const float x = touched.LocalPosition().x;
  // An exact float comparison, so it holds only for objects placed at precisely the outer lane's
  // x; the inner lanes shake no laser.
  if (x == -track::kOuterLaneX) laserShakeLeft->Dispatch();
  if (x == track::kOuterLaneX) laserShakeRight->Dispatch();
  playerShakeCamera->Dispatch(runner::kAttackShake.seconds, runner::kAttackShake.fps, runner::kAttackShake.level);

  if (isSting) {
    // A sting's view and mediator sit on the parent of the touched object, while a cube's view
    // sits on the object itself.
    const Ref<Object> holder = touched.Parent();
    const Ref<StingMediator> mediator = holder ? holder->Get<StingMediator>() : nullptr;
    const Ref<StingView> stingView = holder ? holder->Get<StingView>() : nullptr;
    if (!mediator || !stingView || stingView->IsCut) return;
    // Relies on HitSting having checked that at least one prop is left.
    dataModel->SetUsrScProp(dataModel->UsrScProp() - 1);
    usrDataModel->CutStingNums += 1;
    playerCutSting->Dispatch();
    _watchers.GrowUp(runner::kCutStingGrowUpNum);
    mediator->CutSting();
  } else {
    const Ref<CubeView> cube = touched.Get<CubeView>();
    if (!cube || cube->IsCut) return;
    cube->Cut();
    PlayHitSound(cube->soundIndex);
    const bool jiucai = GameBeatLabel::Contains(name, GameBeatLabel::JiuCai);
    _watchers.GrowUp(jiucai ? runner::kCutJiuCaiGrowUpNum : runner::kCutCubeGrowUpNum);
    (jiucai ? usrDataModel->CutJiuCaiNums : usrDataModel->CutCubeNums) += 1;
    inputHitRank->Dispatch(jiucai ? InputHitRank::Oops : InputHitRank::Perfect);
  }
  // Reached only after a real cut: the early returns above keep an object that is already cut from
  // being counted or animated again.
  usrDataModel->PassedCubeNums += 1;
  _view->PlayAttackAnimation();
  _view->PlayAttackEffect();
}

void RunnerContacts::PlayHitSound(int index) {
  if (!_audioSource) return;
  // Read at each hit, so a changed volume setting applies from the next sound on.
  _audioSource->volume = usrDataModel->usrSettingModel.soundVolume;
  const auto& sounds = runLevelResourcesModel->HitSounds;
  // With three sounds, 0 to 2 play; -1 or 3 is logged and stays silent.
  if (index >= 0 && index < static_cast<int>(sounds.size())) {
    _audioSource->PlayOneShot(sounds[index]);
  } else {
    LogError("sound Error ??{}", index);
  }
}

}  // namespace marvolune
