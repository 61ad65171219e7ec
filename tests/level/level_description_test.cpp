/*
 * Feeds small hand-written levels through the steps of the description and checks each result:
 * `Read` parses the text, `Build` turns the model into the run's beats, functions, lighting and
 * counts, and `Refusal` says why a model can't be played. Two helpers carry the tests: one wraps
 * entities, lighting and tempo into a whole level, the other parses it and fails the test if that
 * doesn't work. A beat's time is beat * 60 / bpm, so the expected seconds follow from the beats in
 * the text.
 */
#include "level/level_description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_beat_label.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

// `bpm` is spliced in as raw text, so "0" and "-60" still give well-formed JSON.
std::string Level(std::string entities, std::string ambient = R"([{"beat": 0}])", std::string bpm = "120") {
  return R"({"musicData": {"filename": "song", "bpm": )" + bpm + R"(, "runBeats": 2}, "entities": )" + entities +
         R"(, "ambient": )" + ambient + "}";
}

LevelJsonModel Read(const std::string& text) {
  std::optional<LevelJsonModel> level = LevelDescription::Read(text);
  EXPECT_TRUE(level) << text;
  // The expectation above doesn't stop the test, so an empty model takes the place of one that
  // can't be parsed.
  return level.value_or(LevelJsonModel());
}

TEST(LevelDescriptionTest, EntitiesBecomeBeatsAndFunctionsInFileOrder) {
  const LevelRunData data = LevelDescription::Build(Read(Level(R"([
      {"beat": 64, "key": 5, "volume": 0, "width": 0.5, "datamodel": "track_Cube"},
      {"beat": 65, "key": 9, "volume": 2, "datamodel": "track_fake-end"},
      {"beat": 66, "key": 7, "datamodel": "Sting"},
      {"beat": 67, "key": 6, "datamodel": "a_b_sting2-rise"},
      {"beat": 70, "key": 6, "datamodel": "x_EndEntity"}])",
                                                               "[]", "128")));
  ASSERT_EQ(data.BeatModels.size(), 4u);
  const BeatModel& cube = data.BeatModels[0];
  // A name is what follows the last underscore, in lower case: "a_b_sting2-rise" gives
  // "sting2-rise", and "Sting", without an underscore, gives "sting".
  EXPECT_EQ(cube.ModelName, "cube");
  EXPECT_EQ(cube.TrackIndex, 5);
  EXPECT_FLOAT_EQ(cube.BeatTime(), 30);
  EXPECT_EQ(cube.pressType(), PressType::LongPress);
  EXPECT_FLOAT_EQ(cube.RunBeats, 2);
  EXPECT_EQ(data.BeatModels[1].ModelName, "sting");
  EXPECT_EQ(data.BeatModels[2].ModelName, "sting2-rise");
  EXPECT_EQ(data.BeatModels[3].ModelName, "endentity");
  ASSERT_EQ(data.FunctionBeatModels.size(), 1u);
  EXPECT_EQ(data.FunctionBeatModels[0].ModelName, "fake-end");
  EXPECT_FLOAT_EQ(data.FunctionBeatModels[0].Volume, 2);
  // Of the four beats only the cube counts: the two stings and the end marker are no targets.
  EXPECT_EQ(data.BeatModelsCount, 1);
  EXPECT_FLOAT_EQ(data.LastBeatSeconds, 70 * 60 / 128.0f);
}

