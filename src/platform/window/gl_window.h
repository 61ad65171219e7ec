#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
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
  // Waits, if need be, for the compiler's thread to have made its context from the window's.
  void MakeCurrent();
  // The driver's compiler starts with the first program that is linked, which costs tens of milliseconds: this has
  // a context that shares the window's objects link a smallest program on a thread of its own, while the caller
  // goes on. Making that context takes some milliseconds more, and the thread makes it too, from the window's
  // context, which it borrows meanwhile: the caller makes the window's context current before it draws again.
  // Programs linked meanwhile are linked as they would be without. The compiler's context, a few megabytes in a
  // software rasteriser, goes once that program is linked.
  void StartShaderCompiler();
  // Whether the compiler's thread had a context of its own, as the window's was made current again after the start.
  bool StartedCompilerAside() const { return _startedAside; }

 private:
  // What the window and the compiler's thread share.
  struct CompilerStart {
    std::mutex mutex;
    std::condition_variable made;
    bool contextMade = false;  // and the window's context is free again
    void* context = nullptr;   // none if the driver gave no second context
    std::atomic<bool> done = false;
  };

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  // Lets go of the compiler's context once its thread is done with it.
  void EndShaderCompiler(bool evenIfBusy);

  bool _compilerStarted = false, _startedAside = false;
  std::thread _compilerThread;
  std::unique_ptr<CompilerStart> _compiler;
};

}  // namespace platform
