#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/host.h"
#include "platform/window/display.h"

namespace drive {

// The game's services in virtual time: no window, no sound, and the same device on every machine.
class VirtualHost : public engine::ManualHost {
 public:
  struct Options {
    std::optional<std::filesystem::path> profile;  // without one, a temporary one
    platform::PixelSize size = platform::kDefaultScreenSize;
    std::optional<engine::DateTime> date;  // local time at the start
    uint64_t seed = 1;
    std::string launchUrl;
    std::string language = "en";  // the device's, as a locale names it: "ar", "zh_TW"
  };

  VirtualHost();
  explicit VirtualHost(const Options& options);
};

}  // namespace drive
