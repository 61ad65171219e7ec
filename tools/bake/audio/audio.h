#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

using Frame = glm::vec2;  // left and right; full scale is 1
using Audio = std::vector<Frame>;

inline size_t FrameCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline float Gain(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }
// From -1 (left) to 1 (right).
inline Frame PanGains(double pan) { return Frame(std::sqrt(1 - pan), std::sqrt(1 + pan)); }

// Adds `source` to `target` from frame `at` on; what does not fit is left out.
void MixInto(Audio& target, const Audio& source, Frame gain, size_t at = 0);
void Amplify(Audio& audio, float gain);
void Fade(Audio& audio, double inSeconds, double outSeconds);
float Peak(std::span<const Frame> audio);
// Integrated loudness in LUFS, weighted and gated after ITU-R BS.1770.
double Loudness(const Audio& audio);

// A two-pole state-variable filter that stays stable while its frequency moves.
class Filter {
 public:
  static constexpr double kFlat = 0.707;  // the resonance that gives no peak

  struct Bands {
    Frame low, band, high;
  };

  explicit Filter(double hertz, double resonance = kFlat) : _damping(static_cast<float>(1 / resonance)) { Tune(hertz); }

  void Tune(double hertz) {
    _slope = static_cast<float>(std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45)));
    _scale = 1 / (1 + _slope * (_slope + _damping));
  }

  Bands Pass(Frame input) {
    const Frame band = _scale * (_first + _slope * (input - _second));
    const Frame low = _second + _slope * band;
    _first = 2.0f * band - _first;
    _second = 2.0f * low - _second;
    return {low, band, input - _damping * band - low};
  }

 private:
  float _damping, _slope = 0, _scale = 1;
  Frame _first{0}, _second{0};
};

// While one lives, this thread rounds vanishing numbers to zero; filters that ring out are slow without it.
class FlushToZero {
 public:
  FlushToZero();
  ~FlushToZero();

 private:
  unsigned _before = 0;
};

}  // namespace bake
