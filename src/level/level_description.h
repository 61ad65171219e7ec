#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "level/beat_model.h"

// A level's description: the JSON text in its bundle that puts every object on a beat and schedules the lighting.
namespace marvolune {

struct MusicData {
  std::string filename;  // of the music asset, without folder or ".mp3"
  float bpm = 0;
  std::string extension;
  float runBeats = 0;
  FIELDS(filename, bpm, extension, runBeats)
};

struct BeatEntity {
  float beat = 0;
  int volume = 0;  // for a fake: how far ahead it rides, which also names it to its end
  int key = 0;     // the lane
  float width = 0;
  std::string datamodel;  // its label follows the last underscore
  FIELDS(beat, volume, key, width, datamodel)
};

struct AmbientEntity {
  float beat = 0;
  std::vector<std::string> ambient;  // colours as "#RRGGBB" or "#RRGGBBAA"
  std::vector<std::string> albedo;
  std::vector<float> hdrIntensity;
  std::vector<float> cameraSet;
  std::vector<int> laserSwitch;  // 1 is on
  FIELDS(beat, ambient, albedo, hdrIntensity, cameraSet, laserSwitch)
};

struct LevelJsonModel {
  MusicData musicData;
  std::vector<BeatEntity> entities;  // in the order the track takes them
  std::vector<AmbientEntity> ambient;
  FIELDS(musicData, entities, ambient)
};

// What a description makes of a run. The queues keep the file's order.
struct LevelRunData {
  std::deque<BeatModel> BeatModels;
  std::deque<BeatModel> FunctionBeatModels;
  std::deque<AmbientModel> AmbientModels;
  int BeatModelsCount = 0;  // cubes up to the end marker
  int JiucaiModelsCount = 0;
  float LastBeatSeconds = 0;  // of the song, where the furthest object or end marker stands
};

namespace LevelDescription {

// The names of the two assets in the bundle "level" + number.
std::string JsonName(int level);
std::string MusicName(const std::string& filename);

// Null if the text is no JSON object.
std::optional<LevelJsonModel> Read(const std::string& text);
// Why a run can't be built on it, or empty: a tempo not above 0, no end marker, or no lighting.
std::string Refusal(const LevelJsonModel& level);
LevelRunData Build(const LevelJsonModel& level);

// "track_Cube" gives "Cube".
std::string LabelOf(const std::string& datamodel);
// All zeros for a text that isn't a colour, so that later slots keep their places.
Color ParseColor(std::string_view text);

// The glow of the runner, from the first lighting change, if it has the slots.
std::optional<Color> PlayerTint(const AmbientModel& first);
// The colour of the scenery's particles.
std::optional<Color> ParticleColor(const AmbientModel& first);

}  // namespace LevelDescription
}  // namespace marvolune
