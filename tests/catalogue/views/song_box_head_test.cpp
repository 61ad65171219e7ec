/*
 * Checks that the energy, coin and diamond pills above the song box show their numbers whole, at
 * matching sizes and without overlap, on two screen sizes. SetUp opens the popup through the
 * driver. For each case the test writes the balances with Show, lets the layout run, and compares
 * text sizes and world rectangles against the popup and the usual head.
 */
#include <gmock/gmock.h>

#include <string>

#include "app/state/data_model.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "drive/driver.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/indicators.h"
#include "store/power_model.h"
#include "support/layout_checks.h"
#include "support/menu_screen_test.h"

namespace marvolune {
namespace {

// The balances over the song box, on a phone and on a tablet.
class SongBoxHeadTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    // Must come first, as the driver is used right after it.
    MenuScreenTest::SetUp();
    driver->Tap("SongBoxBtn");
    driver->WaitReady("SongBoxPop/HeadPanel/CoinBtn");
    driver->Seconds(1);
  }

  void Show(int power, int64_t coins, int64_t diamonds) {
    Get<IDataModel>().SetUsrCoin(coins);
    Get<IDataModel>().SetUsrDiamond(diamonds);
    Get<IPowerModel>().SetCurPower(power);
    // The head is told to redraw, and two frames pass before a caller measures anything.
    OnScreen("SongBoxPop/HeadPanel").Get<HeadUI>()->UpdateUI();
    Frames(2);
  }

  // World coordinates let objects with different parents be compared directly.
  static Rect WorldRect(std::string_view path) { return OnScreen(path).Rectangle().WorldRect(); }

  // Whole, at the size that it shrank to, and inside its pill; the pill inside the popup.
  static float CheckWhole(std::string_view pill, std::string_view text, const std::string& where) {
    Object& own = OnScreen(fmt::format("SongBoxPop/HeadPanel/{}", pill));
    const Rect popup = OnScreen("SongBoxPop/HeadPanel").Parent()->Rectangle().WorldRect();
    // The qualification is needed: the member of the same name hides the free function.
    return marvolune::CheckWhole(own, *own.GetBelow<Text>(text), popup, "popup", where);
  }
};

TEST_P(SongBoxHeadTest, EnergyPastItsMostShowsWholeAndEvenBesideAnyBalancesInEveryLanguage) {
  // The cases are built around this constant, so a different limit in the model would make them
  // meaningless.
  ASSERT_EQ(Get<IPowerModel>().MaxPower(), kHeadMostPower);
  Show(kHeadMostPower, 0, 0);
  // The usual head fills the popup's inside, and keeps to it.
  const float usualWidth = WorldRect("SongBoxPop/HeadPanel").size.x;
  ForEachHeadCase([&](const HeadCounts& counts, const std::string& where) {
    Show(counts.power, counts.coins, counts.diamonds);
    // Makes sure that the text measured next is the one of this case.
    ASSERT_EQ(OnScreen("SongBoxPop/HeadPanel/PowerText").Get<Text>()->GetText(),
              fmt::format("{}/{}", counts.power, kHeadMostPower));
    const float energy = CheckWhole("PowerBtn", "PowerText", where);
    const float coin = CheckWhole("CoinBtn", "CoinText", where);
    // Coins and diamonds must have exactly the same size, while the energy may differ by one step
    // either way.
    EXPECT_EQ(CheckWhole("DiamondBtn", "DiamondText", where), coin) << where;
    EXPECT_GE(energy, StepBelow(coin)) << where << ": the energy stands smaller than the balances";
    EXPECT_GE(coin, StepBelow(energy)) << where << ": the balances stand smaller than the energy";
    // The pills stand apart, in reading order.
    const Rect powerPill = WorldRect("SongBoxPop/HeadPanel/PowerBtn"),
               coinPill = WorldRect("SongBoxPop/HeadPanel/CoinBtn"),
               diamond = WorldRect("SongBoxPop/HeadPanel/DiamondBtn");
    // Some languages run from right to left, which mirrors the head. The coin pill is in the
    // middle both ways, so swapping the outer two lets the same left-to-right checks serve, with
    // half a unit of tolerance.
    const bool fromTheRight = powerPill.min.x > coinPill.min.x;
    const Rect& first = fromTheRight ? diamond : powerPill;
    const Rect& last = fromTheRight ? powerPill : diamond;
    EXPECT_LE(first.Max().x, coinPill.min.x + 0.5f) << where;
    EXPECT_LE(coinPill.Max().x, last.min.x + 0.5f) << where;
    // Up to the limit the head must keep its usual width; past it no width is demanded.
    if (counts.power <= kHeadMostPower) {
      EXPECT_NEAR(WorldRect("SongBoxPop/HeadPanel").size.x, usualWidth, 0.01f) << where << ": the usual head";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, SongBoxHeadTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
