#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace marvolune {

class IUsrDataModel;
struct SetVolSignal;
struct SyncUsrDataSignal;

// The volumes of music and sounds, taken and saved when the popup closes; its button puts both back to half.
class VolumeSetPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::VolumeSetPop;
  static constexpr float kDefaultVolume = 0.5f;

  Signal<float, float> SaveVolSet;  // music, sound

  BINDER_INJECT void Init() override;
  void InitUI(float musicVol, float soundVol);

 private:
  void Update() override;
  ON_CLICK("SubmitBtn") void OnDefaults();
  ON_CLICK("CloseButton") void OnClose();

  BIND_VIEW("MusicSlider") Ref<Slider> _musicSlider;
  BIND_VIEW("SoundSlider") Ref<Slider> _soundSlider;
  BIND_VIEW("MusicSliderText") Ref<Text> _musicText;
  BIND_VIEW("SoundSliderText") Ref<Text> _soundText;
};

class VolumeSetPopMediator : public Mediator<VolumeSetPopView> {
  void OnRegister() override;
  void SaveVolSettings(float musicVol, float soundVol);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<SetVolSignal> setVol;
};

// Makes the player's volumes those of every music and sound source in the game.
void ApplyVolumes(float musicVolume, float soundVolume);

Node VolumeSetPopTemplate();

}  // namespace marvolune
