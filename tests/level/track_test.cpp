/*
 * Plays levels with the runner moved by hand, and checks when the track's objects are spawned,
 * judged, raised and taken back into their pools. Start() loads a level, switches off the
 * fixture's own player and enters Running; after that MoveTo() sets the runner's place and
 * RunFor() lets time pass. The two are separate on purpose of the checks: distance decides what is
 * spawned and missed, time carries the rise motions and the song. A Heard listener must be made
 * before the moves whose signals it is to collect.
 */
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "level/game_beat_label.h"
#include "level/level_description.h"
#include "level/level_fixture.h"
#include "level/run_level_resources_model.h"
#include "level/track/cube_view.h"
#include "level/track/parkour_view.h"
#include "level/track/rise_views.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

using testing::Each;
using testing::ElementsAre;

// A beat lasts 60 / 120 = 0.5 seconds, and at 30 units a second that is 15 units.
constexpr float kBeatUnits = 15;  // at 120 beats a minute

// Holds only for levels served at that tempo; beat 10 lies 150 units beyond the start.
float ZOfBeat(float beat) { return beat * kBeatUnits + track::kStart.z; }

// The doubled outer braces are fmt's way to write single ones. The label gets the prefix "track_",
// and `key` sets the channel, by which a rising object and its markers belong together.
std::string Entity(float beat, const char* label, int key = 7, int volume = 0) {
  return fmt::format(R"({{"beat": {}, "key": {}, "volume": {}, "datamodel": "track_{}"}})", beat, key, volume, label);
}

std::string Entities(std::initializer_list<std::string> entities) {
  return fmt::format("{}", fmt::join(entities, ", "));
}

class TrackTest : public LevelTest {
 protected:
  // An empty `json` keeps the level the fixture already has. It returns void because gtest's
  // ASSERT macros can stand only in a function that returns nothing.
  void Start(const std::string& json = {}) {
    EnterLevel();
    if (!json.empty()) ServeLevel(json);
    ASSERT_TRUE(Loads());
    // The test moves the runner itself.
    Resources().GameRunningView->Get<ParkourView>()->player->SetActive(false);
    Scene<IGameStateModel>().SetState(GameState::LReady);
    Scene<IGameStateModel>().SetState(GameState::Running);
  }

  // The records come in the order of LiveObjects(), and the copies outlast the recycling of the
  // object, so a test can still read one that has gone back to its pool.
  std::vector<TrackPools::Record> Live(ParkourEnemyType type) {
    std::vector<TrackPools::Record> found;
    for (const TrackPools::Record& record : Track().LiveObjects()) {
      if (record->parkourEnemyType == type) found.push_back(record);
    }
    return found;
  }
  // Reads the named child and not the spawned object, since a rise moves only the model and leaves
  // the object and its collider where they are.
  static float ModelY(const TrackPools::Record& record, const char* model) {
    return record->SpawnedObject->Find(model)->LocalPosition().y;
  }
};

TEST_F(TrackTest, AWholeLevelIsSpawnedMissedAndRecycledFromItsPools) {
  Start();
  const Heard ranks(Scene<InputHitRankSignal>());
  const Heard missed(Scene<CubeMissSignal>());
  std::vector<BeatModel> beats(Resources().BeatModels.begin(), Resources().BeatModels.end());
  const auto end = std::ranges::find(beats, std::string(GameBeatLabel::EndEntity), &BeatModel::ModelName);
  ASSERT_NE(end, beats.end());
  const float endZ = end->BeatTime() * track::kSpeed + track::kStart.z;

  // The runner cuts every cube on the middle lane as it comes to it, and lets the others by.
  int cut = 0;
  const float lastZ = endZ + 20;
  // The step of 0.75 is shorter than the window of one unit in which a cube is cut, so no cube on
  // the middle lane can slip between two steps.
  for (float z = track::kStart.z; z <= lastZ; z += 0.75f) {
    MoveTo(z);
    for (const TrackPools::Record& record : Track().LiveObjects()) {
      const Vec3 position = record->SpawnedObject->Position();
      if (record->cubeView && !record->cubeView->IsCut && position.x == 0 && std::abs(position.z - z) < 0.5f) {
        record->cubeView->Cut();
        ++cut;
      }
    }
  }
  int cubes = 0;
  for (const BeatModel& beat : beats) {
    // Cubes within the last 1.5 units are left out of the count, as the runner may not have gone
    // far enough past them for a miss.
    if (GameBeatLabel::IsCube(beat.ModelName) && beat.BeatTime() * track::kSpeed + track::kStart.z < lastZ - 1.5f)
      ++cubes;
  }
  ASSERT_GT(cut, 5);
  // Each cube is either cut or missed once, so the misses are what is left after the cuts. A cut
  // made straight on the cube view sends no rank of its own.
  EXPECT_EQ(ranks.Count(), cubes - cut);
  EXPECT_THAT(ranks.Values(), Each(InputHitRank::Miss));
  EXPECT_EQ(missed.Count(), cubes - cut);
  EXPECT_TRUE(Resources().BeatModels.empty());
  // Behind the runner only the finish is left; the pools were big enough all the way.
  for (const TrackPools::Record& record : Track().LiveObjects()) {
    if (record->parkourEnemyType == ParkourEnemyType::EndEntity) continue;
    EXPECT_GE(record->SpawnedObject->Position().z, lastZ - ParkourMediator::ClearCubeOffset);
  }
  EXPECT_EQ(Live(ParkourEnemyType::EndEntity).size(), 1u);
  // The pool still has its first size after the whole level, so it never had to grow.
  EXPECT_EQ(Track().Pools().CountAll(ParkourEnemyType::Cube), TrackPools::kCubePoolInitialSize);
  RunFor(0.5);
  EXPECT_NEAR(Track().SongSeconds(), 0.5, 0.02) << "the run clock goes";
}