TEST(LevelDescriptionTest, TargetsAreCountedUpToTheLastEndMarkerInTheFile) {
  const LevelRunData data = LevelDescription::Build(Read(Level(R"([
      {"beat": 1, "datamodel": "cube"}, {"beat": 2, "datamodel": "jiucai"}, {"beat": 3, "datamodel": "cube-rise"},
      {"beat": 300, "datamodel": "endentity"}, {"beat": 280, "datamodel": "endentity"},
      {"beat": 279, "datamodel": "jiucai2-rise"}, {"beat": 280, "datamodel": "cube"}, {"beat": 281, "datamodel": "cube"}])")));
  // The walk stops at the first beat at or past 280, the end marker at 300, and counts nothing after it.
  EXPECT_EQ(data.BeatModelsCount, 2);
  // Only the beats at 1, 2 and 3 stand before that marker. The "jiucai2-rise" at 279 is earlier in
  // time but later in the file, so it isn't counted.
  EXPECT_EQ(data.JiucaiModelsCount, 1);
  // The run's clock stops past the furthest of them, wherever the file lists it.
  EXPECT_FLOAT_EQ(data.LastBeatSeconds, 150);
}

TEST(LevelDescriptionTest, LightingKeepsEverySlot) {
  const LevelRunData data = LevelDescription::Build(Read(Level("[]", R"([{"beat": 4,
      "ambient": ["#ff0000", "nonsense", "#00ff0080", "#123", "#0000ff"], "albedo": ["#ffffff"],
      "hdrIntensity": [0, 1, 2.4169], "cameraSet": [3], "laserSwitch": [1, 0, 2]}])")));
  ASSERT_EQ(data.AmbientModels.size(), 1u);
  const AmbientModel& ambient = data.AmbientModels.front();
  EXPECT_FLOAT_EQ(ambient.BeatTime(), 2);
  ASSERT_EQ(ambient.Ambient.size(), 5u);
  // A colour that can't be read becomes transparent black and keeps its slot, so the colours after
  // it keep their index.
  EXPECT_EQ(ambient.Ambient[1], Color(0, 0, 0, 0));
  EXPECT_EQ(ambient.Ambient[4], Color::Hex(0x0000FF));
  // Only a 1 switches a laser on; the 2 reads as off.
  EXPECT_THAT(ambient.LaserSwitch, ElementsAre(true, false, false));
  // Two stops above the plain intensity make the player's glow four times as bright.
  const std::optional<Color> tint = LevelDescription::PlayerTint(ambient);
  ASSERT_TRUE(tint);
  EXPECT_NEAR(tint->g, 4, 1e-4);
  // The tint comes from the third colour, whose alpha 0x80 is 128 / 255. Alpha is scaled by the
  // same four as green, to about 2.008.
  EXPECT_NEAR(tint->a, 4 * 128 / 255.0f, 1e-3);
  EXPECT_EQ(LevelDescription::ParticleColor(ambient), Color::Hex(0x0000FF));

  AmbientModel bare;
  EXPECT_FALSE(LevelDescription::PlayerTint(bare));
  EXPECT_FALSE(LevelDescription::ParticleColor(bare));
}

TEST(LevelDescriptionTest, LevelsThatCantBePlayedAreRefused) {
  const std::string end = R"([{"beat": 8, "datamodel": "track_endentity"}])";
  EXPECT_EQ(LevelDescription::Refusal(Read(Level(end))), "");
  EXPECT_FALSE(LevelDescription::Read("{ not json"));
  EXPECT_FALSE(LevelDescription::Read("[]"));
  // All of these parse, so it is `Refusal` that turns them down: for a tempo of zero or less, no
  // end marker, no lighting, or no music data. The last is wrapped in std::string because a braced
  // list in a range-for needs elements of one type.
  for (const std::string& level : {Level(end, R"([{"beat": 0}])", "0"), Level(end, R"([{"beat": 0}])", "-60"),
                                   Level(R"([{"beat": 8, "datamodel": "cube"}])"), Level(end, "[]"),
                                   std::string(R"({"entities": [{"datamodel": "endentity"}], "ambient": [{}]})")}) {
    EXPECT_NE(LevelDescription::Refusal(Read(level)), "") << level;
  }
}

TEST(LevelDescriptionTest, BundleNames) {
  EXPECT_EQ(LevelDescription::JsonName(12), "Assets/RawResources/Json/level/level12.json");
  EXPECT_EQ(LevelDescription::MusicName("song12"), "Assets/RawResources/Audio/music/song12.mp3");
  // Nothing follows the trailing underscore, so the label is empty; a name without an underscore
  // is its own label.
  EXPECT_EQ(LevelDescription::LabelOf("no_underscore_"), "");
  EXPECT_EQ(LevelDescription::LabelOf("plain"), "plain");
}

}  // namespace
}  // namespace marvolune
