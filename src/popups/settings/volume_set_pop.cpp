/*
 * Runs the volume popup from the saved settings and back to them. The mediator puts the stored
 * volumes on the sliders, and the view sends both positions when its close button is pressed. Only
 * then does the mediator store, apply and announce them, so moving a slider changes nothing but
 * the percent beside it.
 */
#include "popups/settings/volume_set_pop.h"

#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "popups/settings/setting_parts.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

void VolumeSetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

void VolumeSetPopView::InitUI(float musicVol, float soundVol) {
  _musicSlider->SetValueSilently(musicVol);
  _soundSlider->SetValueSilently(soundVol);
}

// The texts are read off the sliders at each update, so they follow drags, defaults and the silent
// start alike without a listener.
void VolumeSetPopView::Update() {
  _musicText->SetText(PercentText(_musicSlider->Value()));
  _soundText->SetText(PercentText(_soundSlider->Value()));
}

void VolumeSetPopView::OnDefaults() {
  _musicSlider->SetValue(kDefaultVolume);
  _soundSlider->SetValue(kDefaultVolume);
}

void VolumeSetPopView::OnClose() {
  Close();
  // The sliders are read after Close, so Close has to leave them alive until this handler returns.
  SaveVolSet.Dispatch(_musicSlider->Value(), _soundSlider->Value());
}

void VolumeSetPopMediator::OnRegister() {
  view->Init();
  view->InitUI(usrDataModel->usrSettingModel.musicVolume, usrDataModel->usrSettingModel.soundVolume);
  Listen(view->SaveVolSet, &VolumeSetPopMediator::SaveVolSettings);
}

void ApplyVolumes(float musicVolume, float soundVolume) {
  AudioSource::SetMasterVolume(AudioKind::Music, musicVolume);
  AudioSource::SetMasterVolume(AudioKind::Sound, soundVolume);
}

void VolumeSetPopMediator::SaveVolSettings(float musicVol, float soundVol) {
  // The model is written before the sync signal goes out, so that its listeners find the new
  // volumes there.
  usrDataModel->usrSettingModel.musicVolume = musicVol;
  usrDataModel->usrSettingModel.soundVolume = soundVol;
  ApplyVolumes(musicVol, soundVol);
  syncUsrData->Dispatch();
  setVol->Dispatch(musicVol, soundVol);
  AnalyticsHelper::ReportSettingVolumeMusic(Hundredths(musicVol));
  AnalyticsHelper::ReportSettingVolumeSound(Hundredths(soundVol));
}

Node VolumeSetPopTemplate() {
  using namespace kit;
  // "SubmitBtn" is the name OnDefaults is bound to, although the button is labelled as the
  // defaults.
  return Popup("VolumeSetPop", Term("SettingPop/Volume"),
               {PercentSlider("MusicSlider", "MusicSliderText", marvolune::Icon::Music, Term("SettingPop/Music")),
                PercentSlider("SoundSlider", "SoundSliderText", marvolune::Icon::Sound, Term("SettingPop/Sound")),
                SecondaryButton("SubmitBtn", Term("SettingPop/Defaults"), {.icon = marvolune::Icon::Restart})},
               {.closeName = "CloseButton"})
      .With<VolumeSetPopView>();
}

}  // namespace marvolune
