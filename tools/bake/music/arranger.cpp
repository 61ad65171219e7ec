/*
 * Turns a score into a timed list of notes for each player of the band. The band is seated first,
 * then every section adds its groove, fill, tune and transition in straight time, and the final
 * chord closes the song. Rhythm lines go through PlayLine, PlayStroke and Pitches, and all notes
 * end in Add, which refuses a part without a seat. Swing and sorting come last, because the steps
 * before them compare and look up unswung beats.
 */
#include "bake/music/arranger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Each part keeps its chords within one octave, so that voices move by the smallest step from chord to chord.
constexpr int kLowestBass = 33;
constexpr int kLowestPowerChord = 40;
constexpr int kLowestPad = 52;
constexpr int kLowestKeys = 54;
constexpr int kLowestStab = 57;
constexpr int kLowestArp = 60;
constexpr int kFifth = 7;
constexpr int kDrumPitch = 60;
// The signs 1 to 4 go from the highest to the lowest tom, and 5 starts again at the first.
constexpr int kTomPitches[] = {50, 47, 45, 41};

constexpr double kSixteenth = 0.25;  // beats
constexpr double kLegato = 0.92;     // the share of its written length that a note is held
constexpr double kMutedBeats = 0.16;
constexpr int kPhraseBars = 4;

// Folds each note into the octave above `lowest`, which picks the inversion: F major on 65 with a
// lowest pitch of 57 gives 65, 57 and 60. A seventh or ninth chord drops its root, but "add9"
// keeps it, as its fourth interval is 14 and so lies beyond the octave.
std::vector<int> CloseVoicing(const Chord& chord, int lowest) {
  // A chord of four or more notes leaves its root to the bass.
  const size_t first = chord.intervals.size() > 3 && chord.intervals[3] < kOctave ? 1 : 0;
  std::vector<int> pitches;
  for (const int interval : std::span(chord.intervals).subspan(first)) {
    pitches.push_back(Fold(chord.root + interval, lowest));
  }
  // Numbered strokes count the voices from the bottom, and the pad raises the second one, so both
  // need this order.
  std::ranges::sort(pitches);
  return pitches;
}

// "X" is an accent and "o" a ghost note.
float SignVelocity(char sign) { return sign == 'X' ? 1.0f : sign == 'o' ? 0.42f : 0.78f; }

// Verses hold back, builds swell, and drops play at full strength.
float Intensity(const Section& section, double beat) {
  // Runs from 0 at the start of the section to 1 at its end. Halfway through a build the intensity
  // is 0.8.
  const auto progress = static_cast<float>((beat - section.beat) / (section.bars * kBeatsPerBar));
  switch (section.kind) {
    case SectionKind::Drop: return 1;
    case SectionKind::Build: return std::lerp(0.62f, 0.98f, progress);
    default: return 0.78f;
  }
}

Part TunePart(SectionKind kind) {
  if (kind == SectionKind::Drop) return Part::Lead;
  return kind == SectionKind::Verse || kind == SectionKind::Build ? Part::Voice : Part::Bell;
}

// The index of the name becomes the enumerator, so kPartNames must keep the order of Part.
Part PartOf(const Sheet::Line& line) { return static_cast<Part>(line.Choice(line.key, kPartNames)); }

class Arranger {
 public:
  Arranger(const Score& score, const Sheet& style) : _score(score), _style(style) {}

  // Fills erase drums, so they must follow the groove they replace and precede the crashes of
  // PlayTransition, which are drums too. The result is moved out at the end, so an Arranger runs
  // once.
  Arrangement Run() {
    SeatBand();
    for (const Section& section : _score.sections) {
      PlayGroove(section);
      if (section.kind == SectionKind::Verse || section.kind == SectionKind::Drop) PlayFill(section);
      PlayTune(section);
      PlayTransition(section);
    }
    PlayFinalChord();
    Swing();
    std::ranges::stable_sort(_result.notes, {}, &Note::beat);
    return std::move(_result);
  }

