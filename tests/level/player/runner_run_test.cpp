// The runner on a real track.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "level/level_fixture.h"
#include "level/player/player_view.h"
#include "level/run_level_resources_model.h"
#include "level/track/track_measures.h"
#include "platform/window/audio_output.h"
#include "run/pause_rules.h"
#include "run/view/game_view.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

std::string Entity(float beat, int key, const char* kind) {
  return fmt::format(R"({{"beat": {}, "key": {}, "datamodel": "track_{}"}})", beat, key, kind);
}

class RunnerRunTest : public LevelTest {
 protected:
  // Brings the runner down onto the track, and presses once to set off.
  void SetOff(double frameSeconds) {
    // The runner turns the end of the load into its fall at once.
    Load();
    ASSERT_EQ(State(), GameState::Born);
    for (int i = 0; i < 2000 && State() != GameState::InEquipment; ++i) Frames(1, frameSeconds);
    ASSERT_EQ(State(), GameState::InEquipment);
    Press();
    for (int i = 0; i < 2000 && State() != GameState::Running; ++i) Frames(1, frameSeconds);
    ASSERT_EQ(State(), GameState::Running);
  }

  void Press() {
    const Vec2 middle = ScreenSize() * 0.5f;
    Input::Send({platform::InputEvent::Type::PointerDown, middle.x, middle.y});
    Frames(1);
    Input::Send({platform::InputEvent::Type::PointerUp, middle.x, middle.y});
    Frames(1);
  }

  // Plays to the end, with no finger on the screen.
  std::map<InputHitRank, int> RunStraight(double frameSeconds) {
    const Heard ranks(Scene<InputHitRankSignal>());
    SetOff(frameSeconds);
    for (int i = 0; i < 20000 && State() != GameState::Complete; ++i) Frames(1, frameSeconds);
    EXPECT_EQ(State(), GameState::Complete);
    std::map<InputHitRank, int> counted;
    for (const InputHitRank rank : ranks.Values()) ++counted[rank];
    return counted;
  }
};

// Cubes on the middle lane and beside it, a target of the second kind, stings that a runner who keeps straight never
// meets, and two cubes so close together that one slow frame spans them both.
std::string StraightLevel() {
  std::vector<std::tuple<float, int, const char*>> placed;
  const auto add = [&](float beat, int key, const char* kind) { placed.emplace_back(beat, key, kind); };
  for (int beat = 2; beat <= 16; ++beat) add(static_cast<float>(beat), 7, "cube");
  add(16.1f, 7, "cube");
  for (int beat = 3; beat <= 15; beat += 4) add(static_cast<float>(beat), 5, "cube");
  add(6.5f, 7, "jiucai");
  for (int beat = 4; beat <= 14; beat += 2) add(static_cast<float>(beat), 9, "sting");
  // A level lists its objects in the order of the song.
  std::ranges::stable_sort(placed, {}, [](const auto& entity) { return std::get<0>(entity); });
  std::string entities;
  for (const auto& [beat, key, kind] : placed) entities += (entities.empty() ? "" : ", ") + Entity(beat, key, kind);
  return LevelJson(entities, 18);
}

TEST_F(RunnerRunTest, AStraightRunHitsAndMissesTheSameAtAnyFrameRate) {
  const std::map<InputHitRank, int> expected{
      {InputHitRank::Perfect, 16}, {InputHitRank::Oops, 1}, {InputHitRank::Miss, 4}};
  for (const int fps : {10, 30, 60, 144}) {
    EnterLevel();
    ServeLevel(StraightLevel());
    EXPECT_EQ(RunStraight(1.0 / fps), expected) << fps << " frames a second";
    Kill();
  }
}

// A cut swings the weapon and lights the weapon's own effects where the cube was.
TEST_F(RunnerRunTest, ACutSwingsAndSparks) {
  EnterLevel();
  ServeLevel(StraightLevel());
  const Heard ranks(Scene<InputHitRankSignal>());
  SetOff(1.0 / 60);
  for (int i = 0; i < 600 && ranks.Count() == 0; ++i) Frames(1);
  const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
  ASSERT_TRUE(runner);
  ASSERT_TRUE(runner->boomEffect && runner->slashEffect);
  EXPECT_TRUE(runner->boomEffect->IsPlaying());
  EXPECT_TRUE(runner->slashEffect->IsPlaying());
  Frames(3);
  // A picture of it, when pictures are kept.
  if (const char* folder = std::getenv("MARVOLUNE_PICTURES")) {
    drive::Driver(*host).Shot(std::filesystem::path(folder) / "runner_cut_on_track.png");
  }
  EXPECT_THAT(std::string(runner->_animator->State(1)), testing::StartsWith("UpperBody.attack"));
}

