#include <gmock/gmock.h>

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The menu comes back to the list page that the last scene asked for, in its second frame, from the pass's records;
// that routes every return, and forgets the request.
class ReturnRouteTest : public GameTest {
 protected:
  void BootOn(std::optional<DateTime> date = std::nullopt) {
    options.date = date;
    StoreSave(
        R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": 27})");
    Boot();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->Seconds(2);
  }

  // Goes to the story's scene and comes back, as a scene that asked for `page` does.
  void ComeBackTo(ListPage page, int row = 0) {
    Get<IUsrDataModel>().CurStory = Get<IStoryModel>().StoryDataList.at(0);
    Get<LoadSceneSignal>().Dispatch("StoryScene");
    driver->WaitScene("StoryScene");
    driver->Seconds(1);
    Get<IRunModel>().MenuBackToListPage = page;
    Get<IRunModel>().MenuAutoScrollToBattlePassIdx = row;
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    driver->WaitScene("MenuScene");
  }

  void WaitForTheRoute() {
    driver->WaitUntil([] { return Get<IRunModel>().MenuBackToListPage == ListPage::MainMenu; }, "the route");
    driver->Seconds(2);
  }

  std::optional<drive::Driver> driver;
};

TEST_F(ReturnRouteTest, EachReturnLandsWhereItWasAsked) {
  struct Case {
    ListPage asked;
    ListPage lands;
  };
  BootOn();
  for (const Case& c :
       {Case{ListPage::Story, ListPage::Story}, Case{ListPage::MainMenu, ListPage::MainMenu},
        Case{ListPage::BattlePass, ListPage::BattlePass}, Case{ListPage::OtherPage, ListPage::MainMenu}}) {
    ComeBackTo(c.asked, 12);
    WaitForTheRoute();
    EXPECT_EQ(Get<IDataModel>().CurPage, c.lands) << "asked for page " << static_cast<int>(c.asked);
  }
}

TEST_F(ReturnRouteTest, ThePassIsOpenedAtTheRowAsked) {
  BootOn();
  ComeBackTo(ListPage::BattlePass, 12);
  EXPECT_FALSE(driver->IsVisible("MidBar/@12")) << "row 12 lies below the first screen";
  WaitForTheRoute();
  EXPECT_EQ(Get<IDataModel>().CurPage, ListPage::BattlePass);
  EXPECT_TRUE(driver->IsVisible("MidBar/@12"));
  EXPECT_FALSE(driver->IsVisible("MidBar/@0"));
}

// The return is routed once, as the menu comes back: a page the player opens after it stays.
TEST_F(ReturnRouteTest, APageOpenedAfterTheReturnStays) {
  BootOn();
  ComeBackTo(ListPage::OtherPage);  // routed to the main page, as none
  WaitForTheRoute();
  EXPECT_EQ(Get<IDataModel>().CurPage, ListPage::MainMenu);
  driver->WaitReady("StoryPlayBtn");
  driver->Tap("StoryPlayBtn");
  driver->Seconds(2);
  EXPECT_EQ(Get<IDataModel>().CurPage, ListPage::Story);
}

// Between seasons the page still finishes, and routes.
TEST_F(ReturnRouteTest, AfterTheLastSeasonThePageStillRoutes) {
  BootOn(DateTime::Of(2030, 1, 10, 12));
  ComeBackTo(ListPage::Story);
  WaitForTheRoute();
  EXPECT_EQ(Get<IDataModel>().CurPage, ListPage::Story);
}

}  // namespace
}  // namespace marvolune
