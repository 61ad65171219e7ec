#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "bake/music/sheet.h"

// Pitches are MIDI numbers (60 is middle C), intervals are semitones, and all music is in four-four time.
namespace bake {

inline constexpr int kBeatsPerBar = 4;
inline constexpr int kOctave = 12;

struct Key {
  int tonic = 60;  // the pitch of the tune's degree 1
  std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
};

struct Chord {
  int root = 0;  // a pitch in any octave
  std::vector<int> intervals;

  bool Holds(int pitch) const;
};

// One sounding sign of a rhythm.
struct Stroke {
  double beat = 0;
  double beats = 0;
  char sign = 0;
  int shift = 0;  // semitones, from accidentals and octave marks
};

// Each word is a bar, shared equally among its signs: "-" holds the sign before it and "." rests.
// A sign may have "#" or "b" before it, and "'" or "," (an octave up or down) after it.
// So "1-35" is a half note and two quarter notes.
std::vector<Stroke> ReadRhythm(const Sheet::Line& line);

// "F#4".
int ReadPitch(const Sheet::Line& line, std::string_view word);
// "A4 minor".
Key ReadKey(const Sheet::Line& line);
// A Roman numeral on the key's scale, in capitals for a major chord: "vi7", "IVM7", "bVII", "Vsus4".
Chord ReadChord(const Sheet::Line& line, std::string_view word, const Key& key);

// The pitch of the same name in the octave that starts at `lowest`.
constexpr int Fold(int pitch, int lowest) { return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace bake
