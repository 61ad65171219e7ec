/*
 * Sends sound requests through AudioInjectSignal to a real AudioSource and checks when each one
 * plays, loads first or is dropped. A request that has to load leaves the source silent at first,
 * so those tests run frames until it plays or a short time has passed. The last test replaces the
 * host's haptics and calls TapticManager directly.
 */
#include <gmock/gmock.h>

#include "app/sound/audio_inject.h"
#include "app/sound/taptic_manager.h"
#include "app/util/player_prefs.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_source.h"
#include "platform/haptics.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

constexpr char kSound[] = "Assets/RawResources/Audio/sound/sfx_window.mp3";

class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    BootRoot();
    source = Object::Create("Speaker")->Add<AudioSource>();
  }
  static void Play(AudioInjectModel request) { Get<AudioInjectSignal>().Dispatch(std::move(request)); }

  Ref<AudioSource> source;
};

TEST_F(SoundTest, OnlyACachedSoundPlaysWithoutLoading) {
  for (const bool cache : {false, true}) {
    // Clears the one-shot of the round before, which would otherwise look like a sound played at
    // once. The second round still has to load, because the first did not ask for caching.
    source->Stop();
    Play({.Path = kSound, .audioSource = source, .OneShot = true, .Cache = cache, .readFrom = ReadFrom::AssetBundle});
    EXPECT_TRUE(source->OneShots().empty());
    RunUntil([&] { return !source->OneShots().empty(); });
  }
  // One-shots leave the flag at 0; only a sound played as the source's own clip sets it to 1.
  EXPECT_EQ(PlayerPrefs().GetInt("audioIsPlaying"), 0);
  Play({.Path = kSound, .audioSource = source});
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(PlayerPrefs().GetInt("audioIsPlaying"), 1);
}

TEST_F(SoundTest, APreviewComesFromItsBundle) {
  Play({.Path = "Assets/RawResources/Audio/music/level1_preview.mp3",
        .audioSource = source,
        .assetBundle = AssetBundle::Open(host->Get<Package>().Read("bundles/previewlevel1").value()),
        .readFrom = ReadFrom::AssetBundle});
  RunUntil([&] { return source->IsPlaying(); });
}

TEST_F(SoundTest, WhatCannotBePlayedIsDropped) {
  for (const char* path : {"", "a.b/Audio/sound/sfx_window.mp3", "Audio/none.mp3"})
    Play({.Path = path, .audioSource = source});
  RunFor(0.2);
  EXPECT_FALSE(source->clip);
  Play({.Path = kSound, .audioSource = source, .Cache = true});
  // The source goes while its clip is still loading. The clip must then not reach the cache, even
  // though the request asked for it.
  source->object.DestroyNow();
  RunFor(0.2);
  EXPECT_TRUE(Get<IAudioCacheModel>().AudioClips.empty());
}

TEST_F(SoundTest, TheMotorIsPreparedOnce) {
  struct Motor : platform::Haptics {
    void Init() override { calls.push_back(0); }
    void Vibrate(int milliseconds) override { calls.push_back(milliseconds); }
    std::vector<int> calls;
  };
  // Put in place before the first impact, so that it records the preparation as 0, ahead of the 30
  // and 45 milliseconds of the two impacts.
  const Motor& motor = host->Emplace<platform::Haptics, Motor>();
  TapticManager::Impact(ImpactFeedback::Light);
  TapticManager::Impact(ImpactFeedback::Medium);
  EXPECT_THAT(motor.calls, testing::ElementsAre(0, 30, 45));
}

}  // namespace
}  // namespace marvolune
