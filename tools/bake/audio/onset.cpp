/*
 * Finds where a sound starts by comparing short spectra taken every kHop frames around the given
 * time. ClearestOnset walks the centres in order and keeps each spectrum in a history, and Novelty
 * scores the newest against the older ones. The centre with the highest score wins.
 */
#include "bake/audio/onset.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <memory>

namespace bake {
namespace {

constexpr int kWindow = 512;  // frames
constexpr int kHop = 64;
// A spectrum is held against the loudest of those just before it, so that a tone that only beats is no onset.
constexpr int kFirstLag = 3;
constexpr int kLastLag = 16;

using Spectrum = std::array<float, kWindow / 2>;

Spectrum SpectrumAround(const Audio& audio, long centre, kiss_fftr_cfg transform) {
  std::array<float, kWindow> samples{};
  for (int index = 0; index < kWindow; ++index) {
    // A position before the start wraps to a huge number, so this one comparison leaves silence at
    // both ends of the audio.
    const auto at = static_cast<size_t>(centre - kWindow / 2 + index);
    const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * index / kWindow);
    if (at < audio.size()) samples[index] = hann * (audio[at].x + audio[at].y);
  }
  std::array<kiss_fft_cpx, kWindow / 2 + 1> bins;
  kiss_fftr(transform, samples.data(), bins.data());
  Spectrum spectrum;
  for (size_t bin = 0; bin < spectrum.size(); ++bin) {
    // The logarithm keeps loud bins from drowning the quiet ones.
    spectrum[bin] = std::log1p(std::sqrt(bins[bin].r * bins[bin].r + bins[bin].i * bins[bin].i));
  }
  return spectrum;
}

// How much of the newest spectrum is new.
float Novelty(std::span<const Spectrum> history) {
  float novelty = 0;
  for (size_t bin = 0; bin < kWindow / 2; ++bin) {
    float before = 0;
    // Looks back 192 to 1024 frames, so the history must hold at least 17 spectra. Only a rise
    // counts; a bin that falls adds nothing.
    for (int lag = kFirstLag; lag <= kLastLag; ++lag) before = std::max(before, history[history.size() - 1 - lag][bin]);
    novelty += std::max(0.0f, history.back()[bin] - before);
  }
  return novelty;
}

}  // namespace

double ClearestOnset(const Audio& audio, double time, double reach) {
  const std::unique_ptr<kiss_fftr_state, decltype(&free)> transform(kiss_fftr_alloc(kWindow, 0, nullptr, nullptr),
                                                                    free);
  const long first = std::lround((time - reach) * kSampleRate);
  const long last = std::lround((time + reach) * kSampleRate);
  std::vector<Spectrum> history;
  long clearest = first;
  float most = 0;
  // Starts 16 hops early, so that the history holds 17 spectra when the first centre is scored.
  for (long centre = first - kLastLag * kHop; centre <= last; centre += kHop) {
    history.push_back(SpectrumAround(audio, centre, transform.get()));
    if (centre < first) continue;
    // The earliest of equal scores wins, and if nothing rises, as in silence, the result is the
    // start of the range.
    if (const float novelty = Novelty(history); novelty > most) {
      most = novelty;
      clearest = centre;
    }
  }
  return static_cast<double>(clearest) / kSampleRate;
}

}  // namespace bake
