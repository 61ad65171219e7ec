#include "bake/audio/spectrum.h"

#include <kiss_fftr.h>

#include <complex>
#include <memory>

#include "engine/audio/spectrum_track.h"

namespace bake {
namespace {

// What the run's spectrum bars ask for: 256 bands, 50 times a second, of which they show only the lowest few dozen.
constexpr int kBands = 256, kKeptBands = 64, kFramesPerSecond = 50;

}  // namespace

std::string SpectrumTrackOf(const Audio& audio) {
  constexpr int kWindow = 2 * kBands;
  std::vector<float> window(kWindow);
  for (int i = 0; i < kWindow; ++i) {
    const double angle = 2 * std::numbers::pi * i / kWindow;
    window[i] = static_cast<float>(
        (0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) - 0.01168 * std::cos(3 * angle)) / kBands);
  }
  const std::unique_ptr<kiss_fftr_state, decltype(&free)> transform(kiss_fftr_alloc(kWindow, 0, nullptr, nullptr),
                                                                    free);
  const auto frames = static_cast<size_t>(audio.size() * kFramesPerSecond / kSampleRate + 1);
  std::vector<float> levels;
  levels.reserve(frames * kKeptBands);
  std::vector<float> samples(kWindow);
  std::vector<std::complex<float>> bins(kBands + 1);
  for (size_t frame = 0; frame < frames; ++frame) {
    // The first sample as the game finds it: the time in samples, cut to a whole one.
    const auto first = static_cast<size_t>(static_cast<double>(frame) / kFramesPerSecond * kSampleRate);
    for (int i = 0; i < kWindow; ++i) samples[i] = first + i < audio.size() ? audio[first + i].x * window[i] : 0;
    kiss_fftr(transform.get(), samples.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));
    for (int band = 0; band < kKeptBands; ++band) levels.push_back(std::abs(bins[band]));
  }
  return engine::SpectrumTrack::Write(kBands, kKeptBands, kFramesPerSecond, levels);
}

}  // namespace bake
