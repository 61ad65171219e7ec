#include "platform/window/offscreen_display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace platform {

void OffscreenDisplay::MakeCurrent() {
  if (!_window) {
    // SDL would turn an interrupt into a quit event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never closed: loading the rasteriser is slow, and a leak report can't name the code of an unloaded one.
    [[maybe_unused]] static const auto* session = new VideoSession("offscreen");
    [[maybe_unused]] static const int library = SDL_GL_LoadLibrary(nullptr);
    _window.emplace("", _size, SDL_WINDOW_HIDDEN);
  }
  _window->MakeCurrent();
}

void OffscreenDisplay::Present() {
  if (_window) glFinish();
}

}  // namespace platform
