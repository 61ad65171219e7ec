#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "drive/driver.h"
#include "platform/window/display.h"
#include "support/game_test.h"

namespace marvolune {

// The whole game on a screen of the parameter's size, at the menu past the notices of the day, for a player past the
// first steps who has played twice and holds 5,000 coins.
class MenuScreenTest : public GameTest, public testing::WithParamInterface<platform::PixelSize> {
 protected:
  void SetUp() override;

  std::optional<drive::Driver> driver;
};

// A test's name for its screen size, as "540x960".
std::string ScreenSizeName(const testing::TestParamInfo<platform::PixelSize>& info);

}  // namespace marvolune
