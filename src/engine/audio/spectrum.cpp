/*
 * Reads twice as many frames as there are bands from the asked moment on, weights them with a
 * window worked out once in the constructor, and gives the magnitudes that a real FFT finds in
 * them.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// `t` runs from 0 to 1 across the window.
double BlackmanHarris(double t) {
  const double angle = 2 * std::numbers::pi * t;
  return 0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) - 0.01168 * std::cos(3 * angle);
}

}  // namespace

SpectrumAnalyser::SpectrumAnalyser(std::unique_ptr<SampleReader> reader, size_t bandCount)
    : _reader(std::move(reader)),
      _transform(kiss_fftr_alloc(static_cast<int>(2 * bandCount), 0, nullptr, nullptr), std::free),
      _window(2 * bandCount),
      _samples(2 * bandCount),
      _frames(2 * bandCount),
      _bins(bandCount + 1) {
  // A full-scale tone sums to `bandCount` times the window's mean of 0.35875, so dividing here
  // makes it read 0.36 whatever the band count.
  for (size_t i = 0; i < _window.size(); ++i) _window[i] = BlackmanHarris(double(i) / _window.size()) / bandCount;
}

void SpectrumAnalyser::Measure(double seconds, std::span<float> bands) {
  _reader->Read(static_cast<int64_t>(seconds * _reader->sampleRate), _frames);
  for (size_t i = 0; i < _samples.size(); ++i) _samples[i] = _frames[i].left * _window[i];
  kiss_fftr(_transform.get(), _samples.data(), reinterpret_cast<kiss_fft_cpx*>(_bins.data()));
  // The transform gives one bin more than `BandCount`, the one at half the sample rate, which
  // `bands` has no place for.
  for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::sqrt(std::norm(_bins[i]));
}

}  // namespace engine
