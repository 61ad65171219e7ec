/*
 * Synthesises each block of the sounds sheet into one MP3. A block's play lines are mixed into a
 * common buffer that grows as needed; its mix line then adds reverb, fixes the length and sets the
 * peak, in that order. One job makes all the sounds, so a change in one input makes them all
 * again.
 */
#include "bake/sounds/sounds.h"

#include <algorithm>

#include "bake/audio/effects.h"
#include "bake/audio/mp3.h"
#include "bake/audio/orchestra.h"
#include "bake/music/notation.h"
#include "bake/songs/song_file.h"

namespace bake {
namespace {

constexpr double kReverbSeconds = 1.1;
constexpr double kUsualPeak = -6;   // dB
constexpr double kUsualStep = 0.1;  // seconds

void PlayChord(Audio& sound, const Sheet::Line& line, std::string_view chord, double time, double seconds,
               Orchestra& orchestra) {
  while (!chord.empty()) {
    const std::string_view name = chord.substr(0, chord.find('+'));
    chord.remove_prefix(std::min(chord.size(), name.size() + 1));
    const Audio& note = orchestra.Play(line, ReadPitch(line, name), seconds);
    // Makes room for the whole note, and never shortens what is there.
    sound.resize(std::max(sound.size(), FrameCount(time) + note.size()), Frame(0));
    MixInto(sound, note, Frame(Gain(line.Option("gain", 0))), FrameCount(time));
  }
}

void PlayLine(Audio& sound, const Sheet::Line& line, Orchestra& orchestra) {
  const double step = line.Option("step", kUsualStep);
  double time = line.Option("at", 0);
  // Time runs on through the rounds, so a second round of four words at 0.1 s starts 0.4 s after
  // the first.
  for (int round = 0; round < line.Option("times", 1); ++round) {
    for (size_t index = 1; index < line.words.size(); ++index, time += step) {
      const std::string& word = line.words[index];
      if (word == "." || word == "-") continue;
      // Each - right after the note lengthens it by a step: a note and two dashes at 0.1 s last
      // 0.3 s. A dash that opens a round extends nothing.
      size_t steps = 1;
      while (index + steps < line.words.size() && line.words[index + steps] == "-") ++steps;
      PlayChord(sound, line, word, time, line.Option("hold", steps * step), orchestra);
    }
  }
}

Audio MakeSound(const Sheet::Block& block, Orchestra& orchestra) {
  const Sheet::Line& mix = block.Get("mix");
  Audio sound;
  for (const Sheet::Line& line : block.lines) {
    if (line.key == "play") {
      PlayLine(sound, line, orchestra);
    } else if (line.key != "mix") {
      line.Fail("a sound holds only 'mix' and 'play'");
    }
  }
  if (Peak(sound) == 0) mix.Fail("the sound is silent");
  if (const auto share = static_cast<float>(mix.Option("reverb", 0)); share > 0) {
    sound.resize(sound.size() + FrameCount(kReverbSeconds * 0.7), Frame(0));
    MixInto(sound, Reverb(sound, kReverbSeconds), Frame(share));
  }
  if (const size_t length = FrameCount(mix.Option("length", 0)); length > 0) {
    // Copies what lies beyond the length before the resize drops it. With length=2 and loop=1, the
    // last 0.5 s of a 2.5 s sound is laid over its start, so the ring carries on across the loop.
    const Audio tail(sound.begin() + std::min(length, sound.size()), sound.end());
    sound.resize(length, Frame(0));
    if (mix.Option("loop", 0) != 0) MixInto(sound, tail, Frame(1));
  }
  // Comes last so that the reverb and the overlap count towards the peak.
  Amplify(sound, Gain(mix.Option("peak", kUsualPeak)) / Peak(sound));
  return sound;
}

}  // namespace

void PlanSounds(Plan& plan) {
  const Path sounds = plan.content / "sounds/sounds.txt";
  const Path ownInstruments = plan.content / "sounds/instruments.txt";
  const Path songInstruments = plan.content / "songs/instruments.txt";
  const auto synthesise = [=](Outputs& outputs) {
    const FlushToZero flushToZero;
    Orchestra orchestra(ReadSheet(songInstruments));
    orchestra.Add(ReadSheet(ownInstruments));
    const Sheet sheet = ReadSheet(sounds);
    for (const Sheet::Block& block : sheet.Blocks())
      outputs.Add(block.name + ".mp3", EncodeMp3(MakeSound(block, orchestra)));
  };
  plan.Add({.name = plan.NameOf(sounds), .inputs = {sounds, ownInstruments, songInstruments}, .run = synthesise});
}

}  // namespace bake
