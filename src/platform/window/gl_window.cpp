#include "platform/window/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Links a program of a line in each stage, on the context current on this thread.
void LinkSmallestProgram() {
  constexpr const char* kStages[] = {
      "#version 300 es\nvoid main() { gl_Position = vec4(0); }\n",
      "#version 300 es\nprecision mediump float;\nout vec4 color;\nvoid main() { color = vec4(1); }\n"};
  const GLuint program = glCreateProgram();
  for (int stage = 0; stage < 2; ++stage) {
    const GLuint shader = glCreateShader(stage == 0 ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &kStages[stage], nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  glDeleteProgram(program);
  glFinish();
}

}  // namespace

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
  EndShaderCompiler(true);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

void GlWindow::MakeCurrent() {
  if (_compiler) {
    std::unique_lock lock(_compiler->mutex);
    _compiler->made.wait(lock, [&] { return _compiler->contextMade; });
    _startedAside = _compiler->context != nullptr;
  }
  if (SDL_GL_MakeCurrent(_window, _context) != 0) {
    throw std::runtime_error(fmt::format("the GL context is lost ({})", SDL_GetError()));
  }
  if (_compiler) EndShaderCompiler(false);
}

void GlWindow::EndShaderCompiler(bool evenIfBusy) {
  if (!_compiler || (!evenIfBusy && !_compiler->done)) return;
  if (_compilerThread.joinable()) _compilerThread.join();
  if (_compiler->context) SDL_GL_DeleteContext(_compiler->context);
  _compiler.reset();
}

void GlWindow::StartShaderCompiler() {
  if (std::exchange(_compilerStarted, true)) return;  // once in a window's life
  // SDL makes a context that shares another's objects from the one current on the thread that makes it.
  SDL_GL_MakeCurrent(_window, nullptr);
  _compiler = std::make_unique<CompilerStart>();
  _compilerThread = std::thread([window = _window, shared = _context, start = _compiler.get()] {
    void* context = nullptr;
    if (SDL_GL_MakeCurrent(window, shared) == 0) {
      SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
      context = SDL_GL_CreateContext(window);  // and current here, if made
      SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
      if (!context) {
        SDL_GL_MakeCurrent(window, nullptr);
      } else {
        // Under EGL a window's surface is current on one thread at a time: where the driver can draw without one, the
        // compiler's context gives it back. GLX lets both threads have it.
        SDL_GL_MakeCurrent(nullptr, context);
      }
    }
    {
      const std::scoped_lock lock(start->mutex);
      start->context = context;
      start->contextMade = true;
    }
    start->made.notify_all();
    // Without a second context the first program starts the compiler, as ever.
    if (context) {
      LinkSmallestProgram();
      SDL_GL_MakeCurrent(window, nullptr);
    }
    // SDL keeps the current context and its errors per thread; a thread it didn't start lets them go itself.
    SDL_TLSCleanup();
    start->done = true;
  });
}

}  // namespace platform
