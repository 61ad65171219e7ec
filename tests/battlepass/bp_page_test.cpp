#include <gmock/gmock.h>

#include "app/state/bp_model.h"
#include "data/save/save_records.h"
#include "drive/driver.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The pass's page in the menu, played through its buttons; the season's first levels cost 20 experience each, and an
// ad gives 30.
class BpPageTest : public GameTest {
 protected:
  void BootWith(std::string_view seasonRecord) {
    StoreSave(fmt::format(
        R"({{"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "gamesCount": 2, "usrSeasonDataDic": {{"_keys": [2], "_values": [{}]}}}})",
        seasonRecord));
    Boot();
    StartDriving();
  }

  // Past the notices, where they show.
  void StartDriving() {
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->Seconds(3);
    while (driver->IsVisible("NoticePop/CloseBtn")) {
      driver->Tap("NoticePop/CloseBtn");
      driver->Seconds(0.5);
    }
  }

  void OpenThePage() {
    driver->WaitReady("BattlePassBtn");
    driver->Tap("BattlePassBtn");
    driver->WaitReady("GetExpButton");
    driver->Seconds(1);
  }

  static const UsrSeasonData& Record() { return *Get<IBpModel>().SeasonData(2); }

  std::optional<drive::Driver> driver;
};

// 15 and 30 make 45: two levels of 20 are passed, and the bar ends on the 5 that the record keeps, not on 25.
TEST_F(BpPageTest, AGainOfTwoLevelsEndsOnTheExperienceKept) {
  BootWith(R"({"seasonId": 2, "level": 0, "exp": 15, "bpPurchased": false, "loged": true})");
  OpenThePage();
  driver->ExpectText("HeadPanel/ExpText", "15/20");
  driver->Tap("GetExpButton");
  driver->WaitGone("PlaceholderAd", 30);
  driver->Seconds(3);
  EXPECT_EQ(Record().level, 2);
  EXPECT_EQ(Record().exp, 5);
  driver->ExpectText("HeadPanel/ExpText", "5/20");
  driver->ExpectText("HeadPanel/LevelText", "3");
}

// The pass bought without the boost opens the paid cells of the rows reached, and a restart finds them open still.
TEST_F(BpPageTest, PaidCellsBoughtStayOpenAfterARestart) {
  BootWith(R"({"seasonId": 2, "level": 2, "exp": 0, "bpPurchased": false, "loged": true})");
  OpenThePage();
  EXPECT_FALSE(driver->IsVisible("QuarnPassCell/Reward")) << "no paid cell is open before the purchase";
  driver->Tap("QuarnPassBtn");
  driver->WaitReady("BpPurchasePop/Offer0/BuyBtn");
  driver->Tap("BpPurchasePop/Offer0/BuyBtn");
  driver->WaitReady("Sheet/BuyBtn");
  driver->Tap("Sheet/BuyBtn");
  driver->WaitReady("GetBattlePassAnimPop/Close");
  driver->Tap("GetBattlePassAnimPop/Close");
  driver->WaitGone("GetBattlePassAnimPop");
  driver->WaitReady("QuarnPassCell/Reward");
  EXPECT_EQ(Record().level, 2) << "the plain pass adds no levels";

  driver.reset();
  Restart();
  StartDriving();
  EXPECT_TRUE(Record().bpPurchased);
  driver->WaitReady("BattlePassBtn");
  driver->ExpectText("BattlePassBtn/RedPoint", "6");  // three free cells and three paid
  OpenThePage();
  driver->WaitReady("QuarnPassCell/Reward");
  EXPECT_FALSE(driver->IsVisible("QuarnPassCell/ConsumeMask"));
}

}  // namespace
}  // namespace marvolune
