#include <gmock/gmock.h>

#include <map>
#include <string>

#include "drive/driver.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The hat machine's three sounds follow its lights: one as the roll starts, one as the reel settles into its slowing,
// and one as the bulbs flash, a second after that, however soon the reel has come to rest.
class RollingSoundsTest : public GameTest {};

TEST_F(RollingSoundsTest, FollowTheLights) {
  options.sound = true;
  StoreSave(
      R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "gamesCount": 2})");
  Boot();
  drive::Driver driver(*host);
  ToTheMenuPastTheNotices(driver);
  driver.Link("marvolune://Rolling");  // a new player's first roll starts by itself

  std::map<std::string, double> started;  // seconds from the link
  constexpr double kFrame = 1.0 / 60;
  for (int frame = 0; frame < 8 * 60 && !started.contains("sfx_spin3"); ++frame) {
    for (const engine::Mixer::Heard& heard : driver.Playing()) {
      for (const char* clip : {"sfx_spin1", "sfx_spin2", "sfx_spin3"}) {
        if (heard.clip.find(clip) != std::string::npos) started.emplace(clip, frame * kFrame);
      }
    }
    driver.Frames(1);
  }
  ASSERT_EQ(started.size(), 3u);
  EXPECT_LT(started["sfx_spin1"], started["sfx_spin2"]);
  constexpr double kSlack = 0.05;  // a frame or two of the mixer
  EXPECT_NEAR(started["sfx_spin3"] - started["sfx_spin2"], 1.0, kSlack);
}

}  // namespace
}  // namespace marvolune
