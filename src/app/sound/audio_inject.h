#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class AssetBundle;
class Object;
}  // namespace engine

namespace marvolune {

enum class ReadFrom { Resource, AssetBundle };

// A sound to play. One that can't be loaded is silently not played.
struct AudioInjectModel {
  std::string Path;  // "Audio/sound/sfx_star.mp3"; in a bundle, the asset's full name
  Ref<AudioSource> audioSource;
  std::shared_ptr<AssetBundle> assetBundle;
  bool OneShot = false;  // over whatever the source plays, instead of in its place
  bool Cache = false;    // keep the clip, so that it plays at once the next time
  ReadFrom readFrom = ReadFrom::Resource;
};

struct AudioInjectSignal : Signal<AudioInjectModel> {};

struct IAudioCacheModel {
  std::map<std::string, std::shared_ptr<AudioClip>> AudioClips;  // by path
};

struct AudioCacheModel : IAudioCacheModel {};

// A screen's own speaker for its sound effects, made once: the player's sound volume governs what it plays.
Ref<AudioSource> EffectsSpeaker(Object& screen);

// A preference: 1 while a song's preview should be heard, which it stays during an interruption.
inline constexpr const char* kAudioIsPlayingKey = "audioIsPlaying";

}  // namespace marvolune
