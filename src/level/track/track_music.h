#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "level/level_signals.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace marvolune {

class IRunLevelResourcesModel;
class IUsrDataModel;
struct SetVolSignal;

// The song: its source on the track, and the run clock that keeps time with it.
class TrackMusic : public Owner {
 public:
  explicit TrackMusic(Owner& parent) : Owner(parent) {}

  // Puts the level's music on the track.
  void Init(Object& track);
  // From the start, with the clock from zero.
  void Play();
  void Resume();
  void Pause();
  // The song's time, as the player hears it, up to its length; 0 before the run clock exists.
  float Seconds() const;
  Ref<AudioSource> Source() const { return _audioSource; }

 private:
  Inject<IRunLevelResourcesModel> resources;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SetVolSignal> setVol;
  Inject<MusicAudioSoruceSignal> musicSource;

  Ref<AudioSource> _audioSource;
};

}  // namespace marvolune
