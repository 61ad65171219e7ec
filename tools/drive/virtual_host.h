#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/host.h"
#include "platform/window/audio_output.h"
#include "platform/window/display.h"

namespace drive {

// A sound card that takes its sound when it is told how much time has gone by, and keeps nothing of it.
class VirtualSpeakers : public platform::AudioOutput {
 public:
  void SetFeed(platform::AudioFeed* feed) override { _feed = feed; }
  // Takes that much sound from the game.
  void Mix(double seconds);
  platform::AudioFeed* Feed() const { return _feed; }

 private:
  platform::AudioFeed* _feed = nullptr;
  double _owed = 0;  // frames, of which a part may wait for the next call
  std::vector<float> _samples;
};

// The game's services in virtual time: no window, and the same device on every machine. It has sound only when
// asked: a card that the driver feeds frame by frame, so that a script can hear what plays.
class VirtualHost : public engine::ManualHost {
 public:
  struct Options {
    std::optional<std::filesystem::path> profile;  // without one, a temporary one
    platform::PixelSize size = platform::kDefaultScreenSize;
    std::optional<engine::DateTime> date;  // local time at the start
    uint64_t seed = 1;
    std::string launchUrl;
    std::string language = "en";  // the device's, as a locale names it: "ar", "zh_TW"
    bool sound = false;
  };

  VirtualHost();
  explicit VirtualHost(const Options& options);
};

}  // namespace drive
