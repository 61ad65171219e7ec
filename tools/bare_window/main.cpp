// A window of 540x960 that clears its screen each frame and does nothing else, made as the game makes its own: the
// same SDL window and OpenGL ES 3 context, with the same depth, stencil and swap interval. It says when its first
// frame is on the screen, in the words the game's log uses, and ends as a closed window does.
//
//   marvolune-bare-window              in a window on $DISPLAY
//   marvolune-bare-window --offscreen  in a hidden window drawn off the screen, as the driver draws the game
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kWidth = 540, kHeight = 960;
// A frame's worth of rest between two clears, for a screen that changes nothing.
constexpr Uint32 kFrameMilliseconds = 16;

int Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool offscreen = argc > 1 && std::strcmp(argv[1], "--offscreen") == 0;
  if (argc > 2 || (argc == 2 && !offscreen)) {
    std::fprintf(stderr, "usage: %s [--offscreen]\n", argv[0]);
    return 2;
  }
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("no display");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow(
      "Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
      SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) return Fail("no window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);

  for (bool first = true;; first = false) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
      }
    }
    int width = kWidth, height = kHeight;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.05f, 0.03f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    offscreen ? glFinish() : SDL_GL_SwapWindow(window);
    if (first) {
      std::puts("The first frame is on the screen");
      std::fflush(stdout);
    }
    SDL_Delay(kFrameMilliseconds);
  }
}
