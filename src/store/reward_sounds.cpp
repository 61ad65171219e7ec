/*
 * Plays a single sound, or a burst followed by timed ticks, by dispatching one audio request per
 * play with the source found from the host.
 */
#include "store/reward_sounds.h"

#include <string>

#include "app/sound/audio_inject.h"
#include "data/loading/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/inject.h"
#include "engine/scene/object.h"

namespace marvolune {
namespace {

constexpr int kTicks = 8;
constexpr double kFirstTickSeconds = 0.7, kTickGapSeconds = 0.05;

void PlayOnce(const Ref<AudioSource>& source, const std::string& path) {
  // Resolved at each play, since a free function has no object to keep it in.
  Inject<AudioInjectSignal> audioInject;
  AudioInjectModel request;
  request.Path = path;
  request.audioSource = source;
  request.OneShot = true;
  audioInject->Dispatch(request);
}

}  // namespace

void PlayRewardLanding(Component& host, const char* burst, const char* tick) {
  const Ref<AudioSource> source = host.object.GetAbove<AudioSource>();
  PlayOnce(source, std::string(AssetBundleModel::AbResPrefix) + burst);
  const std::string tickPath = std::string(AssetBundleModel::AbResPrefix) + tick;
  for (int i = 0; i < kTicks; ++i) {
    // Source and path are captured by value, because the ticks run after PlayRewardLanding has
    // returned.
    host.CallAfter(kFirstTickSeconds + kTickGapSeconds * i, [source, tickPath] { PlayOnce(source, tickPath); });
  }
}

void PlaySoundOnce(Component& host, const char* sound) {
  PlayOnce(host.object.GetAbove<AudioSource>(), std::string(AssetBundleModel::AbResPrefix) + sound);
}

}  // namespace marvolune
