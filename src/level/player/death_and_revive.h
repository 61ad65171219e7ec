#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class IConfigModel;
class IGameStateModel;
class IDataModel;
class IRunBeatAmbientModel;
class IRunModel;
class PlayerView;
class RunClock;
struct AudioInjectSignal;
struct FinishReviveAnimSignal;
struct PlayerDeadSignal;
struct PlayerShakeCameraSignal;

// A deadly sting, the death animation, the offer of a revive while revives are left, and the fall back onto the
// track when the player takes it.
class DeathAndRevive : public Owner {
 public:
  DeathAndRevive(Owner& parent, Ref<PlayerView> view) : Owner(parent), _view(std::move(view)) {}

  // Revives of this run: those of the remote setting, and one more for a member.
  void SetReviveCount();
  // The sting's second in the song, and its x. Runs its first step at once.
  void Die(float beat, float stingX);
  void Revive();

  int _resumeNumber = 0;
  float _playerDeadBeat = 0;
  float _die_key = 0;
  Ref<AudioSource> _audioSource;

 private:
  Routine Dying(int which);
  Routine Reviving();
  void PlaySound(const char* path);

  Ref<PlayerView> _view;
  Inject<IGameStateModel> gameStateModel;
  Inject<IRunModel> runModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IRunBeatAmbientModel> runBeatAmbientModel;
  Inject<PlayerDeadSignal> playerDead;
  Inject<PlayerShakeCameraSignal> playerShakeCamera;
  Inject<FinishReviveAnimSignal> finishReviveAnim;
  Inject<AudioInjectSignal> audioInject;
};

}  // namespace marvolune
