// A level's description, from the bundle that the song server hands over, through what a run's load makes of it.

#include "harness.h"
#include "level/level_description.h"

namespace {

float Sum(const marvolune::BeatModel& beat) { return beat.BeatTime() + beat.RunBeatsTime() + beat.WidthTime(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace marvolune;
  const std::optional<LevelJsonModel> level = LevelDescription::Read(std::string(fuzz::Text(data, size)));
  if (!level || !LevelDescription::Refusal(*level).empty()) return 0;
  const LevelRunData run = LevelDescription::Build(*level);
  float total = 0;
  for (const BeatModel& beat : run.BeatModels) total += Sum(beat);
  for (const BeatModel& beat : run.FunctionBeatModels) total += Sum(beat);
  const AmbientModel& first = run.AmbientModels.front();
  LevelDescription::PlayerTint(first);
  LevelDescription::ParticleColor(first);
  for (const AmbientModel& ambient : run.AmbientModels) total += ambient.BeatTime();
  // Keeps the sums from being left out.
  volatile float kept = total;
  (void)kept;
  return 0;
}
