#include "bake/audio/spectrum.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "bake/audio/mp3.h"
#include "bake/files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/spectrum.h"
#include "engine/audio/spectrum_track.h"
#include "platform/storage/files.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

// A low tone throughout, a high one from the second second on, and a fall to silence in the third.
Audio Tones() {
  Audio audio(FrameCount(3));
  for (size_t index = 0; index < audio.size(); ++index) {
    const double t = static_cast<double>(index) / kSampleRate;
    const double low = 0.3 * std::sin(2 * std::numbers::pi * 430 * t) * (t < 2.5 ? 1 : 0);
    const double high = t >= 1 ? 0.2 * std::sin(2 * std::numbers::pi * 5200 * t) : 0;
    audio[index] = Frame(static_cast<float>(low + high), 0.0f);
  }
  return audio;
}

// The bars read the same from the baked track as from the song measured while it plays, between frames too.
TEST(SpectrumTrack, ReadsAsTheSongMeasuredWhileItPlays) {
  const std::string mp3 = EncodeMp3(Tones());
  const auto track = engine::SpectrumTrack::Read(SpectrumTrackOf(DecodeMp3(mp3)));
  ASSERT_TRUE(track);
  ASSERT_EQ(track->BandCount(), 256u);
  engine::SpectrumAnalyser live(
      engine::SampleReader::Open(std::make_shared<const std::string>(mp3), engine::Sides::LeftOnly), 256);
  std::array<float, 256> baked, measured;
  for (const double seconds : {0.3, 0.5, 1.2, 1.77, 2.01, 2.8}) {
    track->At(seconds, baked);
    live.Measure(seconds, measured);
    int loud = 0;
    for (size_t band = 0; band < baked.size(); ++band) {
      if (band >= track->KeptBands()) {
        EXPECT_EQ(baked[band], 0);
      } else if (measured[band] > 1e-3) {
        ++loud;
        EXPECT_NEAR(baked[band], measured[band], 0.15 * measured[band]) << "band " << band << " at " << seconds;
      } else {
        EXPECT_LT(baked[band], 2e-3) << "band " << band << " at " << seconds;
      }
    }
    EXPECT_GT(loud, 0) << seconds;
  }
}

// A song as the bake encodes it reads the same wherever a reader jumps to, back or ahead, as read straight through.
TEST(SongMp3, ReadsTheSameWhereverAReaderJumps) {
  const std::string mp3 = EncodeMp3(Tones());
  for (const engine::Sides sides : {engine::Sides::Both, engine::Sides::LeftOnly}) {
    const auto straight = engine::SampleReader::Open(std::make_shared<const std::string>(mp3), sides);
    std::vector<engine::StereoFrame> whole(straight->frameCount);
    straight->Read(0, whole);
    const auto jumping = engine::SampleReader::Open(std::make_shared<const std::string>(mp3), sides);
    std::array<engine::StereoFrame, 3000> frames;
    for (const int64_t first : {20000, 1000, 60000, 30000, 95000, 90000, 45000}) {
      jumping->Read(first, frames);
      for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NEAR(frames[i].left, whole[first + i].left, 1e-4) << first << " + " << i;
      }
    }
  }
}

// A song's bundle holds its track beside it; a track that can't be read leaves the song to be measured as it plays.
TEST(SpectrumTrack, ComesWithItsSongFromTheBundle) {
  const std::string mp3 = EncodeMp3(Tones());
  const std::string track = SpectrumTrackOf(DecodeMp3(mp3));
  const auto bundle = engine::AssetBundle::Open(Zip({{"Audio/music/song1.mp3", mp3},
                                                     {"Audio/music/song1.bands", track},
                                                     {"Audio/music/song2.mp3", mp3},
                                                     {"Audio/music/song3.mp3", mp3},
                                                     {"Audio/music/song3.bands", track.substr(0, 100)}}));
  const auto clip = bundle->LoadAsset<engine::AudioClip>("Audio/music/song1.mp3");
  ASSERT_TRUE(clip && clip->spectrum);
  EXPECT_EQ(clip->spectrum->BandCount(), 256u);
  EXPECT_TRUE(bundle->LoadAsset<engine::AudioClip>("song1")->spectrum);
  EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("Audio/music/song2.mp3")->spectrum);
  EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("Audio/music/song3.mp3")->spectrum);
}

