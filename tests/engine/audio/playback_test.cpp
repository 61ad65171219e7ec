#include "engine/audio/playback.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "engine/audio/spectrum.h"
#include "support/sound_files.h"

namespace engine {
namespace {

using platform::kOutputBufferFrames;
using platform::kOutputSampleRate;

constexpr double kBufferSeconds = double(kOutputBufferFrames) / kOutputSampleRate;

Waveform Tone(double hertz, double level) {
  return [=](double t) { return level * std::sin(2 * std::numbers::pi * hertz * t); };
}

TEST(SampleReader, Mp3KeepsTheTimingOfItsSourceWhereverItIsRead) {
  const Waveform sweep = [](double t) { return 0.5 * std::sin(2 * std::numbers::pi * (300 + 400 * t) * t); };
  const auto clip = AudioClip::Decode("sweep", Mp3File(sweep, 2));
  for (const Sides sides : {Sides::Both, Sides::LeftOnly}) {
    const auto reader = clip->OpenReader(sides);
    ASSERT_EQ(reader->frameCount, 88200);

    std::array<StereoFrame, 200> frames;
    for (const int first : {1000, 1200, 3000, 70001, 20003}) {  // on, a little ahead, far ahead, back
      reader->Read(first, frames);
      for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NEAR(frames[i].left, sweep((first + i) / 44100.0), 0.035) << first;
        ASSERT_EQ(frames[i].left, frames[i].right);
      }
    }
    reader->Read(88100, frames);
    EXPECT_EQ(frames[100].left, 0);
  }
}

TEST(SampleReader, SurvivesDamagedFiles) {
  EXPECT_EQ(AudioClip::Decode("empty", ""), nullptr);
  EXPECT_EQ(AudioClip::Decode("page", "<html>Not found</html>"), nullptr);

  std::array<StereoFrame, 64> frames;
  for (const std::string& whole : {WavFile(Tone(440, 1), 0.1), Mp3File(Tone(440, 0.5), 0.1)}) {
    for (size_t at = 0; at < 200; ++at) {
      std::string flipped = whole;
      flipped[at] = ~flipped[at];
      for (const std::string& file : {flipped, whole.substr(0, at * whole.size() / 200), whole.substr(0, at)}) {
        const auto reader = SampleReader::Open(std::make_shared<const std::string>(file));
        if (reader) reader->Read(reader->frameCount - 1, frames);
        EXPECT_EQ(frames[1].left, 0);
      }
    }
  }
}

TEST(Spectrum, ShowsAToneInItsBandAlone) {
  const double bandHertz = 44100 / 512.0;
  SpectrumAnalyser analyser(AudioClip::Decode("tone", WavFile(Tone(20 * bandHertz, 1), 1))->OpenReader(), 256);
  std::array<float, 256> bands;
  analyser.Measure(0.5, bands);
  EXPECT_NEAR(bands[20], 0.36, 0.01);
  EXPECT_LT(bands[15] + bands[25] + bands[200], 0.001);
}

// Plays the sound card's part. The clip's level tells its position, so the output shows what is being heard.
class PlaybackTest : public testing::Test {
 protected:
  static constexpr double kLength = 10;

  // Runs frames of 1/60 s, with the device's clock going at `deviceSpeed`.
  void Run(double seconds, double deviceSpeed = 1) {
    for (const double end = now + seconds; now < end;) {
      now += 1 / 60.0;
      for (owed += deviceSpeed / 60; owed >= kBufferSeconds; owed -= kBufferSeconds) mixer->Fill(output);
      playback.Follow(controls, now);
    }
  }
  double HeardSeconds() const { return output.back() * kLength; }