TEST_F(TrackTest, LightingChangesComeWithTheSongInTheirOrder) {
  EnterLevel();
  // Listens before the level is served, because the cue at beat 0 is sent during loading. For that
  // reason the steps of Start() are written out here.
  const Heard lighting(Scene<InjectAmbientSignal>());
  const auto cameraSets = [&] {
    std::vector<float> sets;
    for (const AmbientModel& ambient : lighting.Values()) sets.push_back(ambient.CameraSet.at(0));
    return sets;
  };
  ServeLevel(R"({"musicData": {"filename": "served", "bpm": 120}, "entities": [{"beat": 8, "datamodel": "endentity"}],
      "ambient": [{"beat": 0, "cameraSet": [1]}, {"beat": 2, "cameraSet": [2]}, {"beat": 2, "cameraSet": [3]},
                  {"beat": 6, "cameraSet": [4]}]})");
  ASSERT_TRUE(Loads());
  EXPECT_THAT(cameraSets(), ElementsAre(1)) << "at once";
  Resources().GameRunningView->Get<ParkourView>()->player->SetActive(false);
  Scene<IGameStateModel>().SetState(GameState::LReady);
  Scene<IGameStateModel>().SetState(GameState::Running);
  // Beat 2 falls at 1.0 second. At 0.9 it isn't due, and at 1.1 both of its cues come, in the
  // order of the file. The moves go to the same place each time, so it is the song's time and not
  // the distance that releases them; beat 6, at 3 seconds, stays out of reach.
  RunFor(0.9);
  MoveTo(track::kStart.z);
  EXPECT_THAT(cameraSets(), ElementsAre(1));
  RunFor(0.2);
  MoveTo(track::kStart.z);
  EXPECT_THAT(cameraSets(), ElementsAre(1, 2, 3));
}

class FrameRateTest : public TrackTest, public testing::WithParamInterface<int> {};

TEST_P(FrameRateTest, AStraightRunMissesTheSameCubesAtAnyFrameRate) {
  Start();
  const Heard missed(Scene<CubeMissSignal>());
  std::vector<float> expected;
  for (const BeatModel& beat : Resources().BeatModels) {
    if (GameBeatLabel::IsCube(beat.ModelName)) expected.push_back(beat.BeatTime() * track::kSpeed + track::kStart.z);
  }
  // At 10 frames a second a step is 3 units, at 144 about 0.2.
  const float step = track::kSpeed / static_cast<float>(GetParam());
  // Runs on beyond the last cube by the miss offset and two whole steps, so that even the longest
  // step gets it judged.
  for (float z = track::kStart.z; z < expected.back() + 2 * step + ParkourMediator::MissOffset; z += step) MoveTo(z);
  std::vector<float> at;
  for (Vec3 position : missed.Values()) at.push_back(position.z);
  std::ranges::sort(at);
  // The comparison is exact because a miss reports the cube's own position, not the place the
  // runner had reached when it was noticed.
  EXPECT_EQ(at, expected);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FrameRateTest, testing::Values(10, 30, 60, 144));

