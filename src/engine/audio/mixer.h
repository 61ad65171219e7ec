#pragma once

#include <deque>
#include <functional>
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

  // Without a clock a voice sounds from the next `Fill` on, up to a buffer later than it was started. With one (in
  // seconds, and safe to read on the device's thread), a voice taken up in the middle of its clip is moved on at its
  // first `Fill` by the time since its `Start`, so that it is heard where the clock says that it is; one from its start
  // keeps its attack. A buffer counts as heard at its place in the device's steady pace, not when its thread happened
  // to wake: on a busy machine that thread wakes late, while the card plays on at its own rate.
  explicit Mixer(std::function<double()> clock = nullptr);
  ~Mixer();

  // `at`: the moment of the start by the clock, if not now.
  VoiceId Start(std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls, std::string clip = {},
                std::optional<double> at = {});
  // A voice made ready, with its file opened and read at its place, that sounds only once `Unpark` is called: that
  // call costs nothing, so a clock started right after it keeps step with the voice.
  VoiceId Park(std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls, std::string clip = {});
  void Unpark(VoiceId id, std::optional<double> at = {});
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

  VoiceId Add(std::unique_ptr<Voice> voice);
  double HeardAt(double now, size_t frames);
  Voice* Find(VoiceId id);
  void Limit(std::span<float> samples);

  const std::function<double()> _clock;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Voice>> _voices;
  VoiceId _lastId = 0;
  float _limiterGain = 1;
  // Of the device's thread: the output taken so far, and where the recent buffers put the start of the sound.
  double _takenSeconds = 0;
  std::deque<double> _paceStarts;
};

}  // namespace engine
