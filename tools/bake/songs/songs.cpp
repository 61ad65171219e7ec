/*
 * Plans one job per score, which turns it into a level bundle and a preview bundle. The score is
 * arranged once, and that arrangement feeds both the track design and the mix, so cubes and notes
 * share one source. The mix is then encoded, decoded again and checked, and nothing is output
 * unless the check finds no fault.
 */
#include "bake/songs/songs.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/audio/mp3.h"
#include "bake/audio/spectrum.h"
#include "bake/files.h"
#include "bake/levels/designer.h"
#include "bake/levels/lighting.h"
#include "bake/music/mixer.h"
#include "bake/songs/checks.h"
#include "bake/songs/song_file.h"

namespace bake {
namespace {

constexpr double kPreviewFadeIn = 0.4, kPreviewFadeOut = 1.5;  // seconds
constexpr double kPreviewLeadBars = 2;

// The hook, with the end of its run-up; it fades at both ends because the menu loops it.
Audio Preview(const Audio& recording, const Score& score, const Path& source) {
  // Takes the first drop if the form has several.
  const auto drop = std::ranges::find(score.sections, SectionKind::Drop, &Section::kind);
  if (drop == score.sections.end()) throw Error(source, "the form has no drop");
  // A drop less than two bars into the song would give a negative beat, so the preview then starts
  // at 0.
  const double firstBeat = std::max(0.0, drop->beat - kPreviewLeadBars * kBeatsPerBar);
  Audio preview(recording.begin() + FrameCount(score.Seconds(firstBeat)),
                recording.begin() + FrameCount(score.Seconds(drop->EndBeat())));
  Fade(preview, kPreviewFadeIn, kPreviewFadeOut);
  return preview;
}

void BakeSong(const SongFile& song, const Path& style, const Path& instruments, Outputs& outputs) {
  const Sheet sheet = ReadSheet(song.path);
  const Score score = ReadScore(sheet);
  const Arrangement arrangement = Arrange(score, ReadSheet(style));
  const Difficulty difficulty = ReadDifficulty(sheet);
  const Level level{.tempo = score.tempo,
                    .entities = DesignTrack(score, arrangement, difficulty),
                    .lighting = DesignLighting(score, ReadPalette(sheet.Head().Get("colors")))};

  Orchestra orchestra(ReadSheet(instruments));
  const Audio recording = Mix(score, arrangement, orchestra);
  const std::string music = EncodeMp3(recording);
  // The checks and the bands both use the decoded MP3, the sound that the player gets, rather than
  // the mix.
  const Audio decoded = DecodeMp3(music);
  const std::vector<std::string> faults = SongFaults(decoded, level, difficulty);
  if (!faults.empty()) throw Error(song.path, fmt::format("{}", fmt::join(faults, "; ")));

  // The level's JSON and the file paths in its bundle carry this same name: song 7 gives "song7",
  // inside "bundles/level7".
  const std::string musicName = fmt::format("song{}", song.id);
  outputs.Add(fmt::format("{}{}{}", kBundleFolder, kLevelBundle, song.id),
              Zip({{fmt::format("{}Json/level/level{}.json", kAssetPrefix, song.id), LevelJson(level, musicName)},
                   {fmt::format("{}Audio/music/{}.mp3", kAssetPrefix, musicName), music},
                   {fmt::format("{}Audio/music/{}.bands", kAssetPrefix, musicName), SpectrumTrackOf(decoded)}}));
  // The excerpt is cut from the mix, not from the decoded MP3, so it goes through the encoder only
  // once.
  outputs.Add(fmt::format("{}{}{}", kBundleFolder, kPreviewBundle, song.id),
              Zip({{fmt::format("{}Audio/music/level{}_preview.mp3", kAssetPrefix, song.id),
                    EncodeMp3(Preview(recording, score, song.path))}}));
}

}  // namespace

void PlanSongs(Plan& plan) {
  const Path instruments = plan.content / "songs/instruments.txt";
  for (const SongFile& song : ListSongs(plan)) {
    // The score is read during planning already, because its style file has to be among the inputs
    // for a change there to run the job again.
    const Path style = plan.content / "songs/styles" / (ReadSheet(song.path).Head().Get("style").Word(0) + ".style");
    plan.Add({.name = plan.NameOf(song.path), .inputs = {song.path, style, instruments}, .run = [=](Outputs& outputs) {
                BakeSong(song, style, instruments, outputs);
              }});
  }
}

}  // namespace bake
