#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sample_reader.h"
#include "platform/window/audio_output.h"

namespace engine {

// Adds up the voices that are sounding. `Fill` runs on the device's thread, all else on the main one.
// Every change of loudness is spread over some milliseconds, so that none of them clicks.
class Mixer final : public platform::AudioFeed {
 public:
  using VoiceId = uint64_t;  // never 0

  struct Controls {
    float volume = 1;
    bool loop = false;
  };

  // A voice that is sounding, by the name of its clip, and how far into the clip it has been mixed.
  struct Heard {
    std::string clip;
    float volume = 0;
    double seconds = 0;
  };

  Mixer();
  ~Mixer();

  VoiceId Start(std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls, std::string clip = {});
  // These three accept a voice that has ended.
  void Adjust(VoiceId id, Controls controls);
  void Stop(VoiceId id);
  // How far into its clip the voice has been mixed.
  std::optional<double> Seconds(VoiceId id);

  void Fill(std::span<float> samples) override;
  // The voices that are not fading out, in the order they started.
  std::vector<Heard> Playing();

 private:
  class Voice;

  Voice* Find(VoiceId id);
  void Limit(std::span<float> samples);

  std::mutex _mutex;
  std::vector<std::unique_ptr<Voice>> _voices;
  VoiceId _lastId = 0;
  float _limiterGain = 1;
};

}  // namespace engine
