/*
 * Measures a decoded song against fixed limits and its level, and gathers the faults as texts
 * instead of stopping at the first. Length, peak and loudness concern the recording alone, and the
 * combo check the level alone; the last loop compares the two, cube by cube.
 */
#include "bake/songs/checks.h"

#include <fmt/format.h>

#include "bake/audio/onset.h"
#include "bake/levels/designer.h"
#include "bake/levels/proof.h"
#include "bake/music/mixer.h"

namespace bake {
namespace {

constexpr double kShortest = 60, kLongest = 120;  // seconds
constexpr double kLoudnessTolerance = 1;          // LU
constexpr double kOnsetTolerance = 0.010;         // seconds
// Wide enough to find a note that the encoder's delay has moved.
constexpr double kOnsetSearch = 0.035;

}  // namespace

std::vector<std::string> SongFaults(const Audio& heard, const Level& level, Difficulty difficulty) {
  std::vector<std::string> faults;
  const double seconds = static_cast<double>(heard.size()) / kSampleRate;
  if (seconds < kShortest || seconds > kLongest) faults.push_back(fmt::format("it lasts {:.0f} seconds", seconds));
  // Full scale is 1, so a peak that only just reaches it counts too.
  if (Peak(heard) >= 1) faults.push_back("it clips");
  if (const double loudness = Loudness(heard); std::abs(loudness - kSongLoudness) > kLoudnessTolerance) {
    faults.push_back(fmt::format("its loudness is {:.1f} LUFS", loudness));
  }
  if (const auto beat = FirstImpossibleBeat(level, DragSpeed(difficulty))) {
    faults.push_back(fmt::format("a full combo is impossible at beat {}", *beat));
  }
  for (const Entity& entity : level.entities) {
    if (entity.kind != Entity::Kind::Cube) continue;
    const double time = level.Seconds(entity.beat);
    // Positive means that the note is heard after the cube: an onset at 1.012 s for a cube at
    // 1.000 s is reported as 12 ms.
    if (const double error = ClearestOnset(heard, time, kOnsetSearch) - time; std::abs(error) > kOnsetTolerance) {
      faults.push_back(fmt::format("the cube at beat {} is {:.0f} ms from its note", entity.beat, error * 1000));
    }
  }
  return faults;
}

}  // namespace bake
