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
  void Show(const HeadCounts& counts) {
    OnScreen("StorePop")
        .Get<StorePopView>()
        ->UpdateHeader(counts.power, kHeadMostPower, counts.coins, counts.diamonds, kProps, false);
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

  void CheckEveryLanguage(std::string_view way) {
    ForEachHeadCase([&](const HeadCounts& counts, const std::string& where) {
      Show(counts);
      CheckHead(fmt::format("{}, {}", way, where));
    });
  }

  static constexpr int kProps = 12;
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
