/*
 * Plays a looping holiday tune on a source that Start adds to the host in the season only. The
 * store starts and stops it, and two signals pause and resume it in between.
 */
#include "menu/holiday_music.h"

#include "app/sound/audio_inject.h"
#include "data/config/config_model.h"
#include "data/loading/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "menu/menu_signals.h"

namespace marvolune {

void HolidayMusic::Start(Object& host) {
  // Returning here leaves the source null and both signals unheard, and the null checks in the
  // other methods then turn them into no-ops for the whole visit.
  if (!configModel->OpenChristmas) return;
  _christmasAudioSource = host.Add<AudioSource>();
  _christmasAudioSource->loop = true;
  _christmasAudioSource->kind = AudioKind::Music;
  Listen(*pauseSignal, &HolidayMusic::ChristmasAudioPause);
  Listen(*playSignal, &HolidayMusic::ChristmasAudioResume);
}

void HolidayMusic::PlayInStore() {
  if (!_christmasAudioSource) return;
  audioInject->Dispatch(
      {.Path = std::string(AssetBundleModel::AbResPrefix) + kTune, .audioSource = _christmasAudioSource});
}

void HolidayMusic::StopWithStore() {
  if (_christmasAudioSource) _christmasAudioSource->Stop();
}

void HolidayMusic::ChristmasAudioPause() {
  if (_christmasAudioSource) _christmasAudioSource->Pause();
}

// Only what was paused goes on: a popup closing while the store is shut starts no tune.
void HolidayMusic::ChristmasAudioResume() {
  if (_christmasAudioSource) _christmasAudioSource->UnPause();
}

}  // namespace marvolune
