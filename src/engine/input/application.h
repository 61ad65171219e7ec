#pragma once

#include <string>

#include "engine/core/signal.h"

namespace engine {

// The game's life as one program among others. Each signal tells of a real change, at the start of a frame.
class Application {
 public:
  static Application& Get();

  bool IsPaused() const { return _paused; }
  // The link that started the game, or empty.
  const std::string& LaunchUrl() const;

  // Ends the game after this frame.
  void Quit();
  // For the host, after the last frame: takes the focus away if it is still held, then tells of the quit.
  void End();

  Signal<bool> focusChanged;  // gained in the first frame
  Signal<bool> pauseChanged;  // the window was minimised, or came back
  Signal<> quitting;
  Signal<std::string> linkOpened;  // while the game runs

  // What the debug tools and reports tell of the game. The game names its version as it starts.
  std::string version;
  std::string platform = kPlatform;
  // Where the player's files are kept; empty without a profile.
  std::string ProfileFolder() const;

#if defined(__ANDROID__)
  static constexpr const char* kPlatform = "Android";
#elif defined(__APPLE__)
  static constexpr const char* kPlatform = "macOS";
#elif defined(_WIN32)
  static constexpr const char* kPlatform = "Windows";
#else
  static constexpr const char* kPlatform = "Linux";
#endif

 private:
  friend class Input;

  void Begin();
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  bool _begun = false, _hasFocus = false, _paused = false;
};

}  // namespace engine
