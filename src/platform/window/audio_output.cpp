/*
 * Plays stereo sound through SDL, which calls Fill on its own thread when the device needs
 * samples. OpenAudioOutput gives out only an object whose device is open. The device starts paused
 * and runs only while a feed is set, which is why Fill can use _feed without testing it.
 */
#include "platform/window/audio_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace {

// Without a sound card, ALSA fills the terminal with its attempts to find one.
class MutedErrors {
 public:
  MutedErrors() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrors() {
    dup2(_terminal, STDERR_FILENO);
    close(_terminal);
  }

 private:
  // Copied as the member is initialized, before the constructor's body redirects the stream.
  const int _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

class SdlAudioOutput : public AudioOutput {
 public:
  ~SdlAudioOutput() override {
    // The device must close before its subsystem; the flags skip what Open didn't reach.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    const SDL_AudioSpec wanted{.freq = kOutputSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kOutputBufferFrames,
                               .callback = Fill,
                               .userdata = this};
    const MutedErrors muted;
    _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With 0 as the allowed changes, SDL converts if the card needs another format.
    if (_started) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return _device != 0;
  }

  void SetFeed(AudioFeed* feed) override {
    SDL_PauseAudioDevice(_device, 1);  // waits for a running callback
    _feed = feed;
    if (feed) SDL_PauseAudioDevice(_device, 0);
  }

 private:
  static void Fill(void* self, Uint8* bytes, int size) {
    // The size is in bytes: 512 frames of 2 floats are 4096 bytes, or 1024 samples.
    static_cast<SdlAudioOutput*>(self)->_feed->Fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  bool _started = false;
  SDL_AudioDeviceID _device = 0;
  AudioFeed* _feed = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  auto output = std::make_unique<SdlAudioOutput>();
  if (output->Open()) return output;
  LogWarning("No audio device, so the game is silent ({})", SDL_GetError());
  return nullptr;
}

}  // namespace platform