 private:
  // Blocks of a groove are named after the second word of the song's style line, followed by
  // "band" or the name of a section.
  std::string GrooveBlockName(std::string_view name) const { return fmt::format("{} {}", _score.groove.Word(1), name); }

  void SeatBand() {
    const Sheet::Block* groove = _style.Find(GrooveBlockName("band"));
    if (!groove) _score.groove.Fail("the style has no such groove");
    // Later blocks replace the seats of earlier ones: first the style's common band, then the
    // groove's, then the song's own.
    for (const Sheet::Block* band : {&_style.Get("band"), groove, &_score.band}) {
      for (const Sheet::Line& line : band->lines) {
        if (line.key == "pump") {
          _result.pump = static_cast<float>(line.Number(0));
        } else {
          Seat(PartOf(line)) = line;
        }
      }
    }
    // Copied after all blocks are read, so the harmony has the voice's final instrument, whatever
    // a block gives to "harmony" itself.
    Seat(Part::Harmony) = Seat(Part::Voice);
  }

  void PlayGroove(const Section& section) {
    const std::string_view name = kSectionNames[static_cast<int>(section.kind)];
    const Sheet::Block* own = _style.Find(GrooveBlockName(name));
    // In the section with the final chord the groove stops where that chord begins.
    const double end = std::min(section.EndBeat(), _score.FinalBeat());
    // A groove's own block for this kind of section replaces the style's common block as a whole;
    // their lines are not mixed.
    for (const Sheet::Line& line : (own ? *own : _style.Get(name)).lines) {
      // A line with "from" joins at that bar the first time round, and plays throughout after that.
      const double firstBar = section.repeat == 0 ? line.Option("from", 0) : 0;
      PlayLine(line, section, section.beat + firstBar * kBeatsPerBar, end);
    }
  }

  // The fill takes the drums over from its first stroke to the end of the section.
  void PlayFill(const Section& section) {
    std::vector<const Sheet::Block*> fills;
    for (const Sheet::Block& block : _style.Blocks()) {
      if (block.name == "fill") fills.push_back(&block);
    }
    if (fills.empty()) return;
    // Takes the fills in turn, with the tempo choosing the first. With three fills and a tempo of
    // 128 the third one comes first, as 128 % 3 is 2, and then the first and the second.
    const Sheet::Block& fill = *fills[(_fillsPlayed++ + static_cast<size_t>(_score.tempo)) % fills.size()];
    const double lastBar = section.EndBeat() - kBeatsPerBar;
    // Starting from the section's end means that a fill of rests erases nothing.
    double firstStroke = section.EndBeat();
    for (const Sheet::Line& line : fill.lines) {
      for (const Stroke& stroke : ReadRhythm(line)) firstStroke = std::min(firstStroke, lastBar + stroke.beat);
    }
    // No upper limit is needed, because the later sections have not been played yet. Bass and
    // chords go on under the fill.
    std::erase_if(_result.notes, [&](const Note& note) { return IsDrum(note.part) && note.beat >= firstStroke; });
    for (const Sheet::Line& line : fill.lines) PlayLine(line, section, lastBar, section.EndBeat());
  }

  // Repeats the line's bars from `begin` until `end`. The last round may be cut short: a stroke
  // that crosses `end` is shortened, and one that starts at or after it never enters the inner
  // loop.
  void PlayLine(const Sheet::Line& line, const Section& section, double begin, double end) {
    // Without bars the outer loop would advance by nothing and never finish.
    if (line.words.empty()) line.Fail("the line has no bars");
    const std::vector<Stroke> strokes = ReadRhythm(line);
    for (double start = begin; start < end; start += static_cast<double>(line.words.size()) * kBeatsPerBar) {
      for (Stroke stroke : strokes) {
        stroke.beat += start;
        const double strokeEnd = std::min(stroke.beat + stroke.beats, end);
        // A note held across a change of chord is struck again on the new one.
        while (stroke.beat < strokeEnd) {
          // The chords must reach to the end of the section. ChordAt gives the last chord for any
          // later beat, and then `changeBeat` would not move the stroke forward.
          const ChordSpan& span = section.ChordAt(stroke.beat);
          const double changeBeat = span.beat + span.beats;
          stroke.beats = std::min(strokeEnd, changeBeat) - stroke.beat;
          PlayStroke(line, section, stroke);
          // A four-beat stroke over two chords of two beats becomes two strokes of two beats. A
          // drum has no chord to follow and is struck once.
          stroke.beat = IsDrum(PartOf(line)) ? strokeEnd : changeBeat;
        }
      }
    }
  }

