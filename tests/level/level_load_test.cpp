/*
 * Runs whole loads in the level scene and checks what they leave behind: beats, pools, sounds, the
 * state, the energy charged and the count of retries. Levels come from the package, from the test
 * server's bundle or from a designer's server, and some are broken on purpose. Most tests enter
 * the scene, prepare the source, load, and then read the shared models. Expected values for a
 * packaged level are built from the same bundle through `LevelDescription`, so they follow the
 * level's content. The last test checks only the arithmetic of the close-up camera.
 */
#include <gmock/gmock.h>

#include "app/state/debug_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "level/game_runtime_service.h"
#include "level/game_scene.h"
#include "level/level_description.h"
#include "level/level_fixture.h"
#include "level/run_level_resources_model.h"
#include "level/track/parkour_view.h"
#include "level/track/track_measures.h"
#include "support/sound_files.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

// The description of a packaged level, as the bake wrote it.
LevelJsonModel PackagedLevel(int level) {
  const std::optional<std::string> bytes = GetService<Package>().Read("bundles/level" + std::to_string(level));
  EXPECT_TRUE(bytes);
  const std::shared_ptr<Bundle> bundle = Bundle::Open(bytes.value_or(""));
  const std::string* json = bundle ? bundle->Find(LevelDescription::JsonName(level)) : nullptr;
  EXPECT_TRUE(json);
  // When a step above fails, the test is marked failed and an empty model comes back, so callers
  // must not take its counts for granted.
  return LevelDescription::Read(json ? *json : "").value_or(LevelJsonModel());
}

int RetryTimes() { return PlayerPrefs().GetInt(GameRuntimeService::kRetryTimesKey, 0); }

TEST_F(LevelTest, APackagedLevelLoadsWithItsBeatsAtTheirPlaces) {
  EnterLevel();
  // Both listeners are made before the load, as they count only what is sent after that.
  const Heard sceneLoaded(Scene<SceneLoadCompleteSignal>());
  const Heard particles(Scene<InitParticalColorSignal>());
  const int power = Get<IUsrDataModel>().Power;
  // A scene that the themes don't know gives way to the default one; sounds that an earlier load left half loaded
  // are loaded again.
  Get<IRunModel>().SetRunModelScene("77");
  // Three empty slots play the half-loaded list. The 8 expected below show that it is rebuilt:
  // neither kept at 3 nor added to, which would give 11.
  Resources().HitSounds.resize(3);
  ASSERT_TRUE(Loads());
  EXPECT_LT(Get<IUsrDataModel>().Power, power);
  EXPECT_EQ(Get<IRunModel>().RunScene(), "-1");

  const LevelRunData expected = LevelDescription::Build(PackagedLevel(kLevel));
  IRunLevelResourcesModel& resources = Resources();
  // Keeps the comparisons from passing on an empty level, where both sides would be zero.
  ASSERT_GT(expected.BeatModelsCount, 20);
  EXPECT_EQ(resources.BeatModelsCount, expected.BeatModelsCount);
  ASSERT_EQ(resources.BeatModels.size(), expected.BeatModels.size());
  EXPECT_EQ(resources.AmbientModels.size() + 1, expected.AmbientModels.size()) << "the first applies at once";
  EXPECT_GT(resources.AudioClipLength, 60);
  EXPECT_EQ(resources.HitSounds.size(), 8u);
  EXPECT_EQ(sceneLoaded.Count(), 1);
  EXPECT_EQ(particles.Count(), 1);
  EXPECT_EQ(Track().Pools().CountAll(ParkourEnemyType::Cube), TrackPools::kCubePoolInitialSize);
  EXPECT_EQ(Track().Pools().CountAll(ParkourEnemyType::RiseJiucai), TrackPools::kRiseJiucaiPoolInitialSize);

  // From the start, every object up to 100 units ahead stands on its beat and in its lane.
  MoveTo(track::kStart.z);
  std::vector<BeatModel> due;
  for (const BeatModel& beat : expected.BeatModels) {
    // Distance is time * speed, so this picks the beats that the first move must spawn, in file
    // order.
    if (beat.BeatTime() * track::kSpeed <= ParkourMediator::GenerateCubeOffset) due.push_back(beat);
  }
  const auto& live = Track().LiveObjects();
  // Fatal, because the loop indexes `live` by the positions of `due`.
  ASSERT_EQ(live.size(), due.size());
  for (size_t i = 0; i < due.size(); ++i) {
    const Vec3 position = live[i]->SpawnedObject->Position();
    // The start offset is added here but not in the filter above, which measures the distance
    // ahead of the start.
    EXPECT_NEAR(position.z, due[i].BeatTime() * track::kSpeed + track::kStart.z, 1e-3);
    EXPECT_EQ(position.x, track::LaneX(due[i].TrackIndex));
    EXPECT_NEAR(position.y, track::kObjectY, 1e-5);
  }
  // A spawned beat leaves the waiting list, so the list shrinks by exactly the number of objects
  // now live.
  EXPECT_EQ(resources.BeatModels.size(), expected.BeatModels.size() - due.size());
}

