#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {
class OpenFile;
}

namespace engine {

// A sound file that lies whole inside a file on disk, as a song stored in a bundle does. Read from there as it plays,
// it is never held in memory.
struct FileStretch {
  std::shared_ptr<const platform::OpenFile> file;
  int64_t offset = 0, size = 0;
};

// One moment of sound. Each side runs from -1 to 1; a mono file gives both the same.
struct StereoFrame {
  float left = 0, right = 0;
};

// What a reader gives: both sides as they are, or the left one on both, which an MP3 decodes in little more than
// half the time.
enum class Sides { Both, LeftOnly };

// Decodes a sound file piece by piece, so that nobody waits for a whole song. Frame 0 is the first frame that the
// encoder was given: the delay and padding noted in an MP3's gapless header are cut off.
class SampleReader {
 public:
  // Null unless the bytes are an MP3 or a 16-bit PCM WAV file with some sound in it.
  static std::unique_ptr<SampleReader> Open(std::shared_ptr<const std::string> file, Sides sides = Sides::Both);
  // The same, for an MP3 read from its place on disk.
  static std::unique_ptr<SampleReader> Open(FileStretch file, Sides sides = Sides::Both);

  virtual ~SampleReader() = default;

  // Fills `frames` from the frame `first` (0 or more) on, with silence past the end. Cheapest when reading forwards.
  virtual void Read(int64_t first, std::span<StereoFrame> frames) = 0;

  int sampleRate = 0;
  int64_t frameCount = 0;
};

}  // namespace engine
