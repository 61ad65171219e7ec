/*
 * Checks how large counts are shortened, then the statistics board that uses such counts beside
 * full figures. The board test fills the save and the config first, opens the board, and shares
 * its picture twice to see that just the first share pays.
 */
#include <cstdlib>
#include <filesystem>

#include "app/util/screen_picture.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "popups/settings/stats_board_pop.h"
#include "support/popup_test.h"
#include "support/temp_folder.h"

namespace marvolune {
namespace {

// The counts are written in the language in use, which an engine holds.
class StatsFormats : public EngineTest {};

TEST_F(StatsFormats, CountsTakeAtMostFourFigures) {
  // The number is rounded before its unit is settled: 1250 is 1.25K and shows as 1.3K, while
  // 999,999 would round to 1000.0K and so moves up to 1.0M.
  const std::pair<int64_t, const char*> cases[] = {{999, "999"},      {1000, "1.0K"},      {1250, "1.3K"},
                                                   {999'999, "1.0M"}, {1'000'000, "1.0M"}, {2'500'000'000, "2.5B"},
                                                   {0, "0"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(NumFtr(count), text) << count;
  Locale::Get().SetLanguage(Lang::German);
  EXPECT_EQ(NumFtr(1250), "1,3K");
}

struct StatsBoardTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
    // Sends the shared picture into this test's own folder. The variable belongs to the whole
    // process, hence the unset in TearDown.
    setenv("XDG_PICTURES_DIR", pictures.path.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_PICTURES_DIR");
    PopupTest::TearDown();
  }
  TempFolder pictures;
};

TEST_F(StatsBoardTest, TheBoardSumsTheSaveAndTheFirstShareOfTheWeekPays) {
  IUsrDataModel& usr = Get<IUsrDataModel>();
  usr.AveHitRate = 0.8765f;
  usr.CutCubeNums = 1250;
  // The scores add up to 1250.9, yet the board is to show 1,250: fractions are dropped, not
  // rounded.
  usr.usrLevelData[3].bestScore = 1000.7f;
  usr.usrLevelData[4].bestScore = 250.2f;
  IConfigModel& config = Get<IConfigModel>();
  config.OpenShareReward = true;
  config.DataShareReward = 15;
  const int diamonds = usr.Diamond;
  Open(StatsBoardPopView::kPath);
  // Listens from after the opening, so that the count holds just what sharing sets off.
  const Heard<> rechecks(Context::Above(canvas->object)->Get<ReCheckShareRDSignal>());  // the menu's share mark
  Picture("stats_board");
  EXPECT_EQ(driver->TextOf("AverageHitRate/Number"), "87.65%");
  EXPECT_EQ(driver->TextOf("TotalBestScore/Number"), "1,250");
  // Opening the board also stores the sum in the save.
  EXPECT_EQ(usr.TotalBestScore, 1250);
  EXPECT_EQ(driver->TextOf("CubeCut/Number"), "1.3K");
  EXPECT_EQ(driver->TextOf("NumText"), "×15");

  driver->Tap("ShareBtn");
  driver->WaitReady("RewardCellPop/Close");
  EXPECT_TRUE(std::filesystem::exists(SharedPicturePath()));
  EXPECT_EQ(usr.Diamond, diamonds + 15);
  EXPECT_FALSE(driver->IsVisible("ShareTextBg"));
  EXPECT_EQ(rechecks.Count(), 1);
  driver->Tap("RewardCellPop/Close");
  driver->WaitGone("RewardCellPop");

  driver->Tap("ShareBtn");
  // Leaves time for a second reward popup to appear, so that its absence below means something.
  RunFor(0.5);
  EXPECT_EQ(usr.Diamond, diamonds + 15);
  EXPECT_FALSE(Object::FindInScene("RewardCellPop"));
  EXPECT_EQ(rechecks.Count(), 1);
}

}  // namespace
}  // namespace marvolune
