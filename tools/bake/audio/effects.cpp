/*
 * Runs filters and delays over a whole buffer, one frame at a time. Echo and Reverb return only
 * the wet signal, as long as the dry one, so a tail needs silence at the end of the input to ring
 * out in. Limit instead works in place and goes over the buffer twice.
 */
#include "bake/audio/effects.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

// A ring in which a pushed frame comes back as Oldest after Length() pushes. Read Oldest before
// Push, which overwrites it; the length must be at least 1.
class DelayLine {
 public:
  explicit DelayLine(size_t frames) : _frames(frames, Frame(0)) {}

  size_t Length() const { return _frames.size(); }
  Frame Oldest() const { return _frames[_position]; }
  void Push(Frame frame) {
    _frames[_position] = frame;
    if (++_position == _frames.size()) _position = 0;
  }

 private:
  Audio _frames;
  size_t _position = 0;
};

Frame Swapped(Frame frame) { return {frame.y, frame.x}; }

}  // namespace

void HighPass(Audio& audio, double hertz) {
  Filter filter(hertz);
  for (Frame& frame : audio) frame = filter.Pass(frame).high;
}

Audio Echo(const Audio& dry, double delaySeconds) {
  constexpr float kFeedback = 0.4f;
  DelayLine line(FrameCount(delaySeconds));
  Filter tone(3000);
  Audio wet(dry.size());
  for (size_t index = 0; index < dry.size(); ++index) {
    wet[index] = tone.Pass(line.Oldest()).low;
    // The input enters on the left only and the feedback swaps sides, so repeats fall left, right,
    // left, each at 0.4 of the last and filtered once more.
    line.Push(Frame((dry[index].x + dry[index].y) / 2, 0) + kFeedback * Swapped(wet[index]));
  }
  return wet;
}

// All-pass diffusers, then a ring of delays that feed one another through a reflection.
Audio Reverb(const Audio& dry, double decaySeconds) {
  constexpr float kDiffusion = 0.62f;
  constexpr float kBrightness = 0.55f;
  constexpr size_t kWalls = 6;
  // Prime lengths, so that no two echoes keep falling together.
  std::array diffusers{DelayLine(173), DelayLine(283), DelayLine(431), DelayLine(647)};
  std::array walls{DelayLine(1321), DelayLine(1693), DelayLine(2069),
                   DelayLine(2521), DelayLine(2957), DelayLine(3449)};
  std::array<Frame, kWalls> damped{};
  std::array<float, kWalls> losses{};
  // A longer wall loses more per pass, so all fall at one rate: with a decay of 2 s, 1321 of 88200
  // frames cost 0.9 dB.
  for (size_t wall = 0; wall < kWalls; ++wall)
    losses[wall] = Gain(-60.0 * walls[wall].Length() / FrameCount(decaySeconds));

  Filter mud(280);
  Audio wet(dry.size());
  for (size_t index = 0; index < dry.size(); ++index) {
    Frame input = mud.Pass(dry[index]).high;
    for (DelayLine& diffuser : diffusers) {
      const Frame delayed = diffuser.Oldest();
      const Frame fed = input + kDiffusion * delayed;
      diffuser.Push(fed);
      input = delayed - kDiffusion * fed;
    }
    Frame sum(0);
    for (size_t wall = 0; wall < kWalls; ++wall) {
      damped[wall] += kBrightness * (walls[wall].Oldest() * losses[wall] - damped[wall]);
      sum += damped[wall];
    }
    // Every wall must be read before any is pushed, as each takes part of the common sum.
    // Subtracting 2/6 of the sum is a reflection that keeps the energy, which leaves the decay to
    // the losses and the damping.
    for (size_t wall = 0; wall < kWalls; ++wall) {
      walls[wall].Push(input + Swapped(damped[(wall + 1) % kWalls] - sum * (2.0f / kWalls)));
    }
    wet[index] = 0.4f * Frame(damped[0].x - damped[2].x + damped[4].x, damped[1].y - damped[3].y + damped[5].y);
  }
  return wet;
}

void Limit(Audio& audio, float ceiling) {
  // The most that the gain may change in one frame, on the way down and on the way back up.
  const float attack = 1.0f / FrameCount(0.004);
  const float release = 1.0f / FrameCount(0.06);
  std::vector<float> gains(audio.size());
  float gain = 1;
  // Going backwards lets the gain fall before its peak: for a peak at twice the ceiling it starts
  // down from 1 some 88 frames ahead.
  for (size_t index = audio.size(); index-- > 0;) {
    const float peak = std::max({ceiling, std::abs(audio[index].x), std::abs(audio[index].y)});
    gains[index] = gain = std::min(gain + attack, ceiling / peak);
  }
  for (size_t index = 0; index < audio.size(); ++index) {
    // The gain never exceeds the first pass's, so the ceiling holds while the release slows the
    // way back up.
    gain = std::min(gains[index], gain + (1 - gain) * release);
    audio[index] *= gain;
  }
}

}  // namespace bake
