#include "level/track/track_music.h"

#include <algorithm>

#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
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

// The music and the run clock start, stop and go on at one moment: read twice, the time between the readings (a
// wait for the sound card's thread, a busy machine's preemption) would move the music off the cubes at each pause.
void TrackMusic::Play() {
  const double now = Time::Real();
  if (_audioSource) {
    _audioSource->Stop();
    _audioSource->Play(now);
  }
  resources->DoWatch(WatchAction::ReStart, now);
}

void TrackMusic::Resume() {
  const double now = Time::Real();
  if (_audioSource) _audioSource->UnPause(now);
  resources->DoWatch(WatchAction::Start, now);
}

void TrackMusic::Pause() {
  const double now = Time::Real();
  resources->DoWatch(WatchAction::Stop, now);
  if (_audioSource) _audioSource->Pause(now);
}

float TrackMusic::Seconds() const {
  if (!resources->levelWatch) return 0;
  const auto seconds = static_cast<float>((resources->ElapsedMilliseconds() - usrDataModel->SetDelay) / 1000);
  // A clock that leapt on (a machine asleep mid-run) counts no more of the song than there is, nor pays for more.
  const float length = resources->AudioClipLength;
  return length > 0 ? std::min(seconds, length) : seconds;
}
}  // namespace marvolune
