// How fast the game's own steps run a level without drawing: the densest level from its ready screen to its end, in
// the processor time of the steps alone. The driver's steering between the steps is timed apart, for comparison.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "bench/bench.h"
#include "bench/harness.h"

namespace marvolune::bench {
namespace {

constexpr double kSpeedGoal = 500;
constexpr double kSlowestFrameGoalSeconds = 2e-3;
// The result's first step comes in whole within this: its panel, its counting numbers, then its hit rates' bars.
constexpr double kResultSeconds = 2.5;
constexpr const char* kProcess = "the driver's game in virtual time at 60 frames a second, without drawing";

struct PlayedRun {
  DensestLevel level;
  double gameSeconds = 0;
  double wallSeconds = 0;       // of the whole run as the driver plays it, steering and all
  double processorSeconds = 0;  // of the whole run, likewise
  std::vector<double> frames;   // the processor seconds of each step
  std::vector<double> result;   // likewise, of the steps after the run's end while its result comes in
  int threads = 0;
};

PlayedRun PlayDensestLevel() {
  PlayedRun run{.level = FindDensestLevel()};
  Harness harness;
  harness.LaunchToMenu();
  harness.PressPlay(run.level.level);
  harness.ClearFrames();
  const double gameStart = harness.host->Seconds(), processorStart = ProcessCpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  harness.PlayPerfectly();
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  run.processorSeconds = ProcessCpuSeconds() - processorStart;
  run.gameSeconds = harness.host->Seconds() - gameStart;
  run.frames = harness.FrameSeconds();
  run.threads = ThreadCount();
  harness.ClearFrames();
  harness.driver->Seconds(kResultSeconds);
  run.result = harness.FrameSeconds();
  return run;
}

}  // namespace

MARVOLUNE_BENCH(DensestLevelSpeed,
                "the densest level, the game's steps without drawing (their processor time, against the song's)",
                "500 times real time") {
  const PlayedRun run = PlayDensestLevel();
  const double steps = std::accumulate(run.frames.begin(), run.frames.end(), 0.0);
  const double factor = run.gameSeconds / steps;
  return {fmt::format("{:.0f} times real time (level {}: {:.0f} s of song in {:.2f} s of steps; with the driver's "
                      "steering {:.0f} times in processor time, {:.0f} on the clock)",
                      factor, run.level.level, run.gameSeconds, steps, run.gameSeconds / run.processorSeconds,
                      run.gameSeconds / run.wallSeconds),
          factor >= kSpeedGoal, fmt::format("{} (threads: {})", kProcess, run.threads)};
}

// The steps that end the run and show its result are among the run's, as the player feels them.
MARVOLUNE_BENCH(SlowestRunFrame, "the slowest step of that run, without drawing (processor time of all threads)",
                "under 2 ms") {
  const PlayedRun run = PlayDensestLevel();
  std::vector<double> frames = run.frames;
  frames.insert(frames.end(), run.result.begin(), run.result.end());
  const auto slowestStep = std::ranges::max_element(frames);
  const auto number = slowestStep - frames.begin() + 1;
  std::ranges::sort(frames);
  const double slowest = frames.back(), median = frames[frames.size() / 2];
  const double p99 = frames[frames.size() * 99 / 100];
  return {fmt::format("{:.2f} ms (step {} of {}, the run's end at {}; 99th {:.2f}, median {:.3f})", slowest * 1e3,
                      number, frames.size(), run.frames.size(), p99 * 1e3, median * 1e3),
          slowest < kSlowestFrameGoalSeconds, fmt::format("{} (threads: {})", kProcess, run.threads)};
}

}  // namespace marvolune::bench
