/*
 * Mixes, scales, fades and measures whole buffers of stereo frames. Loudness takes the longest
 * path: the signal is weighted, cut into overlapping windows and gated twice, and the mean of what
 * is left becomes decibels. No state is shared, save that FlushToZero changes the thread's
 * floating-point control register.
 */
#include "bake/audio/audio.h"

#ifdef __SSE__
#include <xmmintrin.h>
#endif

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

// The mean power of every 400 ms of the signal as the ear weights it, at steps of 100 ms.
std::vector<double> WeightedPowers(const Audio& audio) {
  constexpr int kStepsPerWindow = 4;
  constexpr float kShelfRoot = 1.259f;  // the square root of a 4 dB lift
  const size_t step = FrameCount(0.1);
  Filter shelf(1682), rumble(38, 0.5);
  std::vector<double> steps(audio.size() / step + 1);  // the last one is incomplete
  for (size_t index = 0; index < audio.size(); ++index) {
    const auto [low, band, high] = shelf.Pass(audio[index]);
    // High is scaled by the root twice, 1.259 * 1.259 = 1.585 or 4 dB, while low keeps its level.
    const Frame heard = rumble.Pass(low + kShelfRoot * (std::numbers::sqrt2_v<float> * band + kShelfRoot * high)).high;
    steps[index / step] += heard.x * heard.x + heard.y * heard.y;
  }
  std::vector<double> powers;
  // More than four slots must remain, so no window takes in the unfinished last one: 3 s gives 31
  // slots and 27 windows, and less than 400 ms gives none.
  for (auto first = steps.begin(); steps.end() - first > kStepsPerWindow; ++first) {
    powers.push_back(std::accumulate(first, first + kStepsPerWindow, 0.0) / (kStepsPerWindow * step));
  }
  return powers;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (power <= gate) continue;
    sum += power;
    ++count;
  }
  // With nothing above the gate the gate itself comes back, so Loudness has no logarithm of zero
  // to take.
  return count == 0 ? gate : sum / count;
}

}  // namespace

void MixInto(Audio& target, const Audio& source, Frame gain, size_t at) {
  // Without this the subtraction below would wrap round.
  if (at >= target.size()) return;
  Frame* out = target.data() + at;
  for (const Frame& frame : std::span(source).first(std::min(source.size(), target.size() - at)))
    *out++ += frame * gain;
}

void Amplify(Audio& audio, float gain) {
  for (Frame& frame : audio) frame *= gain;
}

void Fade(Audio& audio, double inSeconds, double outSeconds) {
  const size_t in = std::min(audio.size(), FrameCount(inSeconds));
  const size_t out = std::min(audio.size(), FrameCount(outSeconds));
  // The outermost frame is multiplied by 0; on short audio the two ramps may overlap, and then
  // both apply.
  for (size_t index = 0; index < in; ++index) audio[index] *= static_cast<float>(index) / in;
  for (size_t index = 0; index < out; ++index) audio[audio.size() - 1 - index] *= static_cast<float>(index) / out;
}

float Peak(std::span<const Frame> audio) {
  float peak = 0;
  for (const Frame& frame : audio) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
  return peak;
}

double Loudness(const Audio& audio) {
  constexpr double kSilencePower = 1.17e-7;  // -70 LUFS
  const std::vector<double> powers = WeightedPowers(audio);
  const double gate = std::max(kSilencePower, MeanAbove(powers, kSilencePower) / 10);
  return -0.691 + 10 * std::log10(MeanAbove(powers, gate));
}

#ifdef __SSE__
// The whole register is put back at the end, so nested ones must end in reverse order.
FlushToZero::FlushToZero() : _before(_mm_getcsr()) { _mm_setcsr(_before | _MM_FLUSH_ZERO_ON); }
FlushToZero::~FlushToZero() { _mm_setcsr(_before); }
#else
FlushToZero::FlushToZero() = default;
FlushToZero::~FlushToZero() = default;
#endif

}  // namespace bake
