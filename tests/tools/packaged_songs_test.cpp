// The songs and sounds as the game finds them in the package.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bake/audio/mp3.h"
#include "bake/audio/onset.h"
#include "bake/covers/covers.h"
#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/core/record.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

using testing::Each;
using testing::Ge;
using testing::SizeIs;

// One entry of a song's feature list. FIELDS names the members that FromJson fills, so they carry
// the names used in the JSON.
struct Feature {
  int condition = 0;
  std::vector<int> ftr;
  FIELDS(condition, ftr)
};
struct Song {
  int level = 0, difficulty = 0;
  std::vector<Feature> levelFtr;
  FIELDS(level, difficulty, levelFtr)
};
struct Catalogue {
  std::vector<Song> entities;
  FIELDS(entities)
};
// The file name leads to the song's recording, and bpm turns the beats of its objects into
// seconds.
struct Music {
  std::string filename;
  double bpm = 0;
  FIELDS(filename, bpm)
};
struct Placed {
  double beat = 0;
  int key = 0, volume = 0;
  // Label keeps what follows the last underscore. Without one, rfind gives npos, and adding 1
  // wraps to 0, so the whole text is the label.
  std::string datamodel;
  FIELDS(beat, key, volume, datamodel)

  std::string Label() const { return datamodel.substr(datamodel.rfind('_') + 1); }
};
// The song test demands nine entries in the first list and eight in the second.
struct Lights {
  std::vector<std::string> ambient;
  std::vector<float> hdrIntensity;
  FIELDS(ambient, hdrIntensity)
};
struct Description {
  Music musicData;
  std::vector<Placed> entities;
  std::vector<Lights> ambient;
  FIELDS(musicData, entities, ambient)
};

// Reads the catalogue afresh on each call. value() throws if the package lacks the file, which
// ends the test.
std::vector<Song> Songs() {
  return FromJson<Catalogue>(Package().Read("config/level_conf_android_a.json").value()).entities;
}

// Gives an empty text if the bundle can't be opened or has no such asset, so callers test for
// emptiness and can't tell the two apart.
std::string Asset(const std::string& bundleName, const std::string& name) {
  const auto bundle = Bundle::Open(Package().Read("bundles/" + bundleName).value_or(""));
  const std::string* asset = bundle ? bundle->Find("Assets/RawResources/" + name) : nullptr;
  // Copied, because the asset belongs to the bundle, which is gone once this returns.
  return asset ? *asset : "";
}

// The song's number names both the bundle and the JSON inside it.
Description DescriptionOf(const Song& song) {
  return FromJson<Description>(
      Asset(fmt::format("level{}", song.level), fmt::format("Json/level/level{}.json", song.level)));
}

// Goes through the objects as the track does: each rising one needs its channel open, and each fake its end.
void ExpectMarkersPaired(const std::vector<Placed>& entities) {
  // Channels are known by name. A fake has no name of its own, so its key and volume identify it,
  // and its end must repeat both.
  std::set<std::string> open;
  std::set<std::pair<int, int>> fakes;
  for (const Placed& entity : entities) {
    const std::string label = entity.Label();
    // "cube2-rise-start" gives "cube2". A label without a dash is taken whole.
    std::string channel = label.substr(0, label.find('-'));
    // Jiucai objects rise on the cubes' channels and have no markers of their own: "jiucai2-rise"
    // needs "cube2" to be open.
    if (channel.starts_with("jiucai")) channel.replace(0, 6, "cube");
    // A wave closes the channel just as an end does, so a rising object after it needs a new
    // start.
    if (label.ends_with("-rise-start")) open.insert(channel);
    if (label.ends_with("-rise-end") || label.ends_with("-rise-wave")) open.erase(channel);
    if (label.ends_with("-fake-start")) fakes.emplace(entity.key, entity.volume);
    if (label == "fake-end") fakes.erase({entity.key, entity.volume});
    // Only labels that end in "-rise" itself are objects to check; "-rise-start" and its kin are
    // markers and pass.
    EXPECT_TRUE(!label.ends_with("-rise") || open.contains(channel)) << label << " at beat " << entity.beat;
  }
  // What is left over was started and never closed before the song ended.
  EXPECT_THAT(open, testing::IsEmpty());
  EXPECT_THAT(fakes, testing::IsEmpty());
}

