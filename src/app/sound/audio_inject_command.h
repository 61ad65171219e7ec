/*
 * Declares the command that answers an `AudioInjectModel` with sound.
 */
#pragma once

#include "app/sound/audio_inject.h"
#include "engine/inject/command.h"

namespace marvolune {

class IAssetLoader;

class AudioInjectCommand : public Command {
 public:
  void Execute(const AudioInjectModel& request);

 private:
  void Play(std::shared_ptr<AudioClip> clip);

  Inject<IAudioCacheModel> cache;
  Inject<IAssetLoader> assetLoader;
  // Set at the start of `Execute`; `Play` reads it once the clip is there.
  AudioInjectModel _request;
};

}  // namespace marvolune
