#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "kit/prelude.h"
#include "platform/window/display.h"

namespace platform {
class SingleInstance;
}

namespace marvolune {

// The game as a person plays it: real time, a window and a sound card.
class DesktopHost : public Host {
 public:
  struct Options {
    std::filesystem::path profile;
    std::optional<platform::PixelSize> size;
    std::string launchUrl;
  };

  // Throws if there is no display or no GL.
  explicit DesktopHost(const Options& options);

  double Seconds() const override;
  DateTime UtcNow() const override;

  // Runs frames at the engine's target rate until the game quits, passing on the links that reach `instance`.
  void Run(Engine& engine, const platform::SingleInstance& instance);

 private:
  void FollowWindowSize();
};

// From "540x960". None unless both sides are of a size that a screen can have.
std::optional<platform::PixelSize> ParseScreenSize(std::string_view text);

}  // namespace marvolune
