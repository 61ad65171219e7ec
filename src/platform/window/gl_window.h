#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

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
  // The driver's compiler starts with the first program that is linked, which costs tens of milliseconds: this has
  // a context that shares the window's objects link a smallest program on a thread of its own, while the caller
  // goes on. Programs linked meanwhile are linked as they would be without. Leaves the window's context current.
  // Its context, a few megabytes in a software rasteriser, goes once that program is linked.
  void StartShaderCompiler();

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  // Lets go of the compiler's context once its thread is done with it.
  void EndShaderCompiler(bool evenIfBusy);

  void* _compilerContext = nullptr;
  std::thread _compilerStart;
  std::shared_ptr<std::atomic<bool>> _compilerDone;
};

}  // namespace platform
