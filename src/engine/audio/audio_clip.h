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
  // An MP3 read from its place on disk as it plays, as a bundle's song is: its bytes are never held in memory.
  static std::shared_ptr<AudioClip> Decode(std::string name, FileStretch file);

  // From the package, by its path without the extension: "Audio/sound/sfx_star". Null if there is none.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  // Frees the sound. Whatever is playing it falls silent; the name and the length stay.
  void Unload() {
    _file.reset();
    _onDisk = {};
  }
  bool IsLoaded() const { return _file != nullptr || _onDisk.file != nullptr; }

  // Only while it is loaded.
  std::unique_ptr<SampleReader> OpenReader(Sides sides = Sides::Both) const;

  std::string name;
  float length = 0;  // seconds
  // Its spectrum, where it was measured ahead of time.
  std::shared_ptr<const SpectrumTrack> spectrum;

 private:
  static std::shared_ptr<AudioClip> Made(std::shared_ptr<AudioClip> clip);

  std::shared_ptr<const std::string> _file;
  FileStretch _onDisk;  // or this
};

}  // namespace engine