TEST_F(TrackTest, RisingObjectsRiseByTheirChannelsAndFakesRideAhead) {
  // Channel 5 is not given to the markers but to the sting; what matters for its lead is the wave
  // at 8 and the start at 12, 4 * 15 = 60 units.
  Start(LevelJson(Entities({Entity(8, "sting-rise-wave"), Entity(12, "sting-rise-start"), Entity(20, "sting-rise", 5),
                            Entity(21, "sting-rise-end"), Entity(24, "cube-rise-start"), Entity(40, "cube-rise", 9),
                            Entity(41, "jiucai-rise"), Entity(42, "cube-rise-end"), Entity(44, "jiucai"),
                            Entity(45, "cube-rise", 8), Entity(46, "cube-fake-start", 6, 4),
                            Entity(50, "fake-end", 6, 4), Entity(52, "sting"), Entity(54, "cube")}),
                  60));
  const Heard ranks(Scene<InputHitRankSignal>());

  // A wave four beats before its start marker gives a lead of 60 units.
  MoveTo(ZOfBeat(20) - 100);
  const std::vector<TrackPools::Record> rising = Live(ParkourEnemyType::RiseSting);
  ASSERT_EQ(rising.size(), 1u);
  EXPECT_FLOAT_EQ(Track().RiseFlags()[0].startDistance, 60);
  RunFor(0.5);
  // One unit outside the lead of 60 the sting stays sunk however long it waits; at 59 it starts,
  // and the second that follows lets the motion finish.
  MoveTo(ZOfBeat(20) - 61);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(ModelY(rising[0], "sting"), RiseMotion::kSunkY);
  MoveTo(ZOfBeat(20) - 59);
  RunFor(1);
  EXPECT_NEAR(ModelY(rising[0], "sting"), 0, 1e-3);
  EXPECT_NEAR(rising[0]->boxCollider->object.Position().y, track::kObjectY, 1e-5) << "the collider never sank";
  // Sunk again, it is recycled, and stands at its full height for its next use.
  rising[0]->riseStingView->rise.SetAppear(false);

  // Without a wave, objects rise as soon as they come, once the runner has passed the start marker.
  MoveTo(ZOfBeat(40) - 100);
  const std::vector<TrackPools::Record> cubes = Live(ParkourEnemyType::RiseCube);
  ASSERT_EQ(cubes.size(), 1u);
  EXPECT_FLOAT_EQ(ModelY(cubes[0], "box"), RiseMotion::kSunkY);
  RunFor(1);
  EXPECT_NEAR(ModelY(cubes[0], "box"), 0, 1e-3);
  // After the channel's end marker, a rising cube stands at its height from the start.
  MoveTo(ZOfBeat(45) - 100);
  // The runner stands at 575 units, short of the cube at beat 40 (600), so that one is still live
  // and the cube at beat 45 is the second record.
  const std::vector<TrackPools::Record> late = Live(ParkourEnemyType::RiseCube);
  ASSERT_EQ(late.size(), 2u);
  EXPECT_FALSE(late[1]->riseCubeView->rise.DoAppear);
  EXPECT_FLOAT_EQ(ModelY(late[1], "box"), 0);

  // The sting was passed meanwhile and lies parked; its model is back at 0 although it was sunk by
  // hand above.
  EXPECT_FLOAT_EQ(ModelY(rising[0], "sting"), 0);
  EXPECT_EQ(rising[0]->SpawnedObject->Position(), track::kParking);
  MoveTo(ZOfBeat(46));
  EXPECT_EQ(Track().Fakes().Count(), 1);
  MoveTo(ZOfBeat(50));
  EXPECT_EQ(Track().Fakes().Count(), 0);

  MoveTo(ZOfBeat(60));
  // The two rising cubes and the plain one; targets of the second kind are never missed.
  EXPECT_THAT(ranks.Values(), ElementsAre(InputHitRank::Miss, InputHitRank::Miss, InputHitRank::Miss));
}

TEST_F(TrackTest, AReviveGrantsTheCubesJustAheadAndClearsFourBeats) {
  Start(
      LevelJson(Entities({Entity(9, "cube"), Entity(10, "cube"), Entity(11, "cube"), Entity(12, "cube"),
                          Entity(12.5f, "sting"), Entity(13, "cube-rise", 6), Entity(14, "cube"), Entity(16, "cube")}),
                30));
  const Heard ranks(Scene<InputHitRankSignal>());
  // Objects are spawned in one move and judged from the next.
  MoveTo(ZOfBeat(10) - 2);
  MoveTo(ZOfBeat(10) - 1);
  ASSERT_THAT(ranks.Values(), ElementsAre(InputHitRank::Miss)) << "the cube at beat 9";
  for (const TrackPools::Record& record : Live(ParkourEnemyType::Cube)) {
    if (std::abs(record->SpawnedObject->Position().z - ZOfBeat(11)) < 0.01f) record->cubeView->Cut();
  }
  // The runner is 149 units along. The cube at beat 10 is one unit ahead and is granted, while the
  // one at beat 12 is 31 units off, just over two beats.
  Scene<IGameStateModel>().SetState(GameState::Dead);
  Scene<IGameStateModel>().SetState(GameState::Revive);
  // The missed cube and the next uncut one; the cut one and those two beats ahead or more earn nothing.
  EXPECT_THAT(ranks.Values(), ElementsAre(InputHitRank::Miss, InputHitRank::Perfect, InputHitRank::Perfect));
  std::vector<float> left;
  for (const TrackPools::Record& record : Track().LiveObjects()) left.push_back(record->SpawnedObject->Position().z);
  // Four beats from 149 reach to 209. The rising cube at beat 13 (195) is cleared, and the cube at
  // beat 14 (210) is the first to stay.
  EXPECT_THAT(left, ElementsAre(ZOfBeat(14), ZOfBeat(16)));
}

}  // namespace
}  // namespace marvolune
