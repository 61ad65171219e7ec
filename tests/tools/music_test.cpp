/*
 * Follows music from written score to finished sound and playable level, with tiny inputs whose
 * results can be worked out by hand. One helper wraps chords and a tune into a whole song sheet,
 * another makes a pure tone. The first tests check the notes read from the sheet and the
 * arrangement built on them. The later ones measure loudness, onsets and peaks, and ask whether a
 * runner could clear a level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/audio/effects.h"
#include "bake/audio/mp3.h"
#include "bake/audio/onset.h"
#include "bake/audio/orchestra.h"
#include "bake/levels/proof.h"
#include "bake/music/arranger.h"
#include "bake/songs/checks.h"

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

Score ScoreOf(std::string_view chords, std::string_view tune, std::string_view form = "drop ending") {
  return ReadScore(Sheet(fmt::format("style test plain\ntempo 120 swing=0.4\nkey A4 minor\nform {}\n"
                                     "[drop]\nchords {}\ntune {}\n",
                                     form, chords, tune),
                         "a.song"));
}

Audio Sine(double hertz, double seconds, float amplitude) {
  Audio audio(FrameCount(seconds));
  for (size_t index = 0; index < audio.size(); ++index) {
    audio[index] = Frame(amplitude * std::sin(2 * std::numbers::pi * hertz * index / kSampleRate));
  }
  return audio;
}

TEST(Score, WritesOutTheFormWithTiesAccidentalsAndKeyChanges) {
  // A comma after a degree lowers it an octave and an apostrophe raises it. In the chords, a comma
  // splits the bar.
  const Score score = ScoreOf("i VIM7,V", "1-.5, -#71'.", "drop +2 drop ending");

  // Beat, length and pitch. The 5 at beat 3 is held over the bar line by the leading dash, which
  // makes it 2 beats long. A4 is 69, so #7 is 80 and the raised 1 is 81.
  EXPECT_THAT(score.sections[0].tune,
              ElementsAre(FieldsAre(0, 2, 69), FieldsAre(3, 2, 64), FieldsAre(5, 1, 80), FieldsAre(6, 1, 81)));
  // The second bar is shared by two chords, which change at its middle, beat 6.
  EXPECT_THAT(score.sections[0].ChordAt(5.9).chord, FieldsAre(77, ElementsAre(0, 4, 7, 11)));
  EXPECT_THAT(score.sections[0].ChordAt(6).chord, FieldsAre(76, ElementsAre(0, 4, 7)));
  // The +2 lifts what follows by two semitones, from 69 to 71, and the ending keeps the new key.
  EXPECT_THAT(score.sections[1].tune.front(), FieldsAre(8, 2, 71));
  EXPECT_THAT(score.sections[2].ChordAt(score.FinalBeat()).chord, FieldsAre(71, ElementsAre(0, 3, 7)));
}

TEST(Score, NamesTheLineOfAFault) {
  // Chords, tune, form, and a part of the message expected. A section that is missing altogether
  // belongs to no line, so that message names the file alone.
  const std::array<std::string_view, 4> cases[] = {
      {"i", "1-3-5", "drop ending", "a.song:7: the bar 1-3-5 has 5 steps"},
      {"i", "1-9-", "drop ending", "a.song:7: '9' is not a degree"},
      {"i iv", "1 2 3", "drop ending", "a.song:6: 2 bars of chords do not fit 3"},
      {"i13", "1", "drop ending", "a.song:6: '13' is none of"},
      {"i", "1", "verse ending", "a.song: [verse] is missing"},
      {"i", "1", "drop", "a.song:4: the form must close"}};
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ScoreOf(fault[0], fault[1], fault[2]); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault[3])));
  }
}

TEST(Arranger, FollowsTheChordsSwingsAndLetsAFillTakeOver) {
  std::string style =
      "[plain band]\n[drop]\nbass 1\nhat xx..............\nkick X.X.\n[fill]\nkick ..XX\n[ending]\n[band]\n";
  // The band must name an instrument for each part, so all of them get the same one.
  for (const std::string_view part : kPartNames) style += fmt::format("{} any\n", part);
  const Arrangement arrangement = Arrange(ScoreOf("i VI,VII", "1 3"), Sheet(style, "a.style"));
  const auto played = [&](Part part) {
    std::vector<std::pair<double, int>> notes;
    for (const Note& note : arrangement.notes) {
      // The song's two bars end at beat 8. What the ending adds after that is left out.
      if (note.part == part && note.beat < 8) notes.emplace_back(note.beat, note.pitch);
    }
    return notes;
  };
  using testing::Key;
  using testing::Pair;

  // The bass moves with the chords: A at 0, F at 4 and G at 6, where the second bar changes chord.
  EXPECT_THAT(played(Part::Bass), ElementsAre(Pair(0, 33), Pair(4, 41), Pair(6, 43)));
  // The second hat falls on the second sixteenth, and a swing of 0.4 delays it from 0.25 to 0.25 *
  // 1.4 = 0.35.
  EXPECT_THAT(played(Part::Hat), ElementsAre(Key(0), Key(0.35), Key(4), Key(4.35)));
  // The first bar has the drop's kicks at 0 and 2. In the second, the kick at 4 is still the
  // drop's, and the one at 7 can only come from the fill.
  EXPECT_THAT(played(Part::Kick), ElementsAre(Key(0), Key(2), Key(4), Key(6), Key(7)));
}

TEST(Mastering, MeasuresTheReferenceToneAndHoldsPeaksUnderTheCeiling) {
  Audio tone = Sine(997, 3, Gain(-23));
  // For this tone the loudness should equal the level it was made with.
  EXPECT_NEAR(Loudness(tone), -23, 0.2);

  const Audio before = tone;
  // A single frame far over the ceiling. The tone around it is well below and needs no limiting.
  tone[FrameCount(1)] = Frame(4);
  Limit(tone, 0.5f);
  EXPECT_FLOAT_EQ(Peak(tone), 0.5f);
  // Compared exactly: a tenth of a second before the spike, the limiter must not have touched the
  // sound yet.
  EXPECT_EQ(tone[FrameCount(0.9)], before[FrameCount(0.9)]);
}

TEST(SongChecks, FindANoteOnTimeInTheMp3AndReportACubeBesideIt) {
  const Sheet instruments("play pluck\n[pluck]\nsaw decay=0.1 sustain=0", "instruments");
  Orchestra orchestra(instruments);
  Audio recording = Sine(110, 2, 0.2f);
  MixInto(recording, orchestra.Play(instruments.Head().Get("play"), 72, 0.3), Frame(1), FrameCount(1));

  const Audio heard = DecodeMp3(EncodeMp3(recording));
  // Encoding may neither pad nor shift the recording, or the times in the level would no longer
  // fit it.
  EXPECT_EQ(heard.size(), recording.size());
  // The search starts 20 ms late on purpose and must still settle on the note at 1 second.
  EXPECT_NEAR(ClearestOnset(heard, 1.02, 0.035), 1, 0.003);

  const auto faultsWithCubeAt = [&](double seconds) {
    // At a tempo of 60 a beat lasts a second, so beats and seconds are the same number here.
    return SongFaults(heard, {.tempo = 60, .entities = {{Entity::Kind::Cube, seconds}}}, Difficulty::Easy);
  };
  // Such a short recording may have other faults, so only those that speak of a cube are looked
  // at.
  EXPECT_THAT(faultsWithCubeAt(1), testing::Not(Contains(HasSubstr("cube"))));
  EXPECT_THAT(faultsWithCubeAt(1.025), Contains(HasSubstr("the cube at beat 1.025")));
}

TEST(FullComboProof, FindsTheFirstBeatThatNoRunnerCanClear) {
  const auto cube = [](double beat, int lane) { return Entity{Entity::Kind::Cube, beat, lane}; };
  const auto sting = [](double beat, int lane) { return Entity{Entity::Kind::Sting, beat, lane}; };
  // No beat means that the level can be cleared. Lanes run from -2 to 2, so four stings side by
  // side leave only lane 2 open.
  const struct {
    const char* name;
    std::vector<Entity> entities;
    std::optional<double> impossibleAt;
  } cases[] = {
      {"across in time", {cube(1, -2), cube(2, 2)}, {}},
      {"across too late", {cube(1, -2), cube(1.5, 2)}, 1.5},
      {"a bonus may be left", {cube(1, -2), {Entity::Kind::Bonus, 1, 2}}, {}},
      {"round a sting", {cube(1, 0), sting(1.5, 0), cube(2, 0)}, {}},
      {"a sting just behind a cube", {cube(1, 0), sting(1.1, 0)}, 1.1},
      {"a wall with a gap", {sting(1, -2), sting(1, -1), sting(1, 0), sting(1, 1)}, {}},
      {"a gap too far from the next cube", {sting(1, -2), sting(1, -1), sting(1, 0), sting(1, 1), cube(1.5, -2)}, 1.5}};
  for (const auto& test : cases) {
    EXPECT_EQ(FirstImpossibleBeat({.tempo = 60, .entities = test.entities}, 4), test.impossibleAt) << test.name;
  }
}

}  // namespace
}  // namespace bake
