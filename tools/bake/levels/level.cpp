/*
 * Turns a Level into JSON by filling format strings, in which doubled braces stand for single
 * ones. Text goes in unescaped, so the music's name, the labels and the colours must hold no
 * quotes or backslashes.
 */
#include "bake/levels/level.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kMiddleLaneKey = 7;  // keys fall from left to right

// Lane -2 becomes key 9, and lane 2 becomes key 5.
std::string EntityJson(const Entity& entity) {
  return fmt::format(R"(  {{"beat": {:.4f}, "volume": {}, "key": {}, "width": 1, "datamodel": "track_{}"}})",
                     entity.beat, entity.volume, kMiddleLaneKey - entity.lane, entity.label);
}

std::string LightingJson(const Lighting& lighting) {
  // The colours' separator closes one quote and opens the next, and the pattern supplies the
  // outermost two: a and b give ["a", "b"], for ambient and albedo alike.
  return fmt::format(R"(  {{"beat": {0}, "ambient": ["{1}"], "albedo": ["{1}"], "hdrIntensity": [{2:.2f}], )"
                     R"("cameraSet": [], "laserSwitch": [{3}]}})",
                     lighting.beat, fmt::format("{}", fmt::join(lighting.colors, R"(", ")")),
                     fmt::join(lighting.intensities, ", "), fmt::join(lighting.lasers, ", "));
}

}  // namespace

std::string LevelJson(const Level& level, std::string_view musicName) {
  std::vector<std::string> entities, ambient;
  for (const Entity& entity : level.entities) entities.push_back(EntityJson(entity));
  for (const Lighting& lighting : level.lighting) ambient.push_back(LightingJson(lighting));
  // Joining puts commas between items alone, so an empty list still leaves valid brackets.
  return fmt::format(R"({{"musicData": {{"filename": "{}", "bpm": {}, "extension": "mp3", "runBeats": 0}},
"entities": [
{}],
"ambient": [
{}]}}
)",
                     musicName, level.tempo, fmt::join(entities, ",\n"), fmt::join(ambient, ",\n"));
}

}  // namespace bake
