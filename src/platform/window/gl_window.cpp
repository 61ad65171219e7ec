#include "platform/window/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {

VideoSession::VideoSession(const char* drivers) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("no display ({})", SDL_GetError()));
}

VideoSession::~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const char* title, PixelSize size, uint32_t sdlFlags) {
  // Under X, SDL makes a GL ES context through GLX where the driver offers that, and falls back on EGL. Asked for
  // EGL alone, it would still load the driver through GLX first, to look at it: twice the driver's start.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_OPENGL | sdlFlags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    const std::string reason = SDL_GetError();
    if (_window) SDL_DestroyWindow(_window);
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", reason));
  }
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

void GlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(_window, _context) != 0) {
    throw std::runtime_error(fmt::format("the GL context is lost ({})", SDL_GetError()));
  }
}

}  // namespace platform
