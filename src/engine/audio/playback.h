#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace engine {

// One playing of a clip. Its position is worked out from the engine's steady clock (`now`, in seconds) and the mixer
// is made to follow, so it is the same with a sound card and without one, and no number of pauses can make it drift.
class Playback {
 public:
  // Without a mixer nothing is decoded.
  Playback(std::shared_ptr<AudioClip> clip, std::shared_ptr<Mixer> mixer, Mixer::Controls controls, double now);
  ~Playback() { Silence(); }
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  double Seconds(double now) const;
  bool IsPaused() const { return _pausedAt.has_value(); }
  bool IsOver(double now) const;

  void Pause(double now);
  void Resume(double now);
  // Call once a frame: hands the controls on, and brings back a device that has run ahead or fallen behind.
  void Follow(Mixer::Controls controls, double now);

 private:
  void Sound(double now);
  void Silence();
  // Makes the voice that `Resume` will sound, while nobody waits for it.
  void Park();
  void CorrectDrift(double now);

  std::shared_ptr<AudioClip> _clip;
  std::shared_ptr<Mixer> _mixer;
  Mixer::Controls _controls;
  Mixer::VoiceId _voice = 0;
  Mixer::VoiceId _parked = 0;  // ready to go on from the pause
  double _origin;              // the clock's reading at position 0
  std::optional<double> _pausedAt;
  double _lastInStep = 0;
};

}  // namespace engine