  void PlayStroke(const Sheet::Line& line, const Section& section, const Stroke& stroke) {
    const Part part = PartOf(line);
    // A ghost note is short whatever its written length. Pads hold their full length, so that one
    // chord meets the next without a gap.
    const double beats = stroke.sign == 'o' ? kMutedBeats : stroke.beats * (part == Part::Pad ? 1 : kLegato);
    const float velocity = SignVelocity(stroke.sign) * Intensity(section, stroke.beat);
    for (const int pitch : Pitches(line, section, stroke))
      Add(part, stroke.beat, beats, pitch + stroke.shift, velocity);
  }

  std::vector<int> Pitches(const Sheet::Line& line, const Section& section, const Stroke& stroke) {
    const Part part = PartOf(line);
    const Chord& chord = section.ChordAt(stroke.beat).chord;
    const bool numbered = stroke.sign >= '1' && stroke.sign <= '8';
    if (!numbered && std::string_view("Xxo>").find(stroke.sign) == std::string_view::npos) {
      line.Fail(fmt::format("'{}' is not a sign that a part can play", stroke.sign));
    }
    // Only meaningful for a numbered sign; the lines below check `numbered` before they use it.
    const size_t index = stroke.sign - '1';
    if (IsDrum(part)) return {numbered ? kTomPitches[index % std::size(kTomPitches)] : kDrumPitch};
    if (part == Part::Bass) return {BassPitch(section, stroke)};

    const std::vector<int> voicing = Voicing(part, chord);
    if (!numbered) return voicing;
    // Numbers beyond the last voice go on an octave higher. With three voices, 4 is the first
    // voice one octave up and 8 is the second voice two octaves up.
    return {voicing[index % voicing.size()] + static_cast<int>(index / voicing.size()) * kOctave};
  }

  static int BassPitch(const Section& section, const Stroke& stroke) {
    const ChordSpan& span = section.ChordAt(stroke.beat);
    const int root = Fold(span.chord.root, kLowestBass);
    switch (stroke.sign) {
      // The chord's second interval, so 3 or 4 semitones for minor or major, and 2 or 5 for a
      // suspended chord.
      case '3': return root + span.chord.intervals[1];
      case '5': return root + kFifth;
      case '8': return root + kOctave;
      // A pick-up: the fifth of the coming chord.
      case '>': return Fold(section.ChordAt(span.beat + span.beats).chord.root + kFifth, kLowestBass);
      // On the last chord of a section the pick-up above finds no later chord, so ChordAt gives
      // that same chord again and its own fifth sounds.
      default: return root;
    }
  }

  std::vector<int> Voicing(Part part, const Chord& chord) {
    // The word "power" on a part's seat overrides its usual voicing and leaves out the third, so
    // the same shape fits major and minor chords. A root of 57 gives 45, 52 and 57.
    if (std::ranges::count(Seat(part).words, "power") > 0) {
      const int root = Fold(chord.root, kLowestPowerChord);
      return {root, root + kFifth, root + kOctave};
    }
    switch (part) {
      case Part::Keys: return CloseVoicing(chord, kLowestKeys);
      case Part::Stab: return CloseVoicing(chord, kLowestStab);
      case Part::Arp: return CloseVoicing(chord, kLowestArp);
      default: break;
    }
    // The pad spreads out: its second voice goes up an octave.
    std::vector<int> pitches = CloseVoicing(chord, kLowestPad);
    // F major goes from 53, 57, 60 to 53, 69, 60. The list is no longer sorted after this, so the
    // sign 2 plays the raised voice.
    pitches[1] += kOctave;
    return pitches;
  }