void KeepPicture(ManualHost& host, const char* name) {
  if (const char* folder = std::getenv("MARVOLUNE_PICTURES")) {
    drive::Driver(host).Shot(std::filesystem::path(folder) / (std::string(name) + ".png"));
  }
}

// Two stings side by side along the middle lane: the first kills, and the second changes nothing.
TEST_F(RunnerRunTest, ADeadlyStingKillsOnceAndStopsTheRunnerThere) {
  EnterLevel();
  ServeLevel(LevelJson(Entity(3, 7, "cube") + ", " + Entity(4, 7, "sting") + ", " + Entity(4.02f, 7, "sting") + ", " +
                           Entity(6, 7, "cube"),
                       10));
  const Heard deaths(Scene<PlayerDeadSignal>());
  const Heard states(Scene<GameStateUpdateSignal>());
  // One slow frame reaches well past both stings.
  SetOff(1.0 / 10);
  for (int i = 0; i < 200 && State() == GameState::Running; ++i) Frames(1, 1.0 / 10);
  ASSERT_EQ(State(), GameState::Dead);
  ASSERT_EQ(deaths.Count(), 1);
  const auto [beat, x] = deaths.all.front();
  EXPECT_FLOAT_EQ(beat, 2) << "the sting's second in the song";
  EXPECT_EQ(x, 0);
  const float stingZ = 2 * track::kSpeed + track::kStart.z;
  const float runnerZ = Object::GetInScene<PlayerView>()->object.Position().z;
  EXPECT_NEAR(runnerZ, stingZ - (track::kRunnerBox.size.z + track::kStingBox.size.z) / 2, 0.05f) << "halted at it";

  RunFor(0.5);
  KeepPicture(*host, "runner_death");
  RunFor(2);
  const GameState afterDeath = State();
  EXPECT_TRUE(afterDeath == GameState::WaitingRevive || afterDeath == GameState::Complete);
  // The player lets the offer go; nothing of the runner's moves the run on after that.
  if (afterDeath != GameState::Complete) Scene<IGameStateModel>().SetState(GameState::Complete);
  const int heard = states.Count();
  RunFor(3);
  EXPECT_EQ(states.Count(), heard);
  EXPECT_EQ(deaths.Count(), 1);
}

// A revive lifts the runner, lets it fall back under a strong pull, clears the way, and waits for a press.
TEST_F(RunnerRunTest, ARevivedRunnerFallsBackAndGoesOnAtAPress) {
  EnterLevel();
  ServeLevel(LevelJson(Entity(4, 7, "sting") + ", " + Entity(9, 7, "cube"), 14));
  Get<IConfigModel>().ReviveCount = 1;
  const Heard revived(Scene<FinishReviveAnimSignal>());
  SetOff(1.0 / 60);
  for (int i = 0; i < 600 && State() != GameState::WaitingRevive; ++i) Frames(1);
  ASSERT_EQ(State(), GameState::WaitingRevive);
  const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
  const Vec3 fell = runner->object.Position();

  Scene<IGameStateModel>().SetState(GameState::Revive);
  Frames(2);
  EXPECT_GT(runner->object.Position().y, fell.y + 3) << "lifted";
  RunFor(1.3);
  EXPECT_EQ(State(), GameState::RReady);
  EXPECT_EQ(revived.Count(), 1);
  EXPECT_NEAR(runner->object.Position().y, fell.y, 1e-3) << "back on the track";
  EXPECT_FLOAT_EQ(Engine::Get<Physics>().gravity.y, -9.8f);

  const Heard ranks(Scene<InputHitRankSignal>());
  Press();
  EXPECT_EQ(State(), GameState::Running);
  for (int i = 0; i < 2000 && State() != GameState::Complete; ++i) Frames(1);
  EXPECT_EQ(State(), GameState::Complete);
  EXPECT_EQ(ranks.Values(), std::vector{InputHitRank::Perfect}) << "the cube after the sting is cut";
}

