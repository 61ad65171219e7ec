/*
 * Checks a baked track once in `Read` and keeps its codes as bytes, so that `At` can index them
 * without further checks and decodes just the two frames around the asked time.
 */
#include "engine/audio/spectrum_track.h"

#include <algorithm>

namespace engine {
namespace {

// Least significant byte first: 2C 01 gives 44 + 256 = 300. Without the cast to `uint8_t`, a byte
// from 0x80 up could be sign-extended and set all the higher bits.
uint32_t TakeNumber(std::string_view bytes, size_t at, int size) {
  uint32_t number = 0;
  for (int i = 0; i < size; ++i) number |= uint32_t(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return number;
}

}  // namespace

std::shared_ptr<const SpectrumTrack> SpectrumTrack::Read(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) return nullptr;
  const size_t bandCount = TakeNumber(bytes, 4, 2), keptBands = TakeNumber(bytes, 6, 2);
  const size_t framesPerSecond = TakeNumber(bytes, 8, 2), frameCount = TakeNumber(bytes, 10, 4);
  // `At` divides by the kept band count, so 0 can't pass. A track of no frames does pass, and
  // reads as silence.
  if (keptBands == 0 || keptBands > bandCount || framesPerSecond == 0 ||
      bytes.size() - kHeaderSize != keptBands * frameCount) {
    return nullptr;
  }
  auto track = std::make_shared<SpectrumTrack>();
  track->_bandCount = bandCount;
  track->_keptBands = keptBands;
  track->_framesPerSecond = static_cast<int>(framesPerSecond);
  track->_codes.assign(bytes.begin() + kHeaderSize, bytes.end());
  return track;
}

void SpectrumTrack::At(double seconds, std::span<float> bands) const {
  const size_t frameCount = _codes.size() / _keptBands;
  const double place = seconds * _framesPerSecond;
  std::ranges::fill(bands, 0.0f);
  // Written as a negation so that a NaN time is silent too.
  if (frameCount == 0 || !(place >= 0) || place > static_cast<double>(frameCount - 1)) return;
  const auto before = static_cast<size_t>(place);
  // On the last frame both neighbours are that frame, so nothing past the end is read.
  const size_t after = std::min(before + 1, frameCount - 1);
  const auto share = static_cast<float>(place - static_cast<double>(before));
  const uint8_t* first = &_codes[before * _keptBands];
  const uint8_t* second = &_codes[after * _keptBands];
  for (size_t band = 0; band < std::min(bands.size(), _keptBands); ++band) {
    // Blends levels, not codes: halfway between 1 and 0.1 is 0.55, where the code halfway would
    // give 0.32.
    bands[band] = Decode(first[band]) * (1 - share) + Decode(second[band]) * share;
  }
}

}  // namespace engine
