/*
 * Makes the notes of named instruments by mixing their layers, and keeps each finished note. Play
 * looks the instrument up, has PlayLayer make each layer with the oscillators or the sound font,
 * and mixes the results at their delays. The sound font is loaded by the first layer that needs a
 * recording, and its one synthesiser then serves them all, one note after another.
 */
#include "bake/audio/orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace bake {

// Plays one note at a time through FluidSynth and returns it without its leading silence.
class Orchestra::SoundFont {
 public:
  SoundFont() {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    // The first synthesiser fills tables that all of them share.
    static std::mutex tables;
    const std::lock_guard lock(tables);
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), kPath, 0);
    if (_font == FLUID_FAILED) throw std::runtime_error(fmt::format("{}: the sound font cannot be read", kPath));
  }

  Audio Play(const Layer& layer, int pitch, double seconds) {
    const int bank = layer.source == Layer::Source::Drum ? kDrumBank : 0;
    const int program = static_cast<int>(layer.program);
    // A channel for each program keeps its samples loaded.
    const auto [seat, isNew] = _channels.try_emplace({bank, program}, _channels.size() % kChannels);
    // The seventeenth different program shares a channel with the first, so the program has to be
    // selected anew for each note.
    fluid_synth_program_select(_synth.get(), seat->second, _font, bank, program);
    fluid_synth_noteon(_synth.get(), seat->second, pitch, kVelocity);
    // Renders a little more than was asked for, so that the note still has its full length once
    // its silence is cut off.
    Audio audio = Render(FrameCount(seconds + kLongestLeadIn));
    fluid_synth_all_sounds_off(_synth.get(), seat->second);
    // Renders on and drops the result, so that what is left of this note doesn't sound in the
    // next.
    Render(FrameCount(kLongestLeadIn));

    const float peak = Peak(audio);
    if (peak == 0) throw std::runtime_error(fmt::format("program {} of the sound font has no note {}", program, pitch));
    // Recordings start after a silence of their own; without it they sound on time.
    const auto start = std::find_if(audio.begin(), audio.begin() + FrameCount(kLongestLeadIn), [&](const Frame& frame) {
      // With a peak of 0.5 the sound starts at the first frame above 0.04. If none is found within
      // the longest lead-in, the cut is made there.
      return std::max(std::abs(frame.x), std::abs(frame.y)) > kAudibleShare * peak;
    });
    return Audio(start, start + std::min<size_t>(FrameCount(seconds), audio.end() - start));
  }

 private:
  static constexpr const char* kPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  static constexpr int kDrumBank = 128;
  static constexpr int kChannels = 16;
  static constexpr int kVelocity = 108;
  static constexpr double kLongestLeadIn = 0.05;  // seconds
  static constexpr float kAudibleShare = 0.08f;

  Audio Render(size_t frames) {
    Audio audio(frames);
    // Both channels go into one buffer: the left from index 0 and the right from index 1, each in
    // steps of two floats.
    fluid_synth_write_float(_synth.get(), static_cast<int>(frames), audio.data(), 0, 2, audio.data(), 1, 2);
    return audio;
  }

  // Must stay declared before the synthesiser, which uses the settings and so has to be destroyed
  // first.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
  int _font = FLUID_FAILED;
  std::map<std::pair<int, int>, int> _channels;
};

Orchestra::Orchestra(const Sheet& instruments) { Add(instruments); }

// An instrument that is already known keeps its layers and gains the new ones.
void Orchestra::Add(const Sheet& instruments) {
  for (const Sheet::Block& block : instruments.Blocks()) {
    for (const Sheet::Line& line : block.lines) _instruments[block.name].push_back(ReadLayer(line));
  }
}

// Defined here because the unique_ptr needs the complete SoundFont to delete it.
Orchestra::~Orchestra() = default;

const Audio& Orchestra::Play(const Sheet::Line& line, int pitch, double seconds) {
  const auto instrument = _instruments.find(line.Word(0));
  if (instrument == _instruments.end()) line.Fail(fmt::format("there is no instrument '{}'", line.Word(0)));
  // The length counts in frames, so two lengths with the same frame count share a note. A map
  // never moves its entries, so the returned reference stays good while other notes are made.
  const auto [entry, isNew] = _notes.try_emplace({instrument->first, pitch, FrameCount(seconds)});
  Audio& note = entry->second;
  if (!isNew) return note;
  for (const Layer& layer : instrument->second) {
    const Audio audio = PlayLayer(layer, pitch, seconds);
    // A layer of 0.5 s with a delay of 0.1 s makes the note at least 0.6 s long.
    note.resize(std::max(note.size(), FrameCount(layer.delay) + audio.size()), Frame(0));
    MixInto(note, audio, Frame(1), FrameCount(layer.delay));
  }
  return note;
}

Audio Orchestra::PlayLayer(const Layer& layer, int pitch, double seconds) {
  const double held = layer.length > 0 ? layer.length : seconds;
  // With a shift of 12, note 60 sounds as 72; if the layer sets its own pitch to 36, every note
  // sounds as 48.
  const double played = (layer.pitch > 0 ? layer.pitch : pitch) + layer.shift;
  const bool recorded = layer.source == Layer::Source::Sample || layer.source == Layer::Source::Drum;
  if (recorded && !_soundFont) _soundFont = std::make_unique<SoundFont>();
  // A recording is played at a whole pitch and must be rendered with its release, which Shape then
  // fades.
  Audio audio = recorded ? _soundFont->Play(layer, static_cast<int>(played), held + layer.release)
                         : Oscillate(layer, played, held);
  Shape(audio, layer, held);
  return audio;
}

}  // namespace bake
