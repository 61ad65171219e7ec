/*
 * Checks an AudioSource from both ends: the position and spectrum it reports with no output
 * device, and the samples that reach a fake one. With the fake, a test runs a frame so that
 * changes reach the mix, then pulls a buffer through the feed as a sound card would. The clips
 * hold a constant level, so a sample is simply the sum of what sounds, each part times its
 * volumes.
 */
#include "engine/audio/audio_source.h"

#include <array>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "platform/window/audio_output.h"
#include "support/engine_test.h"
#include "support/sound_files.h"

namespace engine {
namespace {

// Keeps the feed it is handed and never pulls from it; the tests call Fill themselves.
struct FakeOutput : platform::AudioOutput {
  void SetFeed(platform::AudioFeed* newFeed) override { feed = newFeed; }

  platform::AudioFeed* feed = nullptr;
};

class AudioSourceTest : public EngineTest {
 protected:
  // One second long, which the timings below rely on: a source that has played 0.5 s is over after
  // 0.6 s more.
  static std::shared_ptr<AudioClip> Steady(double level) {
    return AudioClip::Decode("steady", WavFile([=](double) { return level; }, 1, 8000));
  }

  Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutASoundCard) {
  source->clip = Steady(0.5);
  source->Play();
  RunFor(0.5);
  source->Pause();
  RunFor(3);
  EXPECT_FALSE(source->IsPlaying());
  // Play after Pause goes on from 0.5 s; the 3 s spent paused don't count.
  source->Play();
  EXPECT_NEAR(source->Seconds(), 0.5, 1e-6);

  std::array<float, 256> bands;
  source->GetSpectrum(bands);
  EXPECT_GT(bands[0], 0.3);
  RunFor(0.6);
  EXPECT_FALSE(source->IsPlaying());
  source->GetSpectrum(bands);
  EXPECT_EQ(bands[0], 0);

  source->Play();
  RunFor(0.5);
  source->Pause();
  source->clip = Steady(0.1);
  source->Play();
  EXPECT_EQ(source->Seconds(), 0) << "another clip starts from its beginning";
}

TEST_F(AudioSourceTest, ReadsTheSpectrumMeasuredAheadWhenItHasOne) {
  source->clip = Steady(0);
  std::vector<float> levels(2 * 8, 0.0f);
  // Band 7 is set in both rows of 8. The clip itself is silent, so a level there can only come
  // from the track.
  levels[7] = levels[8 + 7] = 0.5f;
  source->clip->spectrum = SpectrumTrack::Read(SpectrumTrack::Write(256, 8, 1, levels));
  source->Play();
  std::array<float, 256> bands;
  source->GetSpectrum(bands);
  EXPECT_NEAR(bands[7], 0.5f, 0.02f);
  std::array<float, 128> otherBands;
  source->GetSpectrum(otherBands);
  EXPECT_EQ(otherBands[7], 0) << "a track of other bands is no use";
}

TEST_F(AudioSourceTest, IsHeardAtItsVolumeWhileItLivesAndTheGameIsNotMinimised) {
  const FakeOutput& output = host.Emplace<platform::AudioOutput, FakeOutput>();
  const auto heard = [&] {
    Frames(1);
    // 735 stereo frames are 1/60 s at 44100 frames a second.
    std::array<float, 2 * 735> samples;
    output.feed->Fill(samples);
    return samples.back();
  };
  source->clip = Steady(0.5);
  source->Play();
  source->PlayOneShot(Steady(0.2));
  source->PlayOneShot(Steady(0.1));
  EXPECT_NEAR(heard(), 0.8, 0.001);
  source->volume = 0.5f;
  // The source's volume scales its one-shots too: (0.5 + 0.2 + 0.1) * 0.5 = 0.4.
  EXPECT_NEAR(heard(), 0.4, 0.001);
  Input::Send({platform::InputEvent::Type::Minimised});
  EXPECT_EQ(heard(), 0);
  Input::Send({platform::InputEvent::Type::Restored});
  // Unloading silences the clip alone; the one-shots go on at (0.2 + 0.1) * 0.5 = 0.15.
  source->clip->Unload();
  EXPECT_NEAR(heard(), 0.15, 0.001);
  source->object.Destroy();
  EXPECT_EQ(heard(), 0);

  // The host owns the output, so it outlives the engine, which must take its feed back before it
  // goes.
  engine.reset();
  EXPECT_EQ(output.feed, nullptr);
}

TEST_F(AudioSourceTest, AMasterVolumeScalesOnlyTheSourcesOfItsKind) {
  const FakeOutput& output = host.Emplace<platform::AudioOutput, FakeOutput>();
  const auto heard = [&] {
    Frames(1);
    std::array<float, 2 * 735> samples;
    output.feed->Fill(samples);
    return samples.back();
  };
  const auto sounding = [](AudioKind kind, double level) {
    const Ref<AudioSource> speaker = Object::Create("Speaker")->Add<AudioSource>();
    speaker->kind = kind;
    speaker->loop = true;
    speaker->clip = Steady(level);
    speaker->Play();
    return speaker;
  };
  const Ref<AudioSource> music = sounding(AudioKind::Music, 0.4);
  const Ref<AudioSource> sound = sounding(AudioKind::Sound, 0.2);
  const Ref<AudioSource> own = sounding(AudioKind::Own, 0.1);
  EXPECT_NEAR(heard(), 0.7, 0.001);
  AudioSource::SetMasterVolume(AudioKind::Music, 0.5f);
  AudioSource::SetMasterVolume(AudioKind::Sound, 0);
  AudioSource::SetMasterVolume(AudioKind::Own, 0);  // has no master
  EXPECT_NEAR(heard(), 0.2 + 0.1, 0.001);
  music->volume = 0.5f;  // the source's own volume still counts
  // Music is now 0.4 * 0.5 * 0.5 = 0.1, and Own adds its 0.1.
  EXPECT_NEAR(heard(), 0.1 + 0.1, 0.001);
  AudioSource::SetMasterVolume(AudioKind::Sound, 1);
  sound->PlayOneShot(Steady(0.3));  // a one-shot is of its source's kind
  // Set after the one-shot began, so it must reach a voice already playing: (0.2 + 0.3) * 0.5 =
  // 0.25.
  AudioSource::SetMasterVolume(AudioKind::Sound, 0.5f);
  EXPECT_NEAR(heard(), 0.1 + 0.25 + 0.1, 0.001);
}

}  // namespace
}  // namespace engine
