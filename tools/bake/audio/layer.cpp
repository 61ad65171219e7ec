/*
 * Turns one line of a sheet into a layer's settings and makes its sound from them. ReadLayer fills
 * and checks the settings, Oscillate makes the raw voices or noise, and Shape then colours, fades
 * and levels that buffer in place. Oscillate and Shape must be given the same `held`, the seconds
 * before the release begins, because the buffer's length, the glides and the envelope all rest on
 * it.
 */
#include "bake/audio/layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "bake/audio/effects.h"

namespace bake {
namespace {

// ReadLayer casts the choice made from this table straight to Layer::Source, so the order must
// follow that enum.
constexpr std::string_view kSourceNames[] = {"sine", "triangle", "saw", "square", "noise", "sample", "drum"};

using Setting = std::pair<std::string_view, double Layer::*>;
// Each name leads to the double it sets, so a new setting needs only a row here and a member to
// point to.
constexpr Setting kSettings[] = {
    {"gain", &Layer::gain},           {"pan", &Layer::pan},           {"delay", &Layer::delay},
    {"length", &Layer::length},       {"pitch", &Layer::pitch},       {"shift", &Layer::shift},
    {"program", &Layer::program},     {"attack", &Layer::attack},     {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},     {"release", &Layer::release},   {"voices", &Layer::voices},
    {"detune", &Layer::detune},       {"drop", &Layer::drop},         {"dropTime", &Layer::dropTime},
    {"glide", &Layer::glide},         {"vibrato", &Layer::vibrato},   {"fm", &Layer::fm},
    {"ratio", &Layer::ratio},         {"fmTime", &Layer::fmTime},     {"lowpass", &Layer::lowpass},
    {"resonance", &Layer::resonance}, {"sweep", &Layer::sweep},       {"sweepTime", &Layer::sweepTime},
    {"open", &Layer::open},           {"highpass", &Layer::highpass}, {"drive", &Layer::drive}};

constexpr double kTurn = 2 * std::numbers::pi;
constexpr size_t kControlFrames = 16;  // pitch and filters move this often
constexpr double kVibratoHertz = 5.6;
constexpr double kVibratoOnset = 0.35;  // seconds
constexpr float kLayerLevel = 0.1f;     // RMS of a layer's loudest moment

double TimeOf(size_t frame) { return static_cast<double>(frame) / kSampleRate; }
double Fraction(double value) { return value - std::floor(value); }

// A saw with its jump rounded over two frames, which keeps aliases out of the audible band.
double Saw(double phase, double step) {
  const double wave = 2 * phase - 1;
  // The curves on both sides of the jump meet at 0. With a step of 0.01, phase 0.005 gives -0.99 +
  // 0.25 = -0.74.
  if (phase < step) return wave + (phase / step - 1) * (phase / step - 1);
  if (phase > 1 - step) return wave - ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
  return wave;
}

double Wave(Layer::Source source, double phase, double step) {
  switch (source) {
    // The shift of 0.75 makes it start at 0 and peak at a quarter turn, as the sine does.
    case Layer::Source::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
    case Layer::Source::Saw: return Saw(phase, step);
    // Two saws half a turn apart cancel their slopes: at phase 0.25 this is -0.5 - 0.5 = -1, at
    // 0.75 it is 1.
    case Layer::Source::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
    default: return std::sin(kTurn * phase);
  }
}

// Works in semitones, with vibrato in hundredths of one. The drop is added in full at first and
// dies away: 12 with a dropTime of 0.05 still adds 4.4 after 0.05 s. The glide is complete at
// `held`.
double PitchAt(const Layer& layer, double pitch, double time, double held) {
  const double vibrato = std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
  return pitch + layer.drop * std::exp(-time / layer.dropTime) + layer.glide * std::min(1.0, time / held) +
         vibrato * layer.vibrato / 100;
}

// `side` runs from -1 to 1 and sets both the detuning and the place between left and right.
void AddVoice(Audio& audio, const Layer& layer, double pitch, double held, double side, double turns) {
  const Frame gains = PanGains(0.8 * side);
  double step = 0, depth = 0;
  for (size_t index = 0; index < audio.size(); ++index) {
    if (index % kControlFrames == 0) {
      const double now = PitchAt(layer, pitch + side * layer.detune / 100, TimeOf(index), held);
      // Pitch 69 is 440 Hz and 12 more doubles it; the step is in turns per frame.
      step = 440 * std::exp2((now - 69) / 12) / kSampleRate;
      depth = layer.fm * std::exp(-TimeOf(index) / layer.fmTime) / kTurn;
    }
    // `turns` is left unwrapped because it is multiplied by the ratio here: wrapping it at 1 would
    // make the modulator jump whenever the ratio is not whole.
    const double bend = layer.fm > 0 ? depth * std::sin(kTurn * turns * layer.ratio) : 0;
    audio[index] += gains * static_cast<float>(Wave(layer.source, Fraction(turns + bend), step));
    turns += step;
  }
}

void FillWithNoise(Audio& audio, const Layer& layer) {
  // The seed comes from the delay alone, so a layer gets the same noise at every bake, and layers
  // with equal delays share it.
  std::minstd_rand random(1 + FrameCount(layer.delay));
  const auto next = [&] { return 2.0f * random() / static_cast<float>(std::minstd_rand::max()) - 1; };
  for (Frame& frame : audio) {
    const float middle = next(), side = 0.4f * next();
    frame = {middle + side, middle - side};
  }
}

void Saturate(Audio& audio, double drive) {
  // Dividing by the peak first makes the drive act alike however many voices were summed; the
  // floor keeps silence from dividing by zero.
  const float push = static_cast<float>(drive) / std::max(Peak(audio), 1e-6f);
  for (Frame& frame : audio) frame = {std::tanh(frame.x * push), std::tanh(frame.y * push)};
}

void LowPass(Audio& audio, const Layer& layer, double held) {
  Filter filter(layer.lowpass, layer.resonance);
  for (size_t index = 0; index < audio.size(); ++index) {
    if (index % kControlFrames == 0) {
      const double time = TimeOf(index);
      // Sweep and open count octaves: a lowpass of 500 with a sweep of 2 starts at 2000 Hz and
      // sinks back. Tune leaves the filter's memory alone, so the cutoff moves without a restart.
      filter.Tune(layer.lowpass *
                  std::exp2(layer.sweep * std::exp(-time / layer.sweepTime) + layer.open * std::min(1.0, time / held)));
    }
    audio[index] = filter.Pass(audio[index]).low;
  }
}

// Attack and decay both start at the first frame and are multiplied together. After `held` the
// release falls as a square, to a quarter at its halfway point, and stays at 0 once over.
void ApplyEnvelope(Audio& audio, const Layer& layer, double held) {
  const double fall = std::exp(-1 / (layer.decay * kSampleRate));
  double aboveSustain = 1 - layer.sustain;
  for (size_t index = 0; index < audio.size(); ++index, aboveSustain *= fall) {
    const double time = TimeOf(index);
    const double left = std::clamp(1 - (time - held) / layer.release, 0.0, 1.0);
    audio[index] *=
        static_cast<float>(std::min(1.0, time / layer.attack) * (layer.sustain + aboveSustain) * left * left);
  }
}

// Keeps a running sum over 50 ms and divides by the full window even when less has been heard, so
// a steady burst of 25 ms reads as 0.71 of its level.
float LoudestRms(const Audio& audio) {
  const size_t window = FrameCount(0.05);
  const auto power = [&](size_t index) {
    return (audio[index].x * audio[index].x + audio[index].y * audio[index].y) / 2;
  };
  double sum = 0, most = 0;
  for (size_t index = 0; index < audio.size(); ++index) {
    sum += power(index) - (index >= window ? power(index - window) : 0);
    most = std::max(most, sum);
  }
  return static_cast<float>(std::sqrt(most / window));
}

}  // namespace

Layer ReadLayer(const Sheet::Line& line) {
  Layer layer{.source = static_cast<Layer::Source>(line.Choice(line.key, kSourceNames))};
  for (const auto& [name, value] : line.options) {
    const auto setting = std::ranges::find(kSettings, name, &Setting::first);
    // Fail must not return, since the next line follows `setting`.
    if (setting == std::end(kSettings)) line.Fail(fmt::format("a layer has no setting '{}'", name));
    layer.*setting->second = line.ToNumber(value);
  }
  // Each of these is a divisor later on.
  if (std::min({layer.attack, layer.decay, layer.release, layer.dropTime, layer.fmTime, layer.sweepTime}) <= 0) {
    line.Fail("a layer's times must be above 0");
  }
  return layer;
}

Audio Oscillate(const Layer& layer, double pitch, double held) {
  Audio audio(FrameCount(held + layer.release), Frame(0));
  if (layer.source == Layer::Source::Noise) {
    FillWithNoise(audio, layer);
    return audio;
  }
  for (int voice = 0; voice < layer.voices; ++voice) {
    // Three voices get -1, 0 and 1; a lone one stays in the middle.
    const double side = layer.voices > 1 ? 2 * voice / (layer.voices - 1) - 1 : 0;
    // Uneven starting phases keep the voices from sweeping through one another together.
    AddVoice(audio, layer, pitch, held, side, voice * voice * std::numbers::phi);
  }
  return audio;
}

// The order matters: the filters also shape the overtones that the drive adds, and the level is
// measured last, so none of the earlier steps changes it. With gain and pan at 0, the loudest 50
// ms come out at an RMS of 0.1.
void Shape(Audio& audio, const Layer& layer, double held) {
  if (layer.drive > 0) Saturate(audio, layer.drive);
  if (layer.lowpass > 0) LowPass(audio, layer, held);
  if (layer.highpass > 0) HighPass(audio, layer.highpass);
  ApplyEnvelope(audio, layer, held);
  const Frame gains = PanGains(layer.pan) * Gain(layer.gain) * kLayerLevel / std::max(LoudestRms(audio), 1e-6f);
  for (Frame& frame : audio) frame *= gains;
}

}  // namespace bake
