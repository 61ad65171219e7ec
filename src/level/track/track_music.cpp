#include "level/track/track_music.h"

#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "level/run_level_resources_model.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

void TrackMusic::Init(Object& track) {
  if (!_audioSource) {
    AudioSource& source = track.AddAsleep<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    track.Wake();
    _audioSource = &source;
    Listen(*setVol, [this](float music, float) { _audioSource->volume = music; });
  }
  _audioSource->clip = resources->audioClip();
  _audioSource->volume = usrDataModel->usrSettingModel.musicVolume;
  musicSource->Dispatch(_audioSource);
}

void TrackMusic::Play() {
  if (_audioSource) {
    _audioSource->Stop();
    _audioSource->Play();
  }
  resources->DoWatch(WatchAction::ReStart);
}

void TrackMusic::Resume() {
  if (_audioSource) _audioSource->UnPause();
  resources->DoWatch(WatchAction::Start);
}

void TrackMusic::Pause() {
  resources->DoWatch(WatchAction::Stop);
  if (_audioSource) _audioSource->Pause();
}

float TrackMusic::Seconds() const {
  if (!resources->levelWatch) return 0;
  return static_cast<float>((resources->ElapsedMilliseconds() - usrDataModel->SetDelay) / 1000);
}
}  // namespace marvolune
