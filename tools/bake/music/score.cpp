/*
 * Builds the score by walking through the song's form, word by word. Each name of a section reads
 * its tune and then its chords from the sheet, starting where the section before ended, and a word
 * with "+" raises the key for what follows. The intro and the ending have no blocks of their own
 * and are cut from the drop. A form that does not close with an ending is refused.
 */
#include "bake/music/score.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

// The intro and the ending quote the first bars of the hook.
constexpr int kIntroBars = 4;
constexpr int kEndingQuoteBars = 2;

// Each tune line continues where the one before stopped. The bars are counted only after the notes
// are placed, since EndBeat moves with them.
void AppendTune(Section& section, const Sheet::Line& line, const Key& key) {
  for (const Stroke& stroke : ReadRhythm(line)) {
    if (stroke.sign < '1' || stroke.sign > '7')
      line.Fail(fmt::format("'{}' is not a degree of the scale", stroke.sign));
    // In A minor on 69, the sign 3 is 69 + 3 = 72.
    section.tune.push_back(
        {section.EndBeat() + stroke.beat, stroke.beats, key.tonic + key.scale[stroke.sign - '1'] + stroke.shift});
  }
  section.bars += static_cast<int>(line.words.size());
}

// The chords repeat for as long as the tune lasts; "IV,V" shares a bar between two.
void LayChords(Section& section, const Sheet::Line& line, const Key& key) {
  // Only whole rounds are allowed: four bars of chords fit eight bars of tune, but three do not.
  // The test for no words comes first, because it guards the division.
  if (line.words.empty() || section.bars % line.words.size() != 0) {
    line.Fail(fmt::format("{} bars of chords do not fit {} bars of tune", line.words.size(), section.bars));
  }
  for (int bar = 0; bar < section.bars; ++bar) {
    const std::string_view word = line.words[bar % line.words.size()];
    const size_t comma = word.find(',');
    const double beat = section.beat + bar * kBeatsPerBar;
    const double beats = comma == word.npos ? kBeatsPerBar : kBeatsPerBar / 2;
    section.chords.push_back({beat, beats, ReadChord(line, word.substr(0, comma), key)});
    if (comma != word.npos)
      section.chords.push_back({beat + beats, beats, ReadChord(line, word.substr(comma + 1), key)});
  }
}

void Shorten(Section& section, int bars) {
  // Must come first, as Covers and EndBeat follow the new length. Tones held over the cut are
  // shortened below; chords need no such step, because none crosses a bar line.
  section.bars = std::min(section.bars, bars);
  std::erase_if(section.tune, [&](const Tone& tone) { return !section.Covers(tone.beat); });
  std::erase_if(section.chords, [&](const ChordSpan& span) { return !section.Covers(span.beat); });
  for (Tone& tone : section.tune) tone.beats = std::min(tone.beats, section.EndBeat() - tone.beat);
}

void AppendHomeChord(Section& section, const Key& key) {
  const int before = section.tune.empty() ? key.tonic : section.tune.back().pitch;
  // Picks the tonic nearest to the last note, from six semitones below it to five above. After a
  // 67 with the tonic 60 the tune closes on 72.
  section.tune.push_back({section.EndBeat(), kBeatsPerBar, Fold(key.tonic, before - kOctave / 2)});
  // Built from the first, third and fifth degrees, so the chord is major or minor as the mode is.
  section.chords.push_back({section.EndBeat(), kBeatsPerBar, {key.tonic, {0, key.scale[2], key.scale[4]}}});
  // Added last, because the tone and the chord both start at the old end of the section.
  ++section.bars;
}

Section ReadSection(const Sheet& sheet, SectionKind kind, double beat, const Key& key) {
  const bool quotesHook = kind == SectionKind::Intro || kind == SectionKind::Ending;
  const Sheet::Block& block = sheet.Get(quotesHook ? "drop" : kSectionNames[static_cast<int>(kind)]);
  Section section{.kind = kind, .beat = beat};
  for (const Sheet::Line& line : block.lines) {
    if (line.key != "chords" && line.key != "tune") line.Fail("a section holds only 'chords' and 'tune'");
    if (line.key == "tune") AppendTune(section, line, key);
  }
  if (section.tune.empty()) block.Get("tune").Fail("the tune has no notes");
  // Needs the full length, so it waits until all tune lines are read, wherever the chords stand in
  // the block.
  LayChords(section, block.Get("chords"), key);

  if (quotesHook) Shorten(section, kind == SectionKind::Intro ? kIntroBars : kEndingQuoteBars);
  // Follows the cut, so the home chord is kept: two quoted bars and this one make an ending of
  // three.
  if (kind == SectionKind::Ending) AppendHomeChord(section, key);
  return section;
}

}  // namespace

// Gives the first chord that ends after `at`, and the last chord for any beat past the end. The
// bass relies on this for its pick-up at the end of a section.
const ChordSpan& Section::ChordAt(double at) const {
  const auto found = std::ranges::find_if(chords, [&](const ChordSpan& span) { return at < span.beat + span.beats; });
  return found == chords.end() ? chords.back() : *found;
}

Score ReadScore(const Sheet& sheet) {
  const Sheet::Block& head = sheet.Head();
  Score score{
      .tempo = head.Get("tempo").Number(0), .swing = head.Get("tempo").Option("swing", 0), .groove = head.Get("style")};
  if (score.tempo <= 0) head.Get("tempo").Fail("the tempo must be above 0");
  if (const Sheet::Block* band = sheet.Find("band")) score.band = *band;

  Key key = ReadKey(head.Get("key"));
  const Sheet::Line& form = head.Get("form");
  for (const std::string& word : form.words) {
    if (word.starts_with('+')) {
      // The steps add up: two words of "+2" leave the later sections four semitones higher.
      key.tonic += static_cast<int>(form.ToNumber(word.substr(1)));
      continue;
    }
    const auto kind = static_cast<SectionKind>(form.Choice(word, kSectionNames));
    Section section = ReadSection(sheet, kind, score.sections.empty() ? 0 : score.sections.back().EndBeat(), key);
    // Counted before the section joins the list, so the first of its kind has 0.
    section.repeat = static_cast<int>(std::ranges::count(score.sections, kind, &Section::kind));
    score.sections.push_back(std::move(section));
  }
  // The arranger and the mixer take the last section without a check, and the arranger plays its
  // final chord there, so the form is held to this here.
  if (score.sections.empty() || score.sections.back().kind != SectionKind::Ending) {
    form.Fail("the form must close with its ending");
  }
  return score;
}

}  // namespace bake
