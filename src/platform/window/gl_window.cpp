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
  if (SDL_GL_MakeCurrent(_window, _context) != 0) {
    throw std::runtime_error(fmt::format("the GL context is lost ({})", SDL_GetError()));
  }
  if (_compilerContext) EndShaderCompiler(false);
}

void GlWindow::EndShaderCompiler(bool evenIfBusy) {
  if (!evenIfBusy && !(_compilerDone && _compilerDone->load())) return;
  if (_compilerStart.joinable()) _compilerStart.join();
  if (_compilerContext) SDL_GL_DeleteContext(std::exchange(_compilerContext, nullptr));
}

void GlWindow::StartShaderCompiler() {
  if (_compilerDone) return;  // once in a window's life
  MakeCurrent();
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  _compilerContext = SDL_GL_CreateContext(_window);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  MakeCurrent();
  // Without a second context the first program starts the compiler, as ever.
  if (!_compilerContext) return;
  _compilerDone = std::make_shared<std::atomic<bool>>(false);
  _compilerStart = std::thread([window = _window, context = _compilerContext, done = _compilerDone] {
    if (SDL_GL_MakeCurrent(window, context) == 0) {
      LinkSmallestProgram();
      SDL_GL_MakeCurrent(window, nullptr);
    }
    // SDL keeps the current context and its errors per thread; a thread it didn't start lets them go itself.
    SDL_TLSCleanup();
    *done = true;
  });
}

}  // namespace platform
