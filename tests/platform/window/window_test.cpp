#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <array>

#include "platform/window/desktop.h"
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
