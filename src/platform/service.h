#pragma once

#include <string_view>

namespace platform {

// Something the machine or the outside world does for the game: the window, storage, the web, ads.
// The host owns one of each kind, and the game asks for it by its interface.
class Service {
 public:
  virtual ~Service() = default;

  // Called at the start of every frame, on the main thread: the place to deliver answers.
  // `seconds` is the host's steady clock.
  virtual void Poll([[maybe_unused]] double seconds) {}

  // Whether it is waiting for something that takes real time, such as a server. Virtual time then slows down to match.
  virtual bool IsBusy() const { return false; }

  // Makes a local stand-in misbehave ("fail", "cancel", "hang") or behave again ("ok"). False for an unknown mode.
  virtual bool SetMode([[maybe_unused]] std::string_view mode) { return false; }
};

}  // namespace platform
