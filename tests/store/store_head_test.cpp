#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "store/shop/store_pop.h"
#include "support/layout_checks.h"
#include "support/menu_screen_test.h"

namespace marvolune {
namespace {

// The store's own head of counts, as its tab shows it and as it opens over the Gear page with its close button, on a
// phone and on a tablet.
class StoreHeadTest : public MenuScreenTest {
 protected:
  void Show(int power, int coins, int diamonds) {
    OnScreen("StorePop").Get<StorePopView>()->UpdateHeader(power, kMost, coins, diamonds, kProps, false);
    Frames(2);
  }

  static float CheckWhole(std::string_view pill, std::string_view text, const std::string& where) {
    Object& own = OnScreen(fmt::format("StorePop/HeadPanel/{}", pill));
    return marvolune::CheckWhole(own, *own.GetBelow<Text>(text), OnScreen("StorePop/HeadPanel").Rectangle().WorldRect(),
                                 "head", where);
  }

  // Every count whole, and none a step smaller than another: they shrink together.
  void CheckHead(const std::string& where) {
    const std::vector<float> sizes = {
        CheckWhole("TiliAreaBtn", "PowerText", where), CheckWhole("CoinAreaBtn", "CoinText", where),
        CheckWhole("DiamondAreaBtn", "DiamondText", where), CheckWhole("ItemAreaBtn", "ItemText", where)};
    const auto [least, most] = std::ranges::minmax(sizes);
    EXPECT_GE(least, StepBelow(most)) << where << ": the counts stand uneven";
    // Short of room, the head may reach into the page's margins, but not off the screen.
    EXPECT_TRUE(
        Inside(OnScreen("StorePop/HeadPanel").Rectangle().WorldRect(), OnScreen("StorePop").Rectangle().WorldRect()))
        << where << ": the head leaves the screen";
  }

  // Full, and past the most by ads and rewards: energy has no cap; beside no balances and balances of millions.
  void CheckEveryLanguage(std::string_view way) {
    const std::vector<int> energies = {30, 999, 100'035};
    const std::vector<std::pair<int, int>> balances = {{0, 0}, {9'999'999, 0}, {9'999'999, 9'999'999}};
    for (const Language& language : kLanguages) {
      Locale::Get().SetLanguage(language.lang);
      for (const int power : energies) {
        for (const auto& [coins, diamonds] : balances) {
          Show(power, coins, diamonds);
          CheckHead(
              fmt::format("{}, {}, {}/30 beside {} coins and {} diamonds", way, language.name, power, coins, diamonds));
        }
      }
    }
  }

  static constexpr int kMost = 30, kProps = 12;
};

TEST_P(StoreHeadTest, EnergyPastItsMostShowsWholeAndEvenBesideMillionsInEveryLanguage) {
  driver->Tap("StoreBtn");
  driver->WaitReady("FreeCoin/DailyFreeBtn");
  driver->Seconds(1);
  CheckEveryLanguage("its tab");
  Locale::Get().SetLanguage(Lang::English);
  // Over the Gear page, its close button takes a share of the head.
  driver->Tap("EquipmentBtn");
  driver->WaitReady("EquipmentPop/CoinAreaBtn");
  driver->Seconds(1);
  driver->Tap("EquipmentPop/CoinAreaBtn");
  driver->WaitReady("StorePop/HeadPanel/CloseBtn");
  driver->Seconds(1);
  CheckEveryLanguage("over the Gear page");
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreHeadTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
