#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <thread>

#include "platform/window/desktop.h"
#include "platform/window/gl_window.h"
#include "platform/window/offscreen_display.h"

namespace platform {
namespace {

TEST(OffscreenDisplay, EachKeepsItsOwnPicture) {
  OffscreenDisplay red({64, 32}), green({16, 16});
  const auto clear = [](Display& display, float r, float g) {
    display.MakeCurrent();
    glClearColor(r, g, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  clear(red, 1, 0);
  clear(green, 0, 1);

  red.MakeCurrent();
  std::array<uint8_t, 4> corner{};
  glReadPixels(63, 31, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_THAT(corner, testing::ElementsAre(255, 0, 0, 255));
}

// While a second context, made from the window's on a thread of its own, starts the compiler aside, the window's own
// context comes back at once, links a program and draws with it, and the window can close before the start is over.
TEST(GlWindow, DrawsWithAProgramLinkedWhileTheCompilerStartsAside) {
  OffscreenDisplay session({8, 8});
  session.MakeCurrent();  // opens the video driver that tests draw with
  GlWindow window("", {8, 8}, SDL_WINDOW_HIDDEN);
  window.StartShaderCompiler();
  window.MakeCurrent();
  EXPECT_TRUE(window.StartedCompilerAside());
  const char* stages[] = {
      "#version 300 es\nvoid main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1); "
      "}\n",
      "#version 300 es\nprecision mediump float;\nout vec4 color;\nvoid main() { color = vec4(0, 1, 0, 1); }\n"};
  const GLuint program = glCreateProgram();
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &stages[stage == GL_FRAGMENT_SHADER], nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  ASSERT_TRUE(linked);
  glViewport(0, 0, 8, 8);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  std::array<uint8_t, 4> corner{};
  glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_THAT(corner, testing::ElementsAre(0, 255, 0, 255));
  // Once the start is over, the next time the window is made current lets its context go: the program, on the
  // window's own context, draws on.
  constexpr int kLongestStartMilliseconds = 500, kPollMilliseconds = 20;
  for (int waited = 0; waited < kLongestStartMilliseconds; waited += kPollMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    window.MakeCurrent();
  }
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  corner = {};
  glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_THAT(corner, testing::ElementsAre(0, 255, 0, 255));
  glDeleteProgram(program);

  GlWindow closedAtOnce("", {8, 8}, SDL_WINDOW_HIDDEN);
  closedAtOnce.StartShaderCompiler();
}

TEST(Desktop, OpensOnlyAddressesOfPagesAndApps) {
  RecordingDesktop desktop;
  for (const char* url : {"", ":", "--help", "/etc/passwd", "../a:b", "FILE:///etc/passwd", "https://a.example/\nb"}) {
    EXPECT_FALSE(desktop.OpenUrl(url)) << url;
  }
  const std::vector<std::string> good{"https://a.example/?q=$(x);y", "mailto:a@b.example", "some-app://page"};
  for (const auto& url : good) EXPECT_TRUE(desktop.OpenUrl(url)) << url;
  EXPECT_EQ(desktop.openedUrls, good);
}

TEST(Desktop, OpensOnlyHttpAndHttpsAsWebPages) {
  RecordingDesktop desktop;
  for (const char* url : {"", "http://", "https:", "mailto:a@b.example", "some-app://page", "javascript:alert(1)",
                          "file:///etc/passwd", "httpx://a.example", "-https://a.example", "https://a.example/\nb"}) {
    EXPECT_FALSE(desktop.OpenWebUrl(url)) << url;
  }
  const std::vector<std::string> good{"http://a.example", "HTTPS://a.example/page?x=$(y)"};
  for (const auto& url : good) EXPECT_TRUE(desktop.OpenWebUrl(url)) << url;
  EXPECT_EQ(desktop.openedUrls, good);
}

}  // namespace
}  // namespace platform
