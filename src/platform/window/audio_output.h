#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/service.h"

namespace platform {

inline constexpr int kOutputSampleRate = 44100;
inline constexpr int kOutputBufferFrames = 512;  // 11.6 ms

// Makes the sound, on the device's thread.
class AudioFeed {
 public:
  // Overwrites `samples` with the next frames: left, right, left, right, each from -1 to 1.
  virtual void Fill(std::span<float> samples) = 0;

 protected:
  ~AudioFeed() = default;
};

// The sound card. A host without one has no such service, and the game plays on silently.
class AudioOutput : public Service {
 public:
  // Null stops the sound; once the call returns, the former feed is no longer in use.
  virtual void SetFeed(AudioFeed* feed) = 0;
};

// Null, and logged, if there is no device.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace platform