TEST(PackagedSongs, AreCompleteAndUseEveryKindOfObject) {
  const std::string packaged = Package().Read("config/config_short_level_ab.json").value();
  // Gathered over all songs, because a single one need not use every kind.
  std::set<std::string> labels;
  for (const Song& song : Songs()) {
    SCOPED_TRACE(song.level);
    const Description level = DescriptionOf(song);
    for (const auto& [kind, asset] :
         {std::pair("level", fmt::format("Audio/music/{}.mp3", level.musicData.filename)),
          std::pair("previewlevel", fmt::format("Audio/music/level{}_preview.mp3", song.level)),
          std::pair("thumb_level", fmt::format("Image/level{}_thumb.jpg", song.level))}) {
      EXPECT_FALSE(Asset(fmt::format("{}{}", kind, song.level), asset).empty()) << asset;
      // The quotes belong to the search: without them "level1" would also be found in "level10" or
      // "previewlevel1".
      EXPECT_THAT(packaged, testing::HasSubstr(fmt::format("\"{}{}\"", kind, song.level)));
    }
    // The cover in its bundle and the plain one that the server hands out, at the size that the screens need.
    const glm::ivec2 coverSize(bake::kCoverSide);
    EXPECT_EQ(Bitmap::Measure(
                  Asset(fmt::format("thumb_level{}", song.level), fmt::format("Image/level{}_thumb.jpg", song.level))),
              coverSize);
    EXPECT_EQ(Bitmap::Measure(Package().Read(fmt::format("thumbs/level{}_thumb.jpg", song.level)).value_or("")),
              coverSize);
    EXPECT_THAT(level.ambient, Each(testing::FieldsAre(SizeIs(9), SizeIs(8))));
    // ExpectMarkersPaired walks the list in its stored order, so that order has to be the order in
    // time.
    EXPECT_TRUE(std::ranges::is_sorted(level.entities, {}, &Placed::beat));
    EXPECT_EQ(level.entities.back().Label(), "endentity");
    ExpectMarkersPaired(level.entities);
    for (const Placed& entity : level.entities) labels.insert(entity.Label());
  }

  // These nine and the sixteen made below are compared as a whole set, so a kind that no song uses
  // fails, and so does a label unknown here.
  std::set<std::string> vocabulary{"cube",        "jiucai",       "sting",           "endentity",       "fake-end",
                                   "jiucai-rise", "jiucai2-rise", "cube-fake-start", "sting-fake-start"};
  for (const std::string channel : {"cube", "cube2", "sting", "sting2"}) {
    for (const char* role : {"-rise", "-rise-start", "-rise-wave", "-rise-end"}) vocabulary.insert(channel + role);
  }
  EXPECT_EQ(labels, vocabulary);
}

TEST(PackagedSongs, CoverTheStylesEvenlyAndGetBusierWithEachDifficulty) {
  std::map<int, int> songsOfGenre;
  std::array<std::vector<double>, 5> cubeRates;
  for (const Song& song : Songs()) {
    // The first value of the second feature is the song's genre. at() throws if a song lacks it.
    ++songsOfGenre[song.levelFtr.at(1).ftr.at(0)];
    const Description level = DescriptionOf(song);
    // Counts plain cubes and rising ones of either channel. Markers such as "cube-rise-start" and
    // the fakes end differently and are left out.
    const auto cubes = std::ranges::count_if(level.entities, [](const Placed& entity) {
      return entity.Label() == "cube" || (entity.Label().starts_with("cube") && entity.Label().ends_with("-rise"));
    });
    // Cubes per second: the last beat times 60 / bpm is the length in seconds. With 240 cubes, 120
    // bpm and a last beat of 240, that is 240 * 120 / 60 / 240 = 2.
    cubeRates.at(song.difficulty).push_back(cubes * level.musicData.bpm / 60 / level.entities.back().beat);
  }

  EXPECT_THAT(songsOfGenre, testing::AllOf(SizeIs(6), Each(testing::Pair(testing::_, Ge(6)))));
  // Must stop the test on failure, because the median below reads an element and can't handle an
  // empty list.
  ASSERT_THAT(cubeRates,
              testing::ElementsAre(SizeIs(Ge(3)), SizeIs(Ge(5)), SizeIs(Ge(3)), SizeIs(Ge(5)), SizeIs(Ge(3))));
  // Sorts its own copy. With an even number of rates it takes the upper of the middle two, such as
  // the third of four.
  const auto median = [](std::vector<double> rates) {
    std::ranges::sort(rates);
    return rates[rates.size() / 2];
  };
  for (size_t difficulty = 1; difficulty < cubeRates.size(); ++difficulty) {
    // The step has to exceed 15 percent, so that chance differences between songs don't count as
    // harder.
    EXPECT_GT(median(cubeRates[difficulty]), 1.15 * median(cubeRates[difficulty - 1])) << difficulty;
  }
}

TEST(PackagedSounds, TheLatencyClipBeatsWhenItsMarkerCrossesTheLine) {
  constexpr double kPeriod = 2.4;  // seconds
  const bake::Audio clip = bake::DecodeMp3(Package().Read("delayset/delayset_audio.mp3").value());
  // The clip holds a whole number of periods, so playing it over and over keeps the beat in step.
  EXPECT_EQ(clip.size() % bake::FrameCount(kPeriod), 0u);
  // An early beat, at 2.4 seconds, and a late one, at 21.6, so that a slightly wrong period shows
  // up as drift.
  for (const int beat : {1, 9}) EXPECT_NEAR(bake::ClearestOnset(clip, beat * kPeriod, 0.05), beat * kPeriod, 0.004);
}

}  // namespace
}  // namespace engine
