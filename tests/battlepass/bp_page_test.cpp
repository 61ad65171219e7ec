#include <gmock/gmock.h>

#include <functional>

#include "app/state/bp_model.h"
#include "data/config/packaged_config.h"
#include "data/loading/thumb_cache_model.h"
#include "data/save/save_records.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/date_time.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The pass's page in the menu, played through its buttons; the season's first levels cost 20 experience each, and an
// ad gives 30.
class BpPageTest : public GameTest {
 protected:
  // `more` adds fields to the save, each with a comma before it.
  void BootWith(std::string_view seasonRecord, std::string_view more = "") {
    StoreSave(fmt::format(
        R"({{"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "gamesCount": 2, "usrSeasonDataDic": {{"_keys": [2], "_values": [{}]}}{}}})",
        seasonRecord, more));
    Boot();
    StartDriving();
  }

  // Past the notices, where they show.
  void StartDriving() {
    driver.emplace(*host);
    ToTheMenuPastTheNotices(*driver, 3);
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

// The song covers in sight on the pass's page, and how many of them hold their picture.
std::pair<int, int> CoversInSight() {
  const std::vector<Object*> pages = drive::Screen().Find("BattlePassPage");
  if (pages.empty()) return {0, 0};
  int covers = 0, drawn = 0;
  const std::function<void(Object&)> walk = [&](Object& at) {
    for (const Ref<Object>& child : at.Children()) {
      if (child->name == "songImage" && child->ActiveInHierarchy()) {
        ++covers;
        if (child->Get<Image>()->sprite) ++drawn;
      }
      walk(*child);
    }
  };
  walk(*pages.front());
  return {covers, drawn};
}

// The rows that the pass's page has made.
int Rows(Object& page) {
  int rows = 0;
  for (const Ref<Object>& child : page.FindBelow("Content")->Children()) rows += child->name == "ContentCell";
  return rows;
}

// Behind the menu the page holds no rows, head or art, while the menu's button shows the level, the bar and the
// badge from the records. The tap that opens the page makes it whole, and it is made once.
TEST_F(BpPageTest, ThePageIsMadeWholeAsItFirstOpensAndItsButtonShowsTheRecordsBefore) {
  BootWith(R"({"seasonId": 2, "level": 3, "exp": 5, "bpPurchased": true, "loged": true})");
  driver->WaitReady("BattlePassBtn");
  const Ref<Object> page = Object::FindInScene("BattlePassPage");
  ASSERT_TRUE(page);
  EXPECT_EQ(Rows(*page), 0);
  EXPECT_FALSE(page->FindBelow("HeadPanel"));
  EXPECT_FALSE(page->FindBelow("Background"));
  // Both sides of rows 0 to 3 wait, with the pass; level 4 costs 30.
  driver->ExpectText("BattlePassBtn/RedPoint", "8");
  driver->ExpectText("BattlePassBtn/LevelText", "3");
  driver->ExpectText("BattlePassBtn/ExpText", "5/30");
  driver->Tap("BattlePassBtn");
  const int levels = static_cast<int>(Get<IBpModel>().CurBattlePass()->passEntities.size());
  EXPECT_EQ(levels, 25);
  EXPECT_EQ(Rows(*page), levels);
  EXPECT_FALSE(page->FindBelow("LoadingPanel")->ActiveSelf()) << "whole as it shows";
  driver->ExpectText("HeadPanel/ExpText", "5/30");
  driver->ExpectText("HeadPanel/LevelText", "4");
  driver->WaitReady("CloseBtn");
  driver->Tap("CloseBtn");
  driver->WaitReady("BattlePassBtn");
  driver->ExpectText("BattlePassBtn/RedPoint", "8");
  driver->Tap("BattlePassBtn");
  driver->WaitReady("GetExpButton");
  EXPECT_EQ(Rows(*page), levels);
}

// The pass's weapon that the player owns from elsewhere is taken, on the menu's badge and in the record, before the
// page is ever made; a song of the pass not yet owned is still to claim.
TEST_F(BpPageTest, AWeaponOwnedFromElsewhereCountsAsTakenWithoutThePage) {
  BootWith(R"({"seasonId": 2, "level": 12, "exp": 0, "bpPurchased": false, "loged": true})",
           R"(, "usrOwnedWeaponDictionary": {"_keys": ["Comet"], "_values": [true]})");
  driver->WaitReady("BattlePassBtn");
  EXPECT_EQ(Rows(*Object::FindInScene("BattlePassPage")), 0);
  // The free sides of rows 0 to 12, less row 12's weapon.
  driver->ExpectText("BattlePassBtn/RedPoint", "12");
  IBpModel& pass = Get<IBpModel>();
  const PassRewardEntity& comet = pass.CurBattlePass()->passEntities.at(12).passRewardEntities.at(1);
  ASSERT_EQ(comet.value, "Comet");
  EXPECT_TRUE(pass.PassRewardRecved(comet.combinedId));
}

// Hidden behind the menu, the page asks for none of its songs' covers (the season's are levels 25 and 24), leaving
// the loads to the menu's own; once the page is opened they are in.
TEST_F(BpPageTest, ThePagesCoversLoadWhenItIsOpened) {
  BootWith(R"({"seasonId": 2, "level": 0, "exp": 0, "bpPurchased": false, "loged": true})");
  driver->WaitReady("BattlePassBtn");
  driver->Seconds(2);
  const ThumbCacheModel& thumbs = Get<ThumbCacheModel>();
  EXPECT_FALSE(thumbs.Contains(25));
  EXPECT_FALSE(thumbs.Contains(24));
  driver->Tap("BattlePassBtn");
  driver->WaitReady("GetExpButton");
  driver->Seconds(0.5);
  EXPECT_TRUE(thumbs.Contains(25));
  EXPECT_TRUE(thumbs.Contains(24));
  const auto [covers, drawn] = CoversInSight();
  EXPECT_GE(covers, 1);
  EXPECT_EQ(drawn, covers);
}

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

// At the last level there is no experience left to watch an ad for: the button goes, and its note says why.
TEST_F(BpPageTest, AtTheLastLevelTheAdsNoteMakesWayForTheLevelReached) {
  BootWith(R"({"seasonId": 2, "level": 0, "exp": 0, "bpPurchased": false, "loged": true})");
  OpenThePage();
  driver->ExpectText("TopPanel/GetExpNote", Translate("bp/GetExpNote"));
  EXPECT_TRUE(driver->IsVisible("GetExpButton"));
  driver.reset();
  Kill();
  BootWith(R"({"seasonId": 2, "level": 24, "exp": 0, "bpPurchased": false, "loged": true})");
  driver->WaitReady("BattlePassBtn");
  // The menu's button says so before the page is made, as the page's head does.
  driver->ExpectText("BattlePassBtn/ExpText", Translate("bp/Max"));
  driver->ExpectText("BattlePassBtn/LevelText", "24");
  driver->Tap("BattlePassBtn");
  driver->WaitReady("QuarnPassBtn");
  driver->Seconds(1);
  driver->ExpectText("HeadPanel/ExpText", Translate("bp/Max"));
  driver->ExpectText("HeadPanel/LevelText", "24");
  EXPECT_FALSE(driver->IsVisible("GetExpButton"));
  driver->ExpectText("TopPanel/GetExpNote", Translate("bp/LastLevelNote"));
}

// A weapon won on the pass shows its name above the claim button, not under it.
TEST_F(BpPageTest, AWeaponsNameStandsClearOfItsClaimButton) {
  BootWith(R"({"seasonId": 2, "level": 24, "exp": 0, "bpPurchased": true, "loged": true})");
  driver->WaitReady("BattlePassBtn");
  driver->Tap("BattlePassBtn");
  driver->WaitReady("QuarnPassBtn");
  driver->Seconds(2);
  const std::vector<Object*> pages = drive::Screen().Find("BattlePassPage");
  ASSERT_FALSE(pages.empty());
  // The weapon cells that the page has made and whose claim button shows: both of the season's are to be claimed.
  std::vector<Ref<Object>> cells;
  const std::function<void(Object&)> walk = [&](Object& at) {
    for (const Ref<Object>& child : at.Children()) {
      // A reward cell takes its side's name; a weapon's holds the mask of its name.
      const bool weapon = (child->name == "QuarnPassCell" || child->name == "FreeCell") && child->FindBelow("nameMask");
      const Ref<Object> claim = weapon ? child->FindBelow("Reward") : nullptr;
      if (claim && claim->ActiveInHierarchy()) cells.push_back(child);
      walk(*child);
    }
  };
  walk(*pages.front());
  ASSERT_FALSE(cells.empty());
  for (const Ref<Object>& cell : cells) {
    const Rect name = cell->FindBelow("name")->Rectangle().WorldRect();
    const Rect button = cell->FindBelow("Reward")->Rectangle().WorldRect();
    EXPECT_FALSE(name.min.y < button.Max().y && button.min.y < name.Max().y)
        << "name " << name.min.y << ".." << name.Max().y << ", claim " << button.min.y << ".." << button.Max().y;
  }
}

// The rewards of a season gone by, paid at the day's second launch: in the popup's narrow cells a song's artist takes
// a second line rather than being cut short.
TEST_F(BpPageTest, LastSeasonsRewardsShowASongsArtistWhole) {
  options.date = engine::DateTime::Of(2028, 1, 10, 12);
  BootWith(R"({"seasonId": 2, "level": 3, "exp": 0, "bpPurchased": true, "loged": true})");
  driver.reset();
  Restart();
  StartDriving();
  driver->WaitReady("BpReceiveRewardPop/Close");
  driver->Seconds(1);
  const std::vector<Object*> pops = drive::Screen().Find("BpReceiveRewardPop");
  ASSERT_FALSE(pops.empty());
  int singers = 0;
  const std::function<void(Object&)> walk = [&](Object& at) {
    for (const Ref<Object>& child : at.Children()) {
      if (child->name == "singer" && child->ActiveInHierarchy()) {
        ++singers;
        const Ref<Text> text = child->Get<Text>();
        EXPECT_FALSE(text->GetText().empty());
        EXPECT_FALSE(text->Fit().cut) << text->GetText();
      }
      walk(*child);
    }
  };
  walk(*pops.front());
  EXPECT_GE(singers, 1);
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

// A configuration that names no season: the pass's page has no season's art to wear, yet a link that opens it finds
// it whole, saying that no season runs, on the plain night.
TEST_F(BpPageTest, WithNoSeasonConfiguredThePageSaysSoOnThePlainNight) {
  StoreSave(
      R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "gamesCount": 2})");
  Boot();
  ConfigUsing::Instance().battlePassConfig.seasons.clear();
  StartDriving();
  ASSERT_EQ(Get<IBpModel>().SeasonsDic.size(), 0u);
  EXPECT_TRUE(log.TakeExceptions().empty());
  driver->WaitReady("LevelSearchBtn");
  EXPECT_FALSE(driver->IsVisible("BattlePassBtn"));
  driver->Link("marvolune://SwitchTo/BattlePass");
  driver->WaitReady("SeasonEndedPop/Close");
  driver->Tap("SeasonEndedPop/Close");
  driver->WaitGone("SeasonEndedPop");
  const Ref<Object> page = Object::FindInScene("BattlePassPage");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->FindBelow("NoSeason")->ActiveSelf());
  EXPECT_FALSE(page->FindBelow("ExpPanel")->ActiveSelf());
  EXPECT_TRUE(driver->IsVisible("BattlePassPage/Background/Backdrop"));
  EXPECT_FALSE(driver->IsVisible("BattlePassPage/SeasonLight"));
  driver->ExpectText("BattlePassPage/NoSeason", Translate("bp/NoSeason"));
}

}  // namespace
}  // namespace marvolune
