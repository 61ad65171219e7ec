/*
 * Brings the game to its menu at the parameter's screen size. The order matters: the size and the
 * save must be in place before Boot, and the driver needs the host that Boot creates.
 */
#include "support/menu_screen_test.h"

#include <fmt/format.h>

namespace marvolune {

void MenuScreenTest::SetUp() {
  options.size = GetParam();
  StoreSave(
      R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true,
          "gamesCount": 2, "coin": 5000})");
  Boot();
  driver.emplace(*host);
  ToTheMenuPastTheNotices(*driver);
}

std::string ScreenSizeName(const testing::TestParamInfo<platform::PixelSize>& info) {
  return fmt::format("{}x{}", info.param.width, info.param.height);
}

}  // namespace marvolune
