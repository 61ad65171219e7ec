/*
 * Reads the written music: rhythms, pitches, keys and chords. Each reader takes words from a sheet
 * line and reports bad ones through that line's Fail or Choice. Sharps and flats are taken off the
 * front of the text first, so the rest can be read as a plain sign, number or numeral. Modes and
 * letter names both come from the C major scale.
 */
#include "bake/music/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

constexpr Key kCMajor;
constexpr int kMinorThird = 3;
constexpr int kMajorThird = 4;

// Removes the sign from the caller's text as well as returning it. At most one is taken.
int TakeAccidental(std::string_view& text) {
  const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (shift != 0) text.remove_prefix(1);
  return shift;
}

// Splits one bar into its signs, with holds and rests still among them; beats are set later by
// ReadRhythm. The sign "b3'" becomes a 3 with a shift of -1 + 12 = 11.
std::vector<Stroke> ReadSigns(const Sheet::Line& line, std::string_view bar) {
  std::vector<Stroke> signs;
  for (std::string_view rest = bar; !rest.empty();) {
    Stroke stroke{.shift = TakeAccidental(rest)};
    if (rest.empty()) line.Fail(fmt::format("the bar {} ends in an accidental", bar));
    stroke.sign = rest.front();
    for (rest.remove_prefix(1); rest.starts_with('\'') || rest.starts_with(','); rest.remove_prefix(1)) {
      stroke.shift += rest.front() == ',' ? -kOctave : kOctave;
    }
    signs.push_back(stroke);
  }
  constexpr size_t kDivisions[] = {1, 2, 4, 8, 12, 16, 24, 32};
  if (std::ranges::count(kDivisions, signs.size()) == 0) {
    line.Fail(fmt::format("the bar {} has {} steps, which do not fit four beats", bar, signs.size()));
  }
  return signs;
}

}  // namespace

bool Chord::Holds(int pitch) const {
  // Folding each chord note into the octave that starts at `pitch` gives `pitch` itself only if
  // both have the same name, so the octave of either does not matter.
  return std::ranges::any_of(intervals, [&](int interval) { return Fold(root + interval, pitch) == pitch; });
}

std::vector<Stroke> ReadRhythm(const Sheet::Line& line) {
  std::vector<Stroke> strokes;
  // Kept across bars, so a hold at the start of a bar lengthens the last stroke of the bar before:
  // "1---" and "--5-" give a note of six beats and one of two. A hold after a rest, or at the very
  // start, stays silent, so `strokes.back()` is never asked of an empty list.
  bool sounding = false;
  for (size_t bar = 0; bar < line.words.size(); ++bar) {
    const std::vector<Stroke> signs = ReadSigns(line, line.words[bar]);
    const double beats = static_cast<double>(kBeatsPerBar) / signs.size();
    for (size_t index = 0; index < signs.size(); ++index) {
      const Stroke& stroke = signs[index];
      if (stroke.sign == '-') {
        if (sounding) strokes.back().beats += beats;
        continue;
      }
      sounding = stroke.sign != '.';
      if (sounding) strokes.push_back({bar * kBeatsPerBar + index * beats, beats, stroke.sign, stroke.shift});
    }
  }
  return strokes;
}

int ReadPitch(const Sheet::Line& line, std::string_view word) {
  constexpr std::string_view kLetters[] = {"C", "D", "E", "F", "G", "A", "B"};
  const int letter = line.Choice(word.substr(0, 1), kLetters);
  word.remove_prefix(1);
  const int accidental = TakeAccidental(word);
  // For "F#4" this is 5 + 1 + (4 + 1) * 12 = 66.
  return kCMajor.scale[letter] + accidental + (static_cast<int>(line.ToNumber(word)) + 1) * kOctave;
}

Key ReadKey(const Sheet::Line& line) {
  // Each mode is the major scale, started one degree later.
  constexpr std::string_view kModes[] = {"major", "dorian", "phrygian", "lydian", "mixolydian", "minor"};
  // The place of a mode in the list is also the degree on which it starts, so the order of the
  // names matters.
  const int mode = line.Choice(line.Word(1), kModes);
  Key key{.tonic = ReadPitch(line, line.Word(0))};
  for (size_t degree = 0; degree < key.scale.size(); ++degree) {
    // Minor starts on the sixth degree, 9 semitones up. Its third degree is 0 - 9, which folds to
    // 3, and the whole scale becomes 0, 2, 3, 5, 7, 8, 10.
    key.scale[degree] = Fold(kCMajor.scale[(degree + mode) % key.scale.size()] - kCMajor.scale[mode], 0);
  }
  return key;
}

Chord ReadChord(const Sheet::Line& line, std::string_view word, const Key& key) {
  constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  constexpr std::string_view kColours[] = {"", "7", "M7", "9", "M9", "add9", "sus2", "sus4"};

  const int accidental = TakeAccidental(word);
  std::string numeral(word.substr(0, word.find_first_not_of("IViv")));
  // The case of the first letter chooses the third, so it must be read before the numeral is put
  // in capitals.
  const int third = std::islower(numeral[0]) ? kMinorThird : kMajorThird;
  for (char& letter : numeral) letter = static_cast<char>(std::toupper(letter));
  const int degree = line.Choice(numeral, kNumerals);

  // In the order of kColours, which supplies the index. On a tonic of 60 in major, "vi7" has the
  // root 69 and the intervals 0, 3, 7 and 10. The two "sus" colours ignore the third.
  const std::vector<int> intervals[] = {
      {0, third, 7},         {0, third, 7, 10}, {0, third, 7, 11}, {0, third, 7, 10, 14},
      {0, third, 7, 11, 14}, {0, third, 7, 14}, {0, 2, 7},         {0, 5, 7}};
  return {key.tonic + key.scale[degree] + accidental, intervals[line.Choice(word.substr(numeral.size()), kColours)]};
}

}  // namespace bake