// With a sting prop the runner cuts through a sting instead, once, and the next one kills.
TEST_F(RunnerRunTest, ASpentStingPropCutsOneSting) {
  EnterLevel();
  ServeLevel(LevelJson(Entity(3, 7, "sting") + ", " + Entity(5, 7, "sting"), 8));
  Get<IDataModel>().SetUsrScProp(1);
  Get<IUsrDataModel>().CutStingOff = false;
  const Heard cutStings(Scene<PlayerCutStingSignal>());
  const Heard deaths(Scene<PlayerDeadSignal>());
  SetOff(1.0 / 60);
  for (int i = 0; i < 600 && State() == GameState::Running; ++i) Frames(1);
  EXPECT_EQ(cutStings.Count(), 1);
  EXPECT_EQ(Get<IDataModel>().UsrScProp(), 0);
  ASSERT_EQ(deaths.Count(), 1);
  EXPECT_FLOAT_EQ(std::get<0>(deaths.all.front()), 2.5f) << "the second sting";
}

// The finish line is met once, the runner strikes its pose, and a second later the run is complete, for good.
TEST_F(RunnerRunTest, TheFinishLeadsThroughThePoseToTheEndOnce) {
  EnterLevel();
  ServeLevel(StraightLevel());
  const Heard ends(Scene<EndEntitySignal>());
  const Heard states(Scene<GameStateUpdateSignal>());
  SetOff(1.0 / 30);
  for (int i = 0; i < 2000 && !Resources().GameRunningView->FindBelow("Gate"); ++i) Frames(1, 1.0 / 30);
  ASSERT_TRUE(Camera::Main()->cullingMask & LayerBit(Resources().GameRunningView->FindBelow("Gate")->layer))
      << "the finish's arch shows on the way to it";
  for (int i = 0; i < 2000 && ends.Count() == 0; ++i) Frames(1, 1.0 / 30);
  ASSERT_EQ(ends.Count(), 1);
  const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
  EXPECT_EQ(runner->object.Position().x, 0);
  // The arch that the runner ran through no longer fills the close-up; the line on the floor stays.
  const Ref<Object> arch = Resources().GameRunningView->FindBelow("Gate");
  const Ref<Object> line = Resources().GameRunningView->FindBelow("FinishLine");
  ASSERT_TRUE(arch && line);
  EXPECT_FALSE(Camera::Main()->cullingMask & LayerBit(arch->layer));
  EXPECT_TRUE(Camera::Main()->cullingMask & LayerBit(line->layer));
  RunFor(0.9);
  EXPECT_THAT(std::string(runner->_animator->State()), testing::StartsWith("PossShow"));
  KeepPicture(*host, "runner_end_pose");
  for (int i = 0; i < 200 && State() != GameState::Complete; ++i) Frames(1);
  ASSERT_EQ(State(), GameState::Complete);
  const int heard = states.Count();
  RunFor(3);
  EXPECT_EQ(states.Count(), heard);
  EXPECT_EQ(ends.Count(), 1);
}

// Each weapon strikes its own pose at the finish; one that this version doesn't know strikes the first.
TEST_F(RunnerRunTest, AnUnknownWeaponStrikesTheFirstPose) {
  for (const auto& [weapon, pose] : {std::pair{"Ember", 1}, std::pair{"NoSuchBlade", 0}}) {
    EnterLevel();
    ServeLevel(LevelJson(Entity(2, 7, "cube"), 4));
    Get<IUsrDataModel>().CurrentWeapon = weapon;
    const Heard ends(Scene<EndEntitySignal>());
    SetOff(1.0 / 60);
    for (int i = 0; i < 2000 && ends.Count() == 0; ++i) Frames(1);
    ASSERT_EQ(ends.Count(), 1) << weapon;
    RunFor(0.9);
    EXPECT_THAT(std::string(Object::GetInScene<PlayerView>()->_animator->State()),
                testing::StartsWith(fmt::format("PossShow{}", pose)))
        << weapon;
    Kill();
  }
}

// A pause taken while the runner turns to set off must not lose the start: the next press sets off.
TEST_F(RunnerRunTest, APauseDuringTheStartTurnLeavesTheRunStartable) {
  EnterLevel();
  ServeLevel(StraightLevel());
  Load();
  for (int i = 0; i < 2000 && State() != GameState::InEquipment; ++i) Frames(1);
  Press();
  IGameStateModel& run = Scene<IGameStateModel>();
  run.SetState(GameState::UiPause);
  RunFor(1);
  ASSERT_EQ(State(), GameState::UiPause) << "the turn ended during the pause";
  // The pause menu closes before the start, which brings back the ready screen.
  run.SetState(GameState::InEquipment);
  RunFor(0.2);
  Press();
  Frames(2);
  EXPECT_EQ(State(), GameState::Running);
}

