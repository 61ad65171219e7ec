#pragma once

#include <string>
#include <vector>

#include "bake/music/notation.h"

namespace bake {

enum class SectionKind { Intro, Verse, Build, Drop, Bridge, Ending };
inline constexpr std::string_view kSectionNames[] = {"intro", "verse", "build", "drop", "bridge", "ending"};

struct Tone {
  double beat = 0;
  double beats = 0;
  int pitch = 0;
};

struct ChordSpan {
  double beat = 0;
  double beats = 0;
  Chord chord;
};

// Beats count from the start of the song.
struct Section {
  SectionKind kind = SectionKind::Intro;
  int repeat = 0;  // how many sections of this kind came before
  double beat = 0;
  int bars = 0;
  std::vector<Tone> tune;
  std::vector<ChordSpan> chords;

  double EndBeat() const { return beat + bars * kBeatsPerBar; }
  bool Covers(double at) const { return at >= beat && at < EndBeat(); }
  const ChordSpan& ChordAt(double at) const;
};

// A song as its composer wrote it, with the form written out. docs/songs.md describes the file.
struct Score {
  double tempo = 120;  // beats per minute
  double swing = 0;    // how late every second sixteenth comes, as a share of a sixteenth
  Sheet::Line groove;  // the style and its groove
  Sheet::Block band;   // the instruments that this song puts in place of its style's
  std::vector<Section> sections;

  double Seconds(double beats) const { return beats * 60 / tempo; }
  // The beat of the last chord, which rings for one bar.
  double FinalBeat() const { return sections.back().EndBeat() - kBeatsPerBar; }
};

Score ReadScore(const Sheet& sheet);

}  // namespace bake
