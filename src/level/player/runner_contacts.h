#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
class BoxCollider;
class ContactSensor;
}  // namespace engine

namespace marvolune {

class DeathAndRevive;
class IDataModel;
class IGameStateModel;
class IRunLevelResourcesModel;
class IRunModel;
class IUsrDataModel;
class LevelFinish;
class PlayerView;
class RunClock;
class WatcherCount;
struct AudioInjectSignal;
struct InputHitRankSignal;
struct LaserShakeLeftSignal;
struct LaserShakeRightSignal;
struct PlayerCutStingSignal;
struct PlayerShakeCameraSignal;
struct PlayGlowEffectFXSignal;

// The glow of a runner who holds sting props, and its sound.
class StingProps : public Owner {
 public:
  StingProps(Owner& parent, Ref<PlayerView> view) : Owner(parent), _view(std::move(view)) {}

  void PlayGetStingCrushFX(bool on);

  Ref<AudioSource> _audioSource;

 private:
  Ref<PlayerView> _view;
  Inject<AudioInjectSignal> audioInject;
  Inject<PlayGlowEffectFXSignal> playGlowEffect;
};

// What the runner's box meets. Each move along the track is swept from the old place to the new, so that a slow
// frame skips nothing: contacts come in the order of the track, and a deadly sting ends the move where it stands.
class RunnerContacts : public Owner {
 public:
  RunnerContacts(Owner& parent, Ref<PlayerView> view, RunClock& clock, WatcherCount& watchers, DeathAndRevive& death,
                 LevelFinish& finish);

  void Init();
  // Moves the runner there, meeting all that lies on the way. Any other move of the runner is a jump.
  void SweepTo(Vec3 position);

  Ref<AudioSource> _audioSource;

 private:
  void OnContact(const Ref<BoxCollider>& other);
  void HitSting(Object& sting);
  void AttackCube(Object& touched, bool isSting, const std::string& name);
  void PlayHitSound(int index);

  Ref<PlayerView> _view;
  Ref<ContactSensor> _sensor;
  RunClock& _clock;
  WatcherCount& _watchers;
  DeathAndRevive& _death;
  LevelFinish& _finish;
  Inject<IGameStateModel> gameStateModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;
  Inject<IRunModel> runModel;
  Inject<IRunLevelResourcesModel> runLevelResourcesModel;
  Inject<InputHitRankSignal> inputHitRank;
  Inject<PlayerCutStingSignal> playerCutSting;
  Inject<LaserShakeLeftSignal> laserShakeLeft;
  Inject<LaserShakeRightSignal> laserShakeRight;
  Inject<PlayerShakeCameraSignal> playerShakeCamera;
};

// A second of the song to two places, as the reports want it: halves go to the even neighbour.
float RoundToHundredths(float value);

}  // namespace marvolune
