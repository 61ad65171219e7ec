/*
 * Checks the menu's header on two screen sizes by putting balances and energy into the models and
 * measuring the texts that come out. Each test goes through languages and amounts, lets the layout
 * settle, and asks for the size at which a text was drawn whole inside its pill. These sizes are
 * then compared with the size that the text's format asks for, and between pills, to tell whether
 * a number shrank and whether its neighbours went along with it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/state/data_model.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "kit/indicators.h"
#include "menu/view/menu_view.h"
#include "platform/window/display.h"
#include "store/power_model.h"
#include "support/layout_checks.h"
#include "support/menu_screen_test.h"

namespace marvolune {
namespace {

// The menu's header on a phone and on a tablet, with the offer of play without ads beside the balances, as a player
// who hasn't bought it sees it.
class MenuHeaderTest : public GameTest, public testing::WithParamInterface<platform::PixelSize> {
 protected:
  void SetUp() override {
    // The screen's size and the save are set before Boot, so the game starts with both.
    options.size = GetParam();
    StoreSave(
        R"({"showGiftPop":true,"showGiftPower":1,"passBeginnerGuide":true,"passMusicStyleChoose":true,"lastPlayLevel":4})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
    RunFor(1);
  }

  // These helpers dereference what they find without a check, so the names passed in must exist
  // below the menu's view.
  static Object& Part(std::string_view name) { return *MenuView::Instance()->object.FindBelow(name); }
  static const Text& Count(std::string_view pill, std::string_view text) { return *Part(pill).GetBelow<Text>(text); }

  void ShowBalances(int64_t coins, int64_t diamonds) {
    Get<IDataModel>().SetUsrCoin(coins);
    Get<IDataModel>().SetUsrDiamond(diamonds);
    // The frames let the new amounts reach the texts and the layout before a test measures them.
    Frames(2);
  }

  // Whole, at the size that it shrank to, and inside its pill; the pill inside the header.
  static float CheckWhole(std::string_view pill, std::string_view text, const std::string& where) {
    // The namespace is spelled out because this method hides the free function of the same name;
    // without it the call would look only at the method itself.
    return marvolune::CheckWhole(Part(pill), Count(pill, text), Part("Header").Rectangle().WorldRect(), "header",
                                 where);
  }
};

TEST_P(MenuHeaderTest, BalancesUpToMillionsShowWholeAtTheirSizeInEveryLanguageBesideTheEnergy) {
  ASSERT_TRUE(Part("AndroidNoAdBtn").ActiveInHierarchy()) << "the header at its fullest";
  struct Case {
    int64_t coins, diamonds;
  };
  // Each balance beside a smaller and a larger one, and both at seven figures.
  const std::vector<Case> cases = {{0, 999},       {999, 12'345},         {12'345, 182'437}, {182'437, 9'999'999},
                                   {9'999'999, 0}, {9'999'999, 9'999'999}};
  for (const Language& language : kLanguages) {
    Locale::Get().SetLanguage(language.lang);
    for (const Case& test : cases) {
      ShowBalances(test.coins, test.diamonds);
      const std::string where = fmt::format("{}, {} coins and {} diamonds", language.name, test.coins, test.diamonds);
      const float coins = CheckWhole("CoinAreaBtn", "CoinText", where);
      const float diamonds = CheckWhole("DiamondAreaBtn", "DiamondText", where);
      // CheckWhole gives the size drawn and GetFormat the size asked for, so equal values mean
      // that the text didn't have to shrink.
      EXPECT_EQ(coins, Count("CoinAreaBtn", "CoinText").GetFormat().size) << where << ": shrunk";
      EXPECT_EQ(coins, diamonds) << where;
      const float energy = CheckWhole("TiliAreaBtn", "PowerText", where);
      EXPECT_EQ(energy, Count("TiliAreaBtn", "PowerText").GetFormat().size) << where << ": the energy shrunk";
    }
  }
}

TEST_P(MenuHeaderTest, EnergyPastItsMostShowsWholeBesideAnyBalancesInEveryLanguage) {
  ASSERT_TRUE(Part("AndroidNoAdBtn").ActiveInHierarchy()) << "the header at its fullest";
  struct Energy {
    int power;
    bool restoring;  // with the time to the next point under it
  };
  // Empty and coming back, full, and past the most by ads and rewards: energy has no cap.
  const std::vector<Energy> energies = {{0, true}, {30, false}, {999, false}, {100'035, false}};
  const std::vector<std::pair<int64_t, int64_t>> balances = {{0, 999}, {182'437, 1'234'567}, {9'999'999, 9'999'999}};
  // The expected texts below have 30 written into them, so the test stops here if the configured
  // most is another number.
  ASSERT_EQ(Get<IPowerModel>().MaxPower(), 30);
  for (const Language& language : kLanguages) {
    Locale::Get().SetLanguage(language.lang);
    for (const Energy& energy : energies) {
      Get<IPowerModel>().SetCurPower(energy.power);
      // The time is set in each case, but the last call decides whether it shows, so TimeText is
      // measured only for the empty energy.
      MenuView::Instance()->UpdatePowerTime(9, 59);
      MenuView::Instance()->UpdatePowerTimeShow(energy.restoring);
      for (const auto& [coins, diamonds] : balances) {
        ShowBalances(coins, diamonds);
        const std::string where =
            fmt::format("{}, {}/30 beside {} coins and {} diamonds", language.name, energy.power, coins, diamonds);
        // Makes sure that the label has taken the new count before its size is judged: 100'035
        // must read "100035/30".
        ASSERT_EQ(Count("TiliAreaBtn", "PowerText").GetText(), fmt::format("{}/30", energy.power)) << where;
        const float power = CheckWhole("TiliAreaBtn", "PowerText", where);
        if (energy.restoring) CheckWhole("TiliAreaBtn", "TimeText", where);
        const float balance = CheckWhole("CoinAreaBtn", "CoinText", where);
        EXPECT_EQ(CheckWhole("DiamondAreaBtn", "DiamondText", where), balance) << where;
        // One check in each direction: the two sizes may be equal or a step apart, whichever of
        // them is the smaller.
        EXPECT_GE(power, StepBelow(balance)) << where << ": the energy stands smaller than the balances";
        EXPECT_GE(balance, StepBelow(power)) << where << ": the balances stand smaller than the energy";
        // Where the energy's count is short, the balances keep their room for millions.
        if (energy.power <= 30) {
          // Counts of 0 and 30 come in here; 999 and 100'035 don't, as a longer count may take
          // room from the balances.
          for (const char* pill : {"CoinAreaBtn", "DiamondAreaBtn"}) {
            EXPECT_GE(Part(pill).Rectangle().Size().x, kit::pill::kBalanceWidth - 0.5f) << where << ": " << pill;
          }
        }
      }
    }
  }
}

TEST_P(MenuHeaderTest, PastMillionsBothBalancesShrinkTogether) {
  for (const Lang lang : {Lang::English, Lang::French, Lang::Arabic}) {
    Locale::Get().SetLanguage(lang);
    // The coins have eight digits, one more than the largest amount that must fit unshrunk. Five
    // diamonds would fit by themselves, so their smaller size can only come from following the
    // coins.
    ShowBalances(12'345'678, 5);
    const std::string where(LanguageOf(lang).name);
    const float coins = CheckWhole("CoinAreaBtn", "CoinText", where);
    EXPECT_LT(coins, Count("CoinAreaBtn", "CoinText").GetFormat().size) << where;
    EXPECT_EQ(CheckWhole("DiamondAreaBtn", "DiamondText", where), coins) << where;
  }
}

// A 9:16 and a 3:4 screen, so the three tests above make six, with the screen in their names.
INSTANTIATE_TEST_SUITE_P(Screens, MenuHeaderTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
