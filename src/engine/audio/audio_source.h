#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Playback;
class SpectrumAnalyser;

// What a source plays, for the player's volume settings. A source of its `Own` kind answers only to its own volume.
enum class AudioKind { Own, Music, Sound };

// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled or destroyed.
// Its clock is `Time::Real`: start and pause it together with a stopwatch, and the two stay in step.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Starts `clip` from its beginning; if that very clip is paused, goes on from there.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> sound);
  // These three take in the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // As at `now` by `Time::Real`: for a caller that starts or stops a clock of its own at that very moment.
  void Play(double now);
  void Pause(double now);
  void UnPause(double now);

  // Of the clip; one-shots don't count.
  bool IsPlaying() const;
  double Seconds() const;
  // How strong each band of the clip is just now, whatever the volume; all 0 unless it plays. See `SpectrumAnalyser`.
  void GetSpectrum(std::span<float> bands);
  // The clips of the one-shots that are sounding.
  std::vector<std::shared_ptr<AudioClip>> OneShots() const;

  void CopyFrom(const AudioSource& source, const CopyMap& copies);

  // Scales every source of a kind, from the next frame on, as long as the engine runs. 1 to begin with.
  static void SetMasterVolume(AudioKind kind, float volume);
  static float MasterVolume(AudioKind kind);

  std::shared_ptr<AudioClip> clip;  // counts from the next `Play`
  float volume = 1;                 // from 0 to 1, of the one-shots too
  bool loop = false;
  bool playOnAwake = false;
  AudioKind kind = AudioKind::Own;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void LateUpdate() override;
  std::unique_ptr<Playback> Begin(std::shared_ptr<AudioClip> sound, bool looping, double now) const;
  float Loudness() const;

  std::unique_ptr<Playback> _playback;
  std::vector<std::unique_ptr<Playback>> _oneShots;
  std::unique_ptr<SpectrumAnalyser> _analyser;
};

}  // namespace engine