TEST_F(LevelTest, ACompletedRunSilencesItsSongAtOnceAndLetsGoOfItsBundle) {
  EnterLevel();
  ASSERT_TRUE(Loads());
  // The test keeps its own pointer to the clip. If the song is unloaded later, that was done
  // explicitly and not by the last owner letting go.
  const std::shared_ptr<AudioClip> song = Resources().audioClip();
  ASSERT_TRUE(song && song->IsLoaded());
  ASSERT_TRUE(Resources().LevelAssetBundle);

  // The bundle's bytes may go a step later, but nothing of the song may outlive the step that completes the run.
  Scene<IGameStateModel>().SetState(GameState::Complete);
  // Checked before any frame runs: the state change itself must do this.
  EXPECT_FALSE(song->IsLoaded());
  EXPECT_FALSE(Resources().LevelAssetBundle);
  EXPECT_FALSE(Resources().audioClip());
  // Later frames must not bring the song or the bundle back.
  Frames(2);
  EXPECT_FALSE(song->IsLoaded());
  EXPECT_FALSE(Resources().LevelAssetBundle);
}

TEST_F(LevelTest, ABrokenLevelIsALoadErrorAndARetryLoadsItWithoutChargingAgain) {
  EnterLevel();
  const Heard errors(Scene<GameLoadErrorSignal>());
  const std::string good = LevelJson(R"({"beat": 4, "key": 7, "datamodel": "track_cube"})", 8);
  const int power = Get<IUsrDataModel>().Power;
  struct Broken {
    const char* why;
    std::string json;
    bool withMusic = true;
  };
  // The cases fail at different points: the first can't be parsed, the next three parse but are
  // refused, and the last is a good description in a bundle that lacks its song.
  for (const Broken& broken : {
           Broken{"unreadable", "{ not json"},
           Broken{"no tempo", R"({"musicData": {"filename": "served", "bpm": 0},
               "entities": [{"beat": 8, "datamodel": "endentity"}], "ambient": [{}]})"},
           Broken{"no end", R"({"musicData": {"filename": "served", "bpm": 120}, "entities": [], "ambient": [{}]})"},
           Broken{"no lighting", R"({"musicData": {"filename": "served", "bpm": 120},
               "entities": [{"beat": 8, "datamodel": "endentity"}], "ambient": []})"},
           Broken{"no music", good, false},
       }) {
    ServeLevel(broken.json, broken.withMusic);
    EXPECT_EQ(Load(), GameState::LoadError) << broken.why;
    // Each retry raises the stored count by one, which makes 5 after the five cases. The signal
    // itself starts no load that the test waits for; the next `Load` does.
    Scene<RetryLoadGameSignal>().Dispatch();
  }
  EXPECT_EQ(errors.Count(), 5);
  EXPECT_EQ(RetryTimes(), 5);
  // The energy is gone although no load has succeeded yet, and the four later attempts took
  // nothing more.
  EXPECT_EQ(Get<IUsrDataModel>().Power, power - Get<IConfigModel>().LevelPower) << "charged once";

  ServeLevel(good);
  ASSERT_TRUE(Loads());
  // Success clears the count, while the charge stays as it was.
  EXPECT_EQ(RetryTimes(), 0);
  EXPECT_EQ(Get<IUsrDataModel>().Power, power - Get<IConfigModel>().LevelPower);
  EXPECT_EQ(Resources().BeatModelsCount, 1);
}

TEST_F(LevelTest, ALevelThatTheServerFailsToSendComesFromThePackage) {
  EnterLevel();
  ServeLevel(LevelJson("", 8));
  // Replaces the bundle just served. `ServeLevel` is still needed, as it sets the host, the change
  // list and the version that make the load ask the server.
  server.Serve("/songs/level1", {.status = 404});
  ASSERT_TRUE(Loads());
  EXPECT_EQ(server.RequestsFor("/songs/level1"), 1);
  // The served level has only an end marker and would count 0, so this number tells which source
  // was used.
  EXPECT_EQ(Resources().BeatModelsCount, LevelDescription::Build(PackagedLevel(kLevel)).BeatModelsCount);
}

