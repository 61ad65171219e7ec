/*
 * Plays a requested sound: at once if its path is in the cache, otherwise after a load that ends
 * in the same `Play`. The request is kept in `_request`, because the loader's callback brings
 * nothing but the clip.
 */
#include "app/sound/audio_inject_command.h"

#include "app/util/player_prefs.h"
#include "data/loading/asset_loader.h"
#include "data/loading/combined_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace marvolune {
namespace {

// "Assets/RawResources/Audio/sound/sfx_star.mp3" is the resource "Audio/sound/sfx_star". Empty if it names none.
std::string ResourceName(std::string_view path) {
  // Cuts at the first dot, then drops what stands before "Audio/". Without that part `find` gives
  // npos, which `min` turns into the length: "sound/a.mp3" becomes "sound/a", and `substr(7)` of
  // that is empty.
  path = path.substr(0, path.find('.'));
  return std::string(path.substr(std::min(path.find("Audio/"), path.size())));
}

}  // namespace

Ref<AudioSource> EffectsSpeaker(Object& screen) {
  const Ref<AudioSource> speaker = screen.GetOrAdd<AudioSource>();
  speaker->kind = AudioKind::Sound;
  return speaker;
}

void AudioInjectCommand::Execute(const AudioInjectModel& request) {
  _request = request;
  if (const auto cached = cache->AudioClips.find(request.Path); cached != cache->AudioClips.end()) {
    return Play(cached->second);
  }
  // A request for a bundle that is null or not loaded falls back to the resource that the path
  // names.
  const bool inBundle =
      request.readFrom == ReadFrom::AssetBundle && request.assetBundle && request.assetBundle->IsLoaded();
  const std::string name = inBundle ? request.Path : ResourceName(request.Path);
  if (name.empty()) return LogWarning("\"{}\" names no sound", request.Path);
  assetLoader->Multi(*this)
      .InjectTask<AudioClip>(name, Bind(&AudioInjectCommand::Play), {}, inBundle ? request.assetBundle : nullptr)
      .Load({}, {}, {}, {});
}

void AudioInjectCommand::Play(std::shared_ptr<AudioClip> clip) {
  const Ref<AudioSource>& source = _request.audioSource;
  if (!source) return;
  // `try_emplace` leaves a clip that is already cached under this path in place.
  if (_request.Cache) cache->AudioClips.try_emplace(_request.Path, clip);
  // Returns before the preference is written, so a one-shot effect never marks a preview as
  // playing.
  if (_request.OneShot) return source->PlayOneShot(std::move(clip));
  PlayerPrefs().SetInt(kAudioIsPlayingKey, 1);
  source->clip = std::move(clip);
  source->Play();
}

}  // namespace marvolune