TEST_F(RunnerRunTest, TheReadyScreensButtonsStopAnsweringOnceTheRunnerTurnsToSetOff) {
  EnterLevel();
  ServeLevel(StraightLevel());
  Load();
  for (int i = 0; i < 2000 && State() != GameState::InEquipment; ++i) Frames(1);
  const Ref<GameView> screen = Object::GetInScene<GameView>();
  ASSERT_TRUE(screen);
  screen->ActiveBtnInteractive(true);  // as for a player who may visit the shops before a run
  const Ref<Button> store = screen->object.GetBelow<Button>("CutStingStoreBtn");
  ASSERT_TRUE(store->Interactable());
  Press();
  ASSERT_EQ(State(), GameState::InEquipment);  // still turning
  EXPECT_FALSE(store->Interactable());
}

// Twenty pauses, from the pause button and from leaving the game, some taken twice over: each time the run goes on,
// the song and the run's clock still agree to within one buffer of the sound card.
TEST_F(RunnerRunTest, AfterTwentyPausesTheSongAndTheRunClockStillAgree) {
  std::string cubes;
  for (int beat = 4; beat < 76; beat += 2) cubes += (cubes.empty() ? "" : ", ") + Entity(beat, 7, "cube");
  EnterLevel();
  ServeLevel(LevelJson(cubes, 78), true, 45);
  SetOff(1.0 / 60);
  const Ref<AudioSource> song = Resources().GameRunningView->Get<AudioSource>();
  ASSERT_TRUE(song);
  drive::Driver driver(*host);
  constexpr double kBuffer = static_cast<double>(platform::kOutputBufferFrames) / platform::kOutputSampleRate;
  // The pause button and the closing of its menu, as the run's screen moves the state for them.
  IGameStateModel& run = Scene<IGameStateModel>();
  const auto pauseMenu = [&](bool open) {
    if (const auto target = pause::UiTarget(run.State(), run.PreState, open)) run.SetState(*target);
  };
  const auto apart = [&] { return std::abs(song->Seconds() - Resources().ElapsedMilliseconds() / 1000); };
  for (int pause = 1; pause <= 20; ++pause) {
    SCOPED_TRACE(fmt::format("pause {}", pause));
    driver.Seconds(0.25 + 0.01 * pause);
    ASSERT_EQ(State(), GameState::Running);
    // Lengths that fall between frames and between buffers.
    const double away = 0.3 + 0.037 * pause;
    if (pause % 2 == 1) {
      driver.Minimise(true);
      ASSERT_EQ(State(), GameState::SysPPause);
      driver.Seconds(away);
      driver.Minimise(false);
    } else {
      // A second pause, taken on the ready screen after the first, every fourth time.
      for (int taken = 0; taken < (pause % 4 == 0 ? 2 : 1); ++taken) {
        pauseMenu(true);
        ASSERT_EQ(State(), GameState::UiPause);
        driver.Seconds(away);
        pauseMenu(false);
      }
    }
    ASSERT_EQ(State(), GameState::PReady);
    EXPECT_FALSE(song->IsPlaying()) << "the song waits for the touch";
    driver.Seconds(0.2);
    EXPECT_LE(apart(), kBuffer) << "while waiting";
    Press();
    ASSERT_EQ(State(), GameState::Running);
    EXPECT_TRUE(song->IsPlaying());
    driver.Seconds(0.1);
    EXPECT_LE(apart(), kBuffer) << "running again";
  }
  EXPECT_GT(song->Seconds(), 7) << "the song went on between the pauses";
  for (int i = 0; i < 3000 && State() != GameState::Complete; ++i) Frames(1);
  EXPECT_EQ(State(), GameState::Complete) << "the end marker is still met";
}

MeshPtr ModelMesh(const std::string& path, size_t part = 0) {
  const Ref<Object> made = Resources::Load<Node>(path)->Instantiate();
  const MeshPtr mesh = made->GetAllBelow<MeshRenderer>().at(part)->mesh;
  made->DestroyNow();
  return mesh;
}

