#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sample_reader.h"
#include "engine/audio/spectrum_track.h"

namespace engine {

// A sound or a song. It keeps its file as it is and is decoded while it plays, so loading one takes no time.
class AudioClip {
 public:
  // From the bytes of an MP3 or WAV file. Null, and logged, if they are neither.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string file);
  // The same, reading bytes that another holds, as a bundle does its files: the song isn't held twice.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::shared_ptr<const std::string> file);

  // From the package, by its path without the extension: "Audio/sound/sfx_star". Null if there is none.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  // Frees the sound. Whatever is playing it falls silent; the name and the length stay.
  void Unload() { _file.reset(); }
  bool IsLoaded() const { return _file != nullptr; }

  // Only while it is loaded.
  std::unique_ptr<SampleReader> OpenReader(Sides sides = Sides::Both) const;

  std::string name;
  float length = 0;  // seconds
  // Its spectrum, where it was measured ahead of time.
  std::shared_ptr<const SpectrumTrack> spectrum;

 private:
  std::shared_ptr<const std::string> _file;
};

}  // namespace engine
