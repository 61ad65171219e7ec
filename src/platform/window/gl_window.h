#pragma once

#include <cstdint>

#include "platform/window/display.h"

struct SDL_Window;

namespace platform {

// Keeps SDL's video side running. Throws if none of the drivers ("x11,wayland") works.
class VideoSession {
 public:
  explicit VideoSession(const char* drivers);
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
};

// An SDL window with its GL context: what the real and the offscreen display share. Needs a `VideoSession`.
class GlWindow {
 public:
  GlWindow(const char* title, PixelSize size, uint32_t sdlFlags);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return _window; }
  void MakeCurrent();

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace platform