  double now = 100, owed = 0;
  std::array<float, 2 * kOutputBufferFrames> output{};
  Mixer::Controls controls;
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
  // Not the output's rate, so that it is resampled too.
  std::shared_ptr<AudioClip> clip =
      AudioClip::Decode("ramp", WavFile([](double t) { return t / kLength; }, kLength, 8000));
  Playback playback{clip, mixer, controls, now};
};

TEST_F(PlaybackTest, StaysWithinABufferOfTheClockThroughManyPauses) {
  double played = 0;
  for (int pause = 0; pause < 20; ++pause) {
    const double start = now;
    Run(0.11 + pause * 0.013);
    played += now - start;
    ASSERT_NEAR(playback.Seconds(now), played, 1e-9);
    ASSERT_NEAR(HeardSeconds(), played, kBufferSeconds);
    playback.Pause(now);
    Run(0.07);
    ASSERT_EQ(output.back(), 0);
    playback.Resume(now);
  }
}

// The clock moves on between a voice's start and the device's next buffer; one taken up in the middle is heard where
// the clock says, and one from its start keeps its attack, as does any voice without a clock or after a stall.
TEST(Mixer, AVoiceTakenUpInTheMiddleIsHeardWhereTheClockSays) {
  constexpr double kRampSeconds = 10;
  const auto ramp = AudioClip::Decode("ramp", WavFile([](double t) { return t / kRampSeconds; }, kRampSeconds, 8000));
  constexpr size_t kAfterTheFade = 300;  // frames: a voice taken up in the middle fades in over 5 ms
  struct Case {
    bool clock;
    double from, late, heard;  // seconds, at the buffer's first frame
  };
  for (const Case& c : std::initializer_list<Case>{{true, 4, 0.010, 4.010},
                                                   {true, 4, 0.003, 4.003},
                                                   {false, 4, 0.010, 4},
                                                   {true, 0, 0.010, 0},
                                                   {true, 4, 0.5, 4}}) {
    double now = 100;
    Mixer mixer(c.clock ? std::function<double()>([&] { return now; }) : nullptr);
    mixer.Start(ramp->OpenReader(), c.from, {}, "ramp");
    now += c.late;
    std::array<float, 2 * kOutputBufferFrames> output{};
    mixer.Fill(output);
    const double expected = (c.heard + double(kAfterTheFade) / kOutputSampleRate) / kRampSeconds;
    EXPECT_NEAR(output[2 * kAfterTheFade], expected, 0.0001) << c.clock << " " << c.from << " " << c.late;
  }
}

// The device's thread fetches each buffer at a steady pace, but on a busy machine it may wake late: a voice is heard
// where the clock says at the time its buffer was due, not when the thread woke. A device that stalled for longer
// than a catch-up sets its pace anew, and its voice starts where it was started.
TEST(Mixer, AVoiceIsPlacedByTheDevicesPaceAndNotByALateWake) {
  constexpr double kRampSeconds = 10;
  const auto ramp = AudioClip::Decode("ramp", WavFile([](double t) { return t / kRampSeconds; }, kRampSeconds, 8000));
  constexpr size_t kAfterTheFade = 300;
  constexpr int kSteadyBuffers = 10;
  struct Case {
    double wakesLate, heard;  // seconds; the voice starts at 4, half a buffer before the late one is due
  };
  for (const Case& c :
       std::initializer_list<Case>{{0, 4 + kBufferSeconds / 2}, {0.006, 4 + kBufferSeconds / 2}, {0.2, 4}}) {
    double now = 100;
    Mixer mixer([&] { return now; });
    std::array<float, 2 * kOutputBufferFrames> output{};
    for (int buffer = 0; buffer < kSteadyBuffers; ++buffer, now += kBufferSeconds) mixer.Fill(output);
    now -= kBufferSeconds / 2;
    mixer.Start(ramp->OpenReader(), 4, {}, "ramp");
    now += kBufferSeconds / 2 + c.wakesLate;
    mixer.Fill(output);
    const double expected = (c.heard + double(kAfterTheFade) / kOutputSampleRate) / kRampSeconds;
    EXPECT_NEAR(output[2 * kAfterTheFade], expected, 0.0001) << c.wakesLate;
  }
}

// A voice that goes on at a given moment is heard from that moment, however long the call waited for the device's
// thread: the run clock that starts at the same moment stays with it.
TEST(Mixer, AVoiceGoesOnFromTheMomentItIsGiven) {
  constexpr double kRampSeconds = 10;
  const auto ramp = AudioClip::Decode("ramp", WavFile([](double t) { return t / kRampSeconds; }, kRampSeconds, 8000));
  constexpr size_t kAfterTheFade = 300;
  double now = 100;
  Mixer mixer([&] { return now; });
  const Mixer::VoiceId parked = mixer.Park(ramp->OpenReader(), 4, {}, "ramp");
  now += 0.002;
  mixer.Unpark(parked, 100);
  now += 0.004;
  std::array<float, 2 * kOutputBufferFrames> output{};
  mixer.Fill(output);
  EXPECT_NEAR(output[2 * kAfterTheFade], (4.006 + double(kAfterTheFade) / kOutputSampleRate) / kRampSeconds, 0.0001);
}

// A pause makes ready the voice that goes on after it, so that going on costs no time.
TEST(Mixer, AParkedVoiceIsSilentUntilUnparked) {
  const auto level = AudioClip::Decode("level", WavFile([](double) { return 0.5; }, 1));
  Mixer mixer;
  std::array<float, 2 * kOutputBufferFrames> output{};
  const Mixer::VoiceId parked = mixer.Park(level->OpenReader(), 0, {}, "level");
  mixer.Fill(output);
  EXPECT_EQ(output.back(), 0);
  EXPECT_TRUE(mixer.Playing().empty());
  mixer.Unpark(parked);
  mixer.Fill(output);
  EXPECT_NEAR(output.back(), 0.5, 0.01);
  EXPECT_EQ(mixer.Playing().size(), 1u);
}

TEST_F(PlaybackTest, CatchesUpAfterTheDeviceStalls) {
  Run(1);
  Run(0.3, 0);
  Run(1);
  EXPECT_NEAR(HeardSeconds(), playback.Seconds(now), kBufferSeconds);
}

TEST_F(PlaybackTest, LoopsUntilToldToFinishItsRound) {
  controls.loop = true;
  Run(kLength + 0.2);
  EXPECT_NEAR(HeardSeconds(), 0.2, 0.03);
  controls.loop = false;
  Run(kLength - 1);
  EXPECT_FALSE(playback.IsOver(now));
  Run(1);
  EXPECT_TRUE(playback.IsOver(now));
  EXPECT_EQ(output.back(), 0);
}

TEST_F(PlaybackTest, FollowsItsVolumeAndFallsSilentWhenTheClipIsUnloaded) {
  controls.volume = 0.5f;
  Run(4);
  EXPECT_NEAR(output.back(), 0.2, 0.01);
  clip->Unload();
  Run(0.05);
  EXPECT_TRUE(playback.IsOver(now));
  EXPECT_EQ(output.back(), 0);
}

// Once the loud moment has passed, the mix comes back to its own loudness over a quarter of a second.
TEST_F(PlaybackTest, OverlappingSoundsAddUpButNeverPassFullScale) {
  Run(3);
  const auto level = AudioClip::Decode("level", WavFile([](double) { return 0.5; }, 10));
  const Playback second(level, mixer, {}, now);
  mixer->Fill(output);
  EXPECT_NEAR(output.back(), 0.8, 0.01);
  {
    const Playback third(level, mixer, {}, now);
    mixer->Fill(output);
    EXPECT_FLOAT_EQ(std::ranges::max(output), 1);
  }
  mixer->Fill(output);
  mixer->Fill(output);
  EXPECT_LT(output.back(), 0.75) << "the gain comes back gradually, not at once";
  Run(0.5);
  EXPECT_NEAR(output.back(), 0.85, 0.01);
}

}  // namespace
}  // namespace engine
