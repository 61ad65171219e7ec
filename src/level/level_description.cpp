/*
 * Turns a level's JSON into the beats, counts and lighting that a run uses. `Read` parses the
 * text, `Refusal` then says whether the result can be played, and `Build` expects a level that
 * passed. `PlayerTint` and `ParticleColor` work on the first lighting entry that `Build` made.
 * Nothing is kept between calls.
 */
#include "level/level_description.h"

#include <algorithm>

#include "app/util/color_tool.h"
#include "data/loading/asset_loader.h"
#include "engine/text/markup.h"
#include "level/game_beat_label.h"

namespace marvolune::LevelDescription {
namespace {

// The slots of the first lighting change that the loader itself reads.
constexpr size_t kPlayerSlot = 2;
// Slots count from 0, so this one needs at least five colours.
constexpr size_t kParticleSlot = 4;

std::string Lower(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// The model name is cut to its label and lowered, because the cube and target predicates compare
// exactly: "Item_Cube-Rise" becomes "cube-rise".
BeatModel BeatOf(const BeatEntity& entity, const MusicData& music) {
  BeatModel beat;
  beat.TrackIndex = entity.key;
  beat.Bpm = music.bpm;
  beat.Beat = entity.beat;
  beat.Volume = static_cast<float>(entity.volume);
  beat.RunBeats = music.runBeats;
  beat.Width = entity.width;
  beat.ModelName = Lower(LabelOf(entity.datamodel));
  return beat;
}

// Unreadable colours are still added, so the later ones keep their slots.
AmbientModel AmbientOf(const AmbientEntity& entity, const MusicData& music) {
  AmbientModel ambient;
  ambient.Beat = entity.beat;
  ambient.Bpm = music.bpm;
  for (const std::string& text : entity.ambient) ambient.Ambient.push_back(ParseColor(text));
  for (const std::string& text : entity.albedo) ambient.Albedo.push_back(ParseColor(text));
  ambient.HDRIntensity = entity.hdrIntensity;
  ambient.CameraSet = entity.cameraSet;
  for (int value : entity.laserSwitch) ambient.LaserSwitch.push_back(value == 1);
  return ambient;
}

// Part of the label is enough, in any case: "x_EndEntity2" is an end marker too.
bool IsEnd(const BeatEntity& entity) {
  return GameBeatLabel::Contains(LabelOf(entity.datamodel), GameBeatLabel::EndEntity);
}

}  // namespace

std::string JsonName(int level) {
  return AssetBundleModel::AbResPrefix + ("Json/level/level" + std::to_string(level)) + ".json";
}

std::string MusicName(const std::string& filename) {
  return AssetBundleModel::AbResPrefix + ("Audio/music/" + filename) + ".mp3";
}

std::optional<LevelJsonModel> Read(const std::string& text) { return TryFromJson<LevelJsonModel>(text); }

// An empty result means playable. The negated tempo test also refuses NaN, which `bpm <= 0` would
// let through.
std::string Refusal(const LevelJsonModel& level) {
  // Beats become seconds by dividing by the tempo.
  if (!(level.musicData.bpm > 0)) return "its tempo is not above 0";
  // Without a marker `endBeat` would stay 0 in `Build`, and counting would stop at the first beat
  // from 0 on.
  if (std::ranges::none_of(level.entities, IsEnd)) return "it has no end marker";
  if (level.ambient.empty()) return "it has no lighting";
  return {};
}

// Counting needs a second pass, since the last marker is known only after the first. It follows
// file order and includes the beat it stops at: with cubes at 4, 8 and 16 and the marker at 12, it
// counts two.
LevelRunData Build(const LevelJsonModel& level) {
  LevelRunData data;
  float endBeat = 0;
  for (const BeatEntity& entity : level.entities) {
    BeatModel beat = BeatOf(entity, level.musicData);
    const bool function = GameBeatLabel::isFunctionModel(beat.ModelName);
    if (!function) data.LastBeatSeconds = std::max(data.LastBeatSeconds, beat.BeatTime());
    (function ? data.FunctionBeatModels : data.BeatModels).push_back(beat);
    // The last end marker in the file counts.
    if (IsEnd(entity)) endBeat = entity.beat;
  }
  for (const BeatModel& beat : data.BeatModels) {
    if (GameBeatLabel::IsCube(beat.ModelName)) ++data.BeatModelsCount;
    if (GameBeatLabel::IsJiucai(beat.ModelName)) ++data.JiucaiModelsCount;
    if (beat.Beat >= endBeat) break;
  }
  for (const AmbientEntity& entity : level.ambient) data.AmbientModels.push_back(AmbientOf(entity, level.musicData));
  return data;
}

// "a_b_cube" gives "cube", and text without an underscore is returned whole.
std::string LabelOf(const std::string& datamodel) {
  const size_t underscore = datamodel.rfind('_');
  return underscore == std::string::npos ? datamodel : datamodel.substr(underscore + 1);
}

// Text without a leading '#', or that the engine can't read, becomes black with alpha 0.
Color ParseColor(std::string_view text) {
  return engine::ParseColor(text.starts_with('#') ? text : std::string_view()).value_or(Color(0, 0, 0, 0));
}

// Both lists need three entries, as the colour and its intensity share a slot.
std::optional<Color> PlayerTint(const AmbientModel& first) {
  if (first.Ambient.size() <= kPlayerSlot || first.HDRIntensity.size() <= kPlayerSlot) return std::nullopt;
  return ColorUtility::EmissionColor2(first.Ambient[kPlayerSlot], first.HDRIntensity[kPlayerSlot]);
}

std::optional<Color> ParticleColor(const AmbientModel& first) {
  if (first.Ambient.size() <= kParticleSlot) return std::nullopt;
  return first.Ambient[kParticleSlot];
}

}  // namespace marvolune::LevelDescription
