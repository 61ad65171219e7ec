/*
 * Builds a clip around its encoded bytes, held in memory or left on disk, without keeping any
 * decoded sound. Both ways end in a trial reader, which shows that the bytes can be played and
 * gives the length before it is dropped.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/package.h"
#include "engine/audio/sample_reader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string file) {
  return Decode(std::move(name), std::make_shared<const std::string>(std::move(file)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::shared_ptr<const std::string> file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->_file = std::move(file);
  return Made(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, FileStretch file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->_onDisk = std::move(file);
  return Made(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Made(std::shared_ptr<AudioClip> clip) {
  const auto reader = clip->OpenReader();
  if (!reader) {
    LogError("{} is no MP3 or WAV file that can be played", clip->name);
    return nullptr;
  }
  // Divided as doubles: a float holds whole frame counts exactly only up to 16777216, about 380
  // seconds at 44100 Hz.
  clip->length = static_cast<float>(static_cast<double>(reader->frameCount) / reader->sampleRate);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  const std::string name(path.substr(path.rfind('/') + 1));
  // Where both files exist the MP3 wins, and if it can't be played the WAV isn't tried.
  for (const char* extension : {".mp3", ".wav"}) {
    if (auto file = GetService<Package>().Read(std::string(path) + extension)) return Decode(name, std::move(*file));
  }
  return nullptr;
}

std::unique_ptr<SampleReader> AudioClip::OpenReader(Sides sides) const {
  return _file ? SampleReader::Open(_file, sides) : SampleReader::Open(_onDisk, sides);
}

}  // namespace engine
