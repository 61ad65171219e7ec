#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class IIAPModel;
class ILevelConfigModel;
class IPowerModel;
class IRunModel;
class ISessionModel;
class IUsrDataModel;
class MenuView;
class SongPreview;
struct AudioInjectSignal;
struct LoadSceneSignal;
struct PopSignal;
struct SyncUsrDataSignal;

// Leaves the menu for a run of the chosen song, once the player has the energy for it.
class RunStarter : public Owner {
 public:
  static constexpr double kStartSoundSeconds = 0.3;

  RunStarter(Owner& parent, SongPreview& preview) : Owner(parent), _preview(preview) {}
  void Start(Ref<MenuView> view, Ref<AudioSource> audioSource);

  // A VIP spends no energy, so a VIP always starts.
  void CheckPower(int level);
  // The energy popup, for those who spend energy.
  void PowerClick();
  void StartGame(int level);
  // Another scene is about to load: the story's, or the debug scene.
  void LoadAnotherScene();

 private:
  Routine PlayStartGameSound(int level);

  Inject<IIAPModel> iapModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IPowerModel> powerModel;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<LoadSceneSignal> loadScene;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;

  SongPreview& _preview;
  Ref<MenuView> _view;
  Ref<AudioSource> _audioSource;
};

}  // namespace marvolune