  void PlayTune(const Section& section) {
    const Part part = TunePart(section.kind);
    for (const Tone& tone : section.tune) {
      // Short notes off the beat are a little softer. The section's intensity is not applied to
      // the tune.
      const float accent = std::fmod(tone.beat, 1) == 0 || tone.beats >= 1 ? 1.0f : 0.9f;
      Add(part, tone.beat, tone.beats * kLegato, tone.pitch, accent);
      // A second voice joins halfway through the first hook, and stays for the later ones.
      const bool secondHalf = tone.beat - section.beat >= section.bars * kBeatsPerBar / 2;
      // In the first hook of eight bars the harmony enters at beat 16, counted from the start of
      // the section.
      if (part == Part::Lead && (section.repeat > 0 || secondHalf)) Harmonise(tone, section.ChordAt(tone.beat).chord);
    }
  }

  // The nearest note of the chord that lies at least a third below; passing notes go alone.
  void Harmonise(const Tone& tone, const Chord& chord) {
    if (!chord.Holds(tone.pitch)) return;
    // Over C major a tune note of 64 starts the search at 61 and finds 60. The search ends because
    // a chord holds its notes in every octave.
    int pitch = tone.pitch - 3;
    while (!chord.Holds(pitch)) --pitch;
    Add(Part::Harmony, tone.beat, tone.beats * kLegato, pitch, 1);
  }

  void PlayTransition(const Section& section) {
    if (section.kind == SectionKind::Build) Add(Part::Riser, section.beat, section.bars * kBeatsPerBar, kDrumPitch, 1);
    if (section.kind == SectionKind::Intro)
      Add(Part::Riser, section.EndBeat() - kBeatsPerBar, kBeatsPerBar, kDrumPitch, 0.6f);
    if (section.kind == SectionKind::Drop) {
      // One crash opens each phrase of four bars, so a drop of eight bars has two.
      for (int bar = 0; bar < section.bars; bar += kPhraseBars) {
        Add(Part::Crash, section.beat + bar * kBeatsPerBar, 1, kDrumPitch, 1);
      }
    } else if (section.kind != SectionKind::Intro) {
      Add(Part::Crash, section.beat, 1, kDrumPitch, 0.6f);
    }
  }

  // Needs a kick, crash, bass, keys, stab and pad in the band of every song, since Add fails on an
  // empty seat. The tune's last note is not added here, as it is part of the ending's own tune.
  void PlayFinalChord() {
    const double beat = _score.FinalBeat();
    const Chord& chord = _score.sections.back().ChordAt(beat).chord;
    Add(Part::Kick, beat, 1, kDrumPitch, 1);
    Add(Part::Crash, beat, 1, kDrumPitch, 1);
    Add(Part::Bass, beat, kBeatsPerBar, Fold(chord.root, kLowestBass), 0.8f);
    for (const Part part : {Part::Keys, Part::Stab, Part::Pad}) {
      for (const int pitch : Voicing(part, chord)) Add(part, beat, kBeatsPerBar, pitch, 0.7f);
    }
  }

  void Swing() {
    for (Note& note : _result.notes) {
      // Delays every second sixteenth: with a swing of 0.2, beat 0.25 moves to 0.3. The exact
      // comparison works because quarters of a beat have no rounding error, and triplets never
      // fall on these places.
      if (std::fmod(note.beat, 2 * kSixteenth) == kSixteenth) note.beat += _score.swing * kSixteenth;
    }
  }

  void Add(Part part, double beat, double beats, int pitch, float velocity) {
    if (Seat(part).words.empty()) {
      _score.groove.Fail(fmt::format("nobody in the band plays '{}'", kPartNames[static_cast<size_t>(part)]));
    }
    _result.notes.push_back({part, beat, beats, pitch, velocity});
  }

  Sheet::Line& Seat(Part part) { return _result.band[static_cast<size_t>(part)]; }

  // Both are only referred to and must outlive the Arranger.
  const Score& _score;
  const Sheet& _style;
  Arrangement _result;
  size_t _fillsPlayed = 0;
};

}  // namespace

Arrangement Arrange(const Score& score, const Sheet& style) { return Arranger(score, style).Run(); }

}  // namespace bake