// A song read from its bundle's own bytes plays on, whole, after the bundle has been let go.
TEST(SongMp3, PlaysFromItsBundlesBytesAfterTheBundleGoes) {
  const std::string mp3 = EncodeMp3(Tones());
  auto bundle = engine::AssetBundle::Open(Zip({{"Audio/music/song1.mp3", mp3}}));
  const auto clip = bundle->LoadAsset<engine::AudioClip>("song1");
  ASSERT_TRUE(clip);
  bundle.reset();
  const auto fromBundle = clip->OpenReader();
  const auto straight = engine::SampleReader::Open(std::make_shared<const std::string>(mp3), engine::Sides::Both);
  ASSERT_TRUE(fromBundle);
  ASSERT_EQ(fromBundle->frameCount, straight->frameCount);
  std::vector<engine::StereoFrame> heard(fromBundle->frameCount), expected(straight->frameCount);
  fromBundle->Read(0, heard);
  straight->Read(0, expected);
  for (size_t i = 0; i < heard.size(); i += 997) ASSERT_EQ(heard[i].left, expected[i].left) << i;
}

// A whole song, stored as it is in a bundle that was opened from its file, is read from the file as it plays and is not
// held in memory; what is small or packed is held as before. It plays as the same song read from memory does, wherever
// it is read, and on after its file has been replaced by another.
TEST(SongMp3, ASongInABundleOpenedFromItsFileIsReadFromThereAndPlaysTheSame) {
  Audio long_tone(FrameCount(20));
  for (size_t index = 0; index < long_tone.size(); ++index) {
    const double t = static_cast<double>(index) / kSampleRate;
    long_tone[index] = Frame(static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * (300 + 40 * t) * t)), 0.1f);
  }
  const std::string song = EncodeMp3(long_tone), sound = EncodeMp3(Tones());
  ASSERT_GT(song.size(), 64u << 10) << "the song must be long enough to be left on disk";
  const TempFolder folder;
  const std::filesystem::path path = folder / "level7";
  const std::string archive = Zip({{"Audio/music/song7.mp3", song},
                                   {"Audio/sound/hit.mp3", sound},
                                   {"Json/level/level7.json", R"({"notes": []})"}});
  ASSERT_TRUE(platform::WriteFile(path, archive));
  const std::shared_ptr<const platform::OpenFile> file = platform::OpenFile::Open(path);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->ReadAll(), archive);

  const auto entries = engine::Bundle::Open(archive, file);
  ASSERT_TRUE(entries);
  const engine::Bundle::Entry* onDisk = entries->FindEntry("song7");
  ASSERT_TRUE(onDisk && onDisk->onDisk);
  EXPECT_TRUE(onDisk->bytes.empty());
  EXPECT_EQ(onDisk->onDisk->size, std::ssize(song));
  EXPECT_EQ(archive.substr(onDisk->onDisk->offset, song.size()), song);
  EXPECT_EQ(entries->Find("song7"), nullptr) << "it has no bytes in memory to give";
  ASSERT_TRUE(entries->Find("hit"));
  EXPECT_EQ(*entries->Find("hit"), sound);
  EXPECT_EQ(*entries->Find("level7"), R"({"notes": []})");
  // Opened from its bytes alone, it holds them all.
  EXPECT_EQ(*engine::Bundle::Open(archive)->Find("song7"), song);
  // A song left on disk is still checked whole against its checksum: one byte changed anywhere in it, first or last
  // of a piece read, and the bundle is refused, from its file as from its bytes alone.
  for (const int64_t at :
       {int64_t{0}, int64_t{(64 << 10) - 1}, int64_t{64 << 10}, std::ssize(song) / 2, std::ssize(song) - 1}) {
    std::string damaged = archive;
    damaged[onDisk->onDisk->offset + at] ^= 0x5a;
    EXPECT_FALSE(engine::Bundle::Open(damaged, file)) << at;
    EXPECT_FALSE(engine::Bundle::Open(damaged)) << at;
  }

  auto bundle = engine::AssetBundle::Open(archive, file);
  const auto clip = bundle->LoadAsset<engine::AudioClip>("song7");
  ASSERT_TRUE(clip && bundle->LoadAsset<engine::AudioClip>("hit"));
  bundle.reset();
  ASSERT_TRUE(platform::WriteFile(path, Zip({{"Audio/music/song7.mp3", sound}})));
  const auto fromDisk = clip->OpenReader();
  const auto straight = engine::SampleReader::Open(std::make_shared<const std::string>(song));
  ASSERT_TRUE(fromDisk && straight);
  EXPECT_FLOAT_EQ(clip->length, static_cast<float>(static_cast<double>(straight->frameCount) / straight->sampleRate));
  ASSERT_EQ(fromDisk->frameCount, straight->frameCount);
  std::array<engine::StereoFrame, 3000> heard, expected;
  for (const int64_t first : {0, 400000, 20000, 880000 - 1000, 150000}) {
    fromDisk->Read(first, heard);
    straight->Read(first, expected);
    for (size_t i = 0; i < heard.size(); i += 7) {
      ASSERT_EQ(heard[i].left, expected[i].left) << first << " + " << i;
      ASSERT_EQ(heard[i].right, expected[i].right) << first << " + " << i;
    }
  }
  // A stretch beyond its file, or of no file, gives no reader.
  EXPECT_FALSE(engine::SampleReader::Open(engine::FileStretch{file, 1 << 30, 4096}));
  EXPECT_FALSE(engine::SampleReader::Open(engine::FileStretch{nullptr, 0, 4096}));
}

