/*
 * Brings the game to its level scene and drives loads there. `EnterLevel` comes first: it boots a
 * saved player, switches scenes and keeps the scene's context, through which other helpers reach
 * signals and models. `ServeLevel` is optional and goes before the load, as it points the config
 * at the test server's bundle. A load is judged by the states heard while it runs, not only by the
 * one it ends in.
 */
#include "level/level_fixture.h"

#include <fmt/format.h>

#include <cmath>

#include "app/lifecycle/process_model.h"
#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "bake/files.h"
#include "data/config/config_model.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "level/game_runtime_service.h"
#include "level/level_description.h"
#include "level/run_level_resources_model.h"
#include "level/track/parkour_view.h"
#include "level/track/track_measures.h"
#include "support/sound_files.h"

namespace marvolune {
namespace {

constexpr char kSongPath[] = "/songs";
constexpr char kMusicFile[] = "served";

}  // namespace

void LevelTest::EnterLevel(int level) {
  StoreSave(R"({"PassBeginnerGuide": true, "PassMusicStyleChoose": true, "Power": 20})");
  Boot();
  ASSERT_TRUE(RunUntil([] { return Get<IProcessModel>().State() == ProcessState::CompleteThroughGameExtract; }));
  // Whichever scenery the player chose, the scene pieces of the default one are there.
  const std::string scenery = "Theme/Scene/Android/scene_-1";
  if (!Resources::Load<Node>(scenery)) Resources::AddTemplate(scenery, [] { return Node("Scenery"); });

  IRunModel& run = Get<IRunModel>();
  run.level = level;
  // A level without a bundle borrows the first song's entry.
  run.SetLevelEntry(Get<IDataModel>().GetLevel(kLevel));
  Get<LoadSceneSignal>().Dispatch("GameScene");
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "GameScene" && Object::FindInScene("Game"); }));
  context = Object::FindInScene("Game")->Get<ContextView>()->GetContext();
}

GameState LevelTest::Load() {
  // Listening starts before the state is set, so that no change of this load is missed.
  const Heard states(Scene<GameStateUpdateSignal>());
  Scene<IGameStateModel>().SetState(GameState::Loading);
  Scene<IGameRuntimeService>().LoadGame();
  // The runner may still be moving between its own states from an earlier load.
  const auto ended = [&] {
    const std::vector<GameState> heard = states.Values();
    return std::ranges::count(heard, GameState::LoadingFinish) + std::ranges::count(heard, GameState::LoadError) > 0;
  };
  // EXPECT and not ASSERT, which can't be used in a function that returns a value.
  EXPECT_TRUE(Await(ended));
  // The state may have moved past `LoadingFinish` by now, so success is read from what was heard;
  // the state returned can be a later one.
  _finished = std::ranges::count(states.Values(), GameState::LoadingFinish) > 0;
  return State();
}

bool LevelTest::Loads() {
  Load();
  return _finished;
}

void LevelTest::ServeLevel(const std::string& json, bool withMusic, double musicSeconds) {
  // The bundle holds the description under the path for `kLevel` and the song under `kMusicFile`.
  // A description that names another song won't find it here.
  std::map<std::string, std::string> files{{LevelDescription::JsonName(kLevel), json}};
  if (withMusic) {
    const auto hum = [](double seconds) { return 0.2 * std::sin(2 * 3.14159265 * 220 * seconds); };
    files[LevelDescription::MusicName(kMusicFile)] = Mp3File(hum, musicSeconds);
  }
  const std::string name = "level" + std::to_string(kLevel);
  // For level 1 the path is "/songs/level1": the `SongHost` set below, a slash and the bundle's
  // name.
  server.Serve(std::string(kSongPath) + "/" + name, {bake::Zip(files)});
  IConfigModel& config = Get<IConfigModel>();
  config.SongHost = server.Url() + kSongPath;
  config.AbChangeList = {name};
  // A new version each time, so that no bundle kept from before is taken.
  config.AbChangeVer = ++_version;
}

// This shares its name with the engine's class. `Resources::Load` still finds the class inside
// these methods, because lookup of a name before `::` ignores functions.
IRunLevelResourcesModel& LevelTest::Resources() { return Get<IRunLevelResourcesModel>(); }

ParkourMediator& LevelTest::Track() {
  // The running view is there only after a load has succeeded, so call this after one.
  const Ref<Object> track = Resources().GameRunningView;
  EXPECT_TRUE(track);
  return *track->Get<ParkourMediator>();
}

void LevelTest::MoveTo(float z) { Scene<PlayerMoveSignal>().Dispatch({0, track::kStart.y, z}); }

std::string LevelJson(const std::string& entities, float endBeat) {
  // Doubled braces are fmt's way to write a literal brace; only `{}` takes an argument.
  const std::string end = fmt::format(R"({{"beat": {}, "key": 7, "datamodel": "track_endentity"}})", endBeat);
  // Without entities the end marker stands alone, since a leading comma would spoil the JSON. At
  // 120 beats a minute an `endBeat` of 8 ends the level at 4 seconds.
  return fmt::format(R"({{"musicData": {{"filename": "{}", "bpm": 120}}, "entities": [{}],
      "ambient": [{{"beat": 0, "ambient": ["#ff00ff", "#00ffff", "#ffffff", "#000000", "#ffff00"],
                   "hdrIntensity": [1, 1, 1]}}]}})",
                     kMusicFile, entities.empty() ? end : entities + ", " + end);
}

}  // namespace marvolune
