#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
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
  void Show(const HeadCounts& counts, int props) {
    OnScreen("StorePop")
        .Get<StorePopView>()
        ->UpdateHeader(counts.power, kHeadMostPower, counts.coins, counts.diamonds, props, false);
    Frames(2);
  }

  static float CheckWhole(std::string_view pill, std::string_view text, const std::string& where) {
    Object& own = OnScreen(fmt::format("StorePop/HeadPanel/{}", pill));
    return marvolune::CheckWhole(own, *own.GetBelow<Text>(text), OnScreen("StorePop/HeadPanel").Rectangle().WorldRect(),
                                 "head", where);
  }

  // Every count whole, and none a step smaller than another: they shrink together. Where the head has no room for the
  // sting props' whole count even at its least, that count alone gives way, and the head stays on the screen.
  void CheckHead(const std::string& where, bool propsMayGiveWay) {
    std::vector<float> sizes = {CheckWhole("TiliAreaBtn", "PowerText", where),
                                CheckWhole("CoinAreaBtn", "CoinText", where),
                                CheckWhole("DiamondAreaBtn", "DiamondText", where)};
    const Rect head = OnScreen("StorePop/HeadPanel").Rectangle().WorldRect();
    if (propsMayGiveWay) {
      Object& pill = OnScreen("StorePop/HeadPanel/ItemAreaBtn");
      EXPECT_TRUE(Inside(pill.Rectangle().WorldRect(), head)) << where << ": the sting props leave the head";
      sizes.push_back(pill.GetBelow<Text>("ItemText")->Fit().size);
    } else {
      sizes.push_back(CheckWhole("ItemAreaBtn", "ItemText", where));
    }
    const auto [least, most] = std::ranges::minmax(sizes);
    EXPECT_GE(least, StepBelow(most)) << where << ": the counts stand uneven";
    // Short of room, the head may reach into the page's margins, but not off the screen.
    EXPECT_TRUE(Inside(head, OnScreen("StorePop").Rectangle().WorldRect())) << where << ": the head leaves the screen";
    if (const Ref<Object> close = OnScreen("StorePop/HeadPanel").FindBelow("CloseBtn");
        close && close->ActiveInHierarchy()) {
      EXPECT_TRUE(Inside(close->Rectangle().WorldRect(), head)) << where << ": the close button leaves the head";
    }
  }

  // Sting props have no cap either: purchases add to them without end, up to the most that a count holds. With the
  // close button beside them, a phone's width holds that whole beside one other count at its longest, not more.
  void CheckEveryLanguage(std::string_view way, bool withClose) {
    ForEachHeadCase([&](const HeadCounts& counts, const std::string& where) {
      const bool oneOtherLong = counts.diamonds == 0 && (counts.coins == 0 || counts.power <= 999);
      for (const int props : {12, kMostProps}) {
        Show(counts, props);
        CheckHead(fmt::format("{}, {}, {} sting props", way, where, props),
                  withClose && props == kMostProps && !oneOtherLong);
      }
    });
  }

  static constexpr int kMostProps = std::numeric_limits<int>::max();
};

TEST_P(StoreHeadTest, EnergyPastItsMostAndStingPropsByTheBillionShowWholeAndEvenBesideMillionsInEveryLanguage) {
  driver->Tap("StoreBtn");
  driver->WaitReady("FreeCoin/DailyFreeBtn");
  driver->Seconds(1);
  CheckEveryLanguage("its tab", false);
  Locale::Get().SetLanguage(Lang::English);
  // Over the Gear page, its close button takes a share of the head.
  driver->Tap("EquipmentBtn");
  driver->WaitReady("EquipmentPop/CoinAreaBtn");
  driver->Seconds(1);
  driver->Tap("EquipmentPop/CoinAreaBtn");
  driver->WaitReady("StorePop/HeadPanel/CloseBtn");
  driver->Seconds(1);
  CheckEveryLanguage("over the Gear page", true);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreHeadTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