TEST(SpectrumTrack, KeepsLevelsWithinAStepOfTheirScale) {
  for (const float level : {1e-6f, 3e-4f, 0.02f, 0.36f, 1.0f}) {
    const float kept = engine::SpectrumTrack::Decode(engine::SpectrumTrack::Encode(level));
    EXPECT_NEAR(kept, level, 0.03 * level) << level;
  }
  EXPECT_EQ(engine::SpectrumTrack::Encode(0), 0);
  EXPECT_EQ(engine::SpectrumTrack::Encode(1e-9f), 0);
  EXPECT_EQ(engine::SpectrumTrack::Encode(7), 255);
  EXPECT_EQ(engine::SpectrumTrack::Decode(0), 0);
}

TEST(SpectrumTrack, RefusesWhatIsNoWholeTrack) {
  const std::array<float, 6> levels{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  const std::string whole = engine::SpectrumTrack::Write(2, 2, 50, levels);
  ASSERT_TRUE(engine::SpectrumTrack::Read(whole));
  for (const std::string& broken :
       {std::string(), whole.substr(0, 9), whole.substr(0, whole.size() - 1), whole + "x", "BND2" + whole.substr(4),
        engine::SpectrumTrack::Write(2, 2, 0, levels), engine::SpectrumTrack::Write(1, 2, 50, levels)}) {
    EXPECT_FALSE(engine::SpectrumTrack::Read(broken)) << broken.size();
  }
}

TEST(SpectrumTrack, FollowsItsFramesAndIsSilentOutsideThem) {
  // Three frames of the lowest two of four bands.
  const std::array<float, 6> levels{0.1f, 0.01f, 0.3f, 0.03f, 0.5f, 0.05f};
  const auto track = engine::SpectrumTrack::Read(engine::SpectrumTrack::Write(4, 2, 50, levels));
  std::array<float, 4> bands;
  track->At(0.02, bands);
  EXPECT_NEAR(bands[0], 0.3f, 0.01f);
  track->At(0.03, bands);
  EXPECT_NEAR(bands[0], 0.4f, 0.02f);
  EXPECT_NEAR(bands[1], 0.04f, 0.002f);
  EXPECT_EQ(bands[2] + bands[3], 0);
  for (const double outside : {-0.01, 0.041, 10.0}) {
    track->At(outside, bands);
    EXPECT_EQ(bands, (std::array<float, 4>{})) << outside;
  }
}

}  // namespace
}  // namespace bake
