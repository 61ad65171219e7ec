/*
 * Checks the state that decides how a run looks and what outlives a launch: the scene settled from
 * the player's choice and the song, the count of watched ads per level, and the folder that scene
 * pieces load from. Restart ends the game and boots it again, so what is read after it comes from
 * storage.
 */
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level.h"
#include "data/config/prefs_keys.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using StateTest = GameTest;

TEST_F(StateTest, TheSongAndThePlayerSettleTheScene) {
  BootRoot();
  IRunModel& run = Get<IRunModel>();
  GameSetting::Get().defuatScene = 8;
  // The stored choice, the song's own scene, whether that is fixed, and the result.
  const std::tuple<const char*, int, bool, const char*> cases[] = {
      {"-1", 5, false, "5"}, {"-1", -1, false, "-1"}, {"3", 5, false, "3"},   {"3", -3, false, "-3"},
      {"3", 2, true, "2"},   {"-2", 5, false, "-2"},  {"junk", 5, false, "8"}};
  // A fixed scene beats the choice, and so does a song's -3. A choice of -1 leaves it to the song,
  // any other number wins over the song's 5, and text that is no number falls back to the default,
  // 8.
  for (const auto& [choice, own, fixed, scene] : cases) {
    PlayerPrefs().SetString(PlayerPrefsKey::Theme, choice);
    run.SetLevelEntry(std::make_shared<Level>(Level{.useFixScene = fixed, .scene = static_cast<Theme>(own)}));
    EXPECT_EQ(run.RunScene(), scene) << choice << " " << own;
  }
  // The last case settled on 8, yet after passing through the story the path names -1, so the old
  // scene is not carried over.
  run.SetCurScene(GameScene::Story);
  run.SetCurScene(GameScene::Game);
  EXPECT_EQ(run.ParkourType(), "Android/scene_-1");
}

TEST_F(StateTest, AChosenSceneIsKeptAcrossLaunchesAndPlaysTheNextRun) {
  BootRoot();
  Get<IRunModel>().SetSelectScene(int(Theme::Classic));
  Restart();
  IRunModel& run = Get<IRunModel>();
  EXPECT_EQ(run.SelectScene(), int(Theme::Classic));
  run.SetLevelEntry(std::make_shared<Level>(Level{.scene = Theme::Normal}));
  EXPECT_EQ(run.RunScene(), "-2");
  // Back to the songs' own.
  run.SetSelectScene(int(Theme::Normal));
  run.SetLevelEntry(std::make_shared<Level>(Level{.scene = Theme::Summer}));
  EXPECT_EQ(run.RunScene(), "1");
}

TEST_F(StateTest, WatchedAdsAreKeptAcrossLaunches) {
  BootRoot();
  // Damaged text counts as no ads watched. Levels 12, 7, 12 then give 12 two and 7 one, and
  // removing 7 leaves the paired lists [12] and [2].
  PlayerPrefs().SetString(PlayerPrefsKey::WatchAdDic, "{damaged");
  for (const int level : {12, 7, 12}) Get<IRunModel>().AddAdSongTime(level);
  Get<IRunModel>().RemovWatchAdKey(7);
  EXPECT_EQ(PlayerPrefs().GetString(PlayerPrefsKey::WatchAdDic), R"({"_keys":[12],"_values":[2]})");
  Restart();
  EXPECT_EQ(Get<IRunModel>().GetAdSongTime(12), 2);
  Get<IRunModel>().RemoveAllWatchAdKey();
  Restart();
  EXPECT_EQ(Get<IRunModel>().GetAdSongTime(12), 0);
}

TEST_F(StateTest, ScenePiecesStayInTheirFolder) {
  BootRoot();
  // A folder that is empty or climbs out with dots is replaced by -1.
  for (const char* folder : {"", "..", "3/../../x"}) {
    EXPECT_EQ(PlatformSetting::GetParkourPath(folder, "Cube"), "Prefabs/game/Parkour/Android/-1/Cube");
  }
  PlatformSetting::Get().InvertPlatform = true;
  EXPECT_EQ(PlatformSetting::GetParkourPath("3", "Cube"), "Prefabs/game/Parkour/iOS/3/Cube");
}

}  // namespace
}  // namespace marvolune
