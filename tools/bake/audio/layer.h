#pragma once

#include "bake/audio/audio.h"
#include "bake/music/sheet.h"

namespace bake {

// One line of an instrument: a source and what shapes it. Times are seconds, and pitch changes semitones.
struct Layer {
  enum class Source { Sine, Triangle, Saw, Square, Noise, Sample, Drum };

  Source source = Source::Sine;
  double gain = 0;    // dB; without it, all layers are equally loud
  double pan = 0;     // from -1 to 1
  double delay = 0;   // after the start of the note
  double length = 0;  // holds the layer this long, whatever the note's length
  double pitch = 0;   // plays this pitch, whatever the note's
  double shift = 0;
  double program = 0;  // of the sound font: a General MIDI instrument, or a drum kit

  double attack = 0.002, decay = 0.3, sustain = 1, release = 0.05;

  double voices = 1, detune = 0;           // copies spread from side to side, and by this many cents either way
  double drop = 0, dropTime = 0.03;        // starts this far above the pitch and falls to it
  double glide = 0;                        // moves this far over the length of the note
  double vibrato = 0;                      // cents; sets in as the note is held
  double fm = 0, ratio = 1, fmTime = 0.3;  // depth, frequency ratio and decay of a sine that bends the phase

  double lowpass = 0, resonance = Filter::kFlat;  // Hz; 0 is no filter
  double sweep = 0, sweepTime = 0.1;              // the low-pass starts this many octaves higher and closes
  double open = 0;                                // the low-pass opens this many octaves over the length of the note
  double highpass = 0;                            // Hz
  double drive = 0;                               // saturation; 1 is mild
};

Layer ReadLayer(const Sheet::Line& line);

// The bare wave of an oscillator or noise layer, for a note held `held` seconds and its release.
Audio Oscillate(const Layer& layer, double pitch, double held);
// Applies the layer's drive, filters, envelope, gain and pan.
void Shape(Audio& audio, const Layer& layer, double held);

}  // namespace bake