TEST_F(LevelTest, NeitherADesignersLevelNorAStorysChargesEnergy) {
  EnterLevel();
  const int power = Get<IUsrDataModel>().Power;
  IDebugModel& debug = Get<IDebugModel>();
  debug.ForDesign = true;
  debug.DesignServerHost = server.Url() + "/design";
  debug.DesignLevel = 5;
  // A designer's level comes as two plain files named by its number. The song is found as
  // level5.mp3 although the description calls it "served".
  server.Serve("/design/level5.json", {LevelJson(R"({"beat": 4, "key": 7, "datamodel": "track_cube"})", 8)});
  server.Serve("/design/level5.mp3", {Mp3File([](double) { return 0.0; }, 1)});
  ASSERT_TRUE(Loads());
  EXPECT_EQ(Resources().BeatModelsCount, 1);
  EXPECT_FALSE(Resources().LevelAssetBundle);

  debug.ForDesign = false;
  // Passing through `Story` on the way to `Game` is what makes the next load free.
  Get<IRunModel>().SetCurScene(GameScene::Story);
  Get<IRunModel>().SetCurScene(GameScene::Game);
  ASSERT_TRUE(Loads());
  EXPECT_EQ(Get<IUsrDataModel>().Power, power);
}

TEST_F(LevelTest, AMissingBundleIsALoadErrorAndLeavingReportsTheAbandonedLoad) {
  EnterLevel(9999);
  ASSERT_EQ(Load(), GameState::LoadError);
  Scene<RetryLoadGameSignal>().Dispatch();
  ASSERT_EQ(Load(), GameState::LoadError);
  // Two loads have failed but only one retry was asked for: the signal is counted, not the
  // failure.
  EXPECT_EQ(RetryTimes(), 1);

  // The player closes the loading screen: the load is reported, and the next level starts counting afresh.
  Scene<TerminateLoadGameSignal>().Dispatch();
  Scene<IGameStateModel>().SetState(GameState::LoadTerminate);
  EXPECT_EQ(RetryTimes(), 0);
  // A second report, with the load already ended, leaves the count at zero.
  Scene<TerminateLoadGameSignal>().Dispatch();
  EXPECT_EQ(RetryTimes(), 0);
}

TEST_F(LevelTest, LateCallbacksOfAnAbandonedLoadDoNothing) {
  EnterLevel();
  Scene<IGameStateModel>().SetState(GameState::Loading);
  // Started directly, since `Load` would wait for the outcome, and this load has to be dropped
  // while it is under way.
  Scene<IGameRuntimeService>().LoadGame();
  Scene<TerminateLoadGameSignal>().Dispatch();
  Scene<IGameStateModel>().SetState(GameState::LoadTerminate);
  // Gives whatever the load had started time to come back.
  RunFor(2);
  EXPECT_EQ(State(), GameState::LoadTerminate);
  EXPECT_FALSE(Resources().GameRunningView);
  EXPECT_TRUE(Resources().BeatModels.empty());
}

// The close-up before a run keeps the runner's width on a phone and on any narrower screen, and frames a wider one,
// a tablet's, as a phone is framed.
TEST(ReadyCameraTest, ATabletIsFramedAsAPhoneAndANarrowerPhoneKeepsTheRunnersWidth) {
  constexpr float kPhone = 9.0f / 16;
  const float phone = ReadyCameraFov(kPhone);
  // 40 degrees across at 9:16 is about 65.8 degrees from top to bottom.
  EXPECT_NEAR(VerticalToHorizontalFov(phone, kPhone), 40, 0.01);
  // These ratios are 0.75, 0.75 and 0.625, all wider than the phone's 0.5625.
  for (const float tablet : {768.0f / 1024, 1536.0f / 2048, 1600.0f / 2560}) {
    EXPECT_NEAR(ReadyCameraFov(tablet), phone, 0.01) << tablet;
  }
  // About 0.46: holding 40 degrees across now takes about 76.5 degrees from top to bottom.
  const float narrow = 1080.0f / 2340;
  EXPECT_GT(ReadyCameraFov(narrow), phone);
  EXPECT_NEAR(VerticalToHorizontalFov(ReadyCameraFov(narrow), narrow), 40, 0.01);
}

}  // namespace
}  // namespace marvolune
