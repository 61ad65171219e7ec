#pragma once

#include <complex>
#include <span>
#include <vector>

#include "engine/audio/sample_reader.h"

struct kiss_fftr_state;

namespace engine {

// The left channel's spectrum through a Blackman-Harris window. The bands share the range from 0 to half the clip's
// sample rate evenly; a full-scale tone reads 0.36 in its band.
class SpectrumAnalyser {
 public:
  SpectrumAnalyser(std::unique_ptr<SampleReader> reader, size_t bandCount);

  size_t BandCount() const { return _window.size() / 2; }
  // `bands` has `BandCount` places.
  void Measure(double seconds, std::span<float> bands);

 private:
  std::unique_ptr<SampleReader> _reader;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> _transform;
  std::vector<float> _window, _samples;
  std::vector<StereoFrame> _frames;
  std::vector<std::complex<float>> _bins;
};

}  // namespace engine