// Items tried on in the run's shops come off again when a shop closes; what nobody knows is shown as nothing.
TEST_F(RunnerRunTest, TheShopsTryItemsOnAndPutTheEquippedOnesBack) {
  EnterLevel();
  ServeLevel(StraightLevel());
  Get<IUsrDataModel>().CurrentWeapon = "Moonblade";
  Get<IUsrDataModel>().CurDecoration = "";
  Load();
  const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->_weaponRender->mesh, ModelMesh("Model/Weapon/Moonblade"));

  Get<OpenStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::WeaponStore);
  Get<SwitchWeaponSignal>().Dispatch("Volt");
  EXPECT_EQ(runner->_weaponRender->mesh, ModelMesh("Model/Weapon/Volt"));
  Get<SwitchWeaponSignal>().Dispatch("NoSuchBlade");
  EXPECT_FALSE(runner->_weaponRender->mesh);
  Get<CloseStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::WeaponStore);
  EXPECT_EQ(runner->_weaponRender->mesh, ModelMesh("Model/Weapon/Moonblade"));

  Get<OpenStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::DecorationStore);
  Get<SelcetDecorationSignal>().Dispatch("DevilDec");
  EXPECT_TRUE(runner->_headDecoration->ActiveSelf());
  EXPECT_TRUE(runner->_wingsDecoration->ActiveSelf());
  EXPECT_EQ(runner->_wingsDecorationRender->mesh, ModelMesh("Model/Decoration/DevilDec", 1));
  Get<SelcetDecorationSignal>().Dispatch("Crown");
  EXPECT_FALSE(runner->_wingsDecoration->ActiveSelf()) << "a decoration of one part has no wings";
  Get<CloseStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::DecorationStore);
  EXPECT_FALSE(runner->_headDecoration->ActiveSelf()) << "nothing was equipped";
}

// How high on the screen the model's highest point stands, in pixels from the bottom.
float HighestOnScreen(const Object& model, const Camera& camera) {
  float highest = -std::numeric_limits<float>::max();
  model.ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.mesh) return;
    const Mat4 toWorld = renderer.object.WorldMatrix();
    for (const MeshVertex& vertex : renderer.mesh->vertices) {
      highest = std::max(highest, camera.WorldToScreen(Vec3(toWorld * Vec4(vertex.position, 1))).y);
    }
  });
  return highest;
}

// In the weapon store before a run the camera stands lower, and the runner holds up each weapon tried on: the
// longest, the rose and the snowman, and Ember's blade stay whole below the top of a phone's screen and a tablet's.
TEST_F(RunnerRunTest, TheWeaponStoreShowsTheHeldWeaponWhole) {
  for (const platform::PixelSize size : {platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    options.size = size;
    EnterLevel();
    ServeLevel(StraightLevel());
    Load();
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::InEquipment; }));
    const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
    ASSERT_TRUE(runner);
    Get<OpenStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::WeaponStore);
    for (const char* weapon : {"ValentinesFlower", "xueren", "Ember"}) {
      Get<SwitchWeaponSignal>().Dispatch(weapon);
      RunFor(1.5);  // the camera's move to the store, and the runner's turn to hold it up
      EXPECT_LT(HighestOnScreen(runner->_weaponRender->object, *Camera::Main()), static_cast<float>(size.height))
          << weapon;
    }
    Kill();
  }
}

// A press in an open shop is the shop's: the run doesn't start under it.
TEST_F(RunnerRunTest, PressesInAShopDoNotStartTheRun) {
  EnterLevel();
  ServeLevel(StraightLevel());
  Load();
  for (int i = 0; i < 2000 && State() != GameState::InEquipment; ++i) Frames(1);
  Get<OpenStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::PropStore);
  Press();
  RunFor(1);
  EXPECT_EQ(State(), GameState::InEquipment);
  Get<CloseStoreSignal>().Dispatch(StoreOpenFrom::InGame, OpenUi::PropStore);
  Press();
  RunFor(1);
  EXPECT_EQ(State(), GameState::Running);
}

// The driver's perfect player steers through every cube and round every sting of every song that ships: a song a
// case, so that the sanitized build plays them side by side.
constexpr int kPackagedLevels = 36;
class PerfectRunTest : public RunnerRunTest, public testing::WithParamInterface<int> {};

TEST_P(PerfectRunTest, APerfectPlayerGetsAFullComboOnThePackagedLevel) {
  const int level = GetParam();
  EnterLevel(level);
  const Heard ranks(Scene<InputHitRankSignal>());
  Load();
  ASSERT_EQ(State(), GameState::Born);
  const int cubes = Resources().BeatModelsCount;
  ASSERT_GT(cubes, 0);
  drive::Driver driver(*host);
  EXPECT_NO_THROW(drive::Play(driver, drive::PlayStyle::Perfect));
  const auto values = ranks.Values();
  EXPECT_EQ(std::ranges::count(values, InputHitRank::Miss), 0);
  EXPECT_EQ(std::ranges::count(values, InputHitRank::Perfect), cubes);
  EXPECT_EQ(State(), GameState::Complete);
  Kill();
}

INSTANTIATE_TEST_SUITE_P(EveryPackagedLevel, PerfectRunTest, testing::Range(1, kPackagedLevels + 1));

}  // namespace
}  // namespace marvolune
