#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A song's spectrum measured ahead of time, as `SpectrumAnalyser` measures it while the song plays, so that a
// playing song needn't be decoded twice. It holds the levels of the lowest `KeptBands` of `BandCount` bands (the
// others read as silence) at each of `FramesPerSecond` moments a second.
//
// The file (".bands" beside the clip): "BND1", the band count, the kept band count and the frames a second as 16-bit
// numbers, the frame count as a 32-bit one (all least significant byte first), then each frame's kept levels as a
// byte each: 0 for silence, else a scale that gains a factor of ten every `kCodesPerDecade` codes up to 255 for 1.
class SpectrumTrack {
 public:
  static constexpr int kCodesPerDecade = 40;
  static constexpr std::string_view kMagic = "BND1";
  static constexpr size_t kHeaderSize = 14;

  static uint8_t Encode(float level) {
    if (!(level > 0)) return 0;
    const double code = 255 + kCodesPerDecade * std::log10(static_cast<double>(level));
    return code < 1 ? 0 : code >= 255 ? 255 : static_cast<uint8_t>(std::lround(code));
  }
  static float Decode(uint8_t code) {
    return code == 0 ? 0 : static_cast<float>(std::pow(10.0, (code - 255.0) / kCodesPerDecade));
  }
  // The file, from the kept levels of each frame in turn. (Written here, so that the content's bake needs only this.)
  static std::string Write(int bandCount, int keptBands, int framesPerSecond, std::span<const float> levels) {
    const size_t frameCount = levels.size() / keptBands;
    std::string bytes(kMagic);
    const auto put = [&bytes](uint32_t number, int size) {
      for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    };
    put(static_cast<uint32_t>(bandCount), 2);
    put(static_cast<uint32_t>(keptBands), 2);
    put(static_cast<uint32_t>(framesPerSecond), 2);
    put(static_cast<uint32_t>(frameCount), 4);
    for (size_t i = 0; i < frameCount * keptBands; ++i) bytes.push_back(static_cast<char>(Encode(levels[i])));
    return bytes;
  }
  // Null unless the bytes are a whole track.
  static std::shared_ptr<const SpectrumTrack> Read(std::string_view bytes);

  size_t BandCount() const { return _bandCount; }
  size_t KeptBands() const { return _keptBands; }
  int FramesPerSecond() const { return _framesPerSecond; }
  // The levels at that time, between the two nearest frames; silence before the first and after the last.
  // `bands` has `BandCount` places.
  void At(double seconds, std::span<float> bands) const;

 private:
  size_t _bandCount = 0, _keptBands = 0;
  int _framesPerSecond = 0;
  std::vector<uint8_t> _codes;
};

}  // namespace engine
