// How fast the run goes without drawing: the densest level from its ready screen to its end.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "bench/bench.h"
#include "bench/harness.h"

namespace marvolune::bench {
namespace {

struct PlayedRun {
  DensestLevel level;
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<double> frames;  // the CPU seconds of each step
};

PlayedRun PlayDensestLevel() {
  PlayedRun run{.level = FindDensestLevel()};
  Harness harness;
  harness.LaunchToMenu();
  harness.PressPlay(run.level.level);
  harness.ClearFrames();
  const double gameStart = harness.host->Seconds();
  const auto wallStart = std::chrono::steady_clock::now();
  harness.PlayPerfectly();
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  run.gameSeconds = harness.host->Seconds() - gameStart;
  run.frames = harness.FrameSeconds();
  return run;
}

}  // namespace

MARVOLUNE_BENCH(DensestLevelSpeed, "the densest level, played perfectly without drawing at 60 frames a second",
                "100 times faster than real time") {
  const PlayedRun run = PlayDensestLevel();
  const double factor = run.gameSeconds / run.wallSeconds;
  return {fmt::format("{:.0f} times (level {}, {:.0f} s in {:.2f} s)", factor, run.level.level, run.gameSeconds,
                      run.wallSeconds),
          factor >= 100};
}

MARVOLUNE_BENCH(SlowestRunFrame, "the slowest frame of that run, without drawing (CPU time of the thread)",
                "under 2 ms") {
  const PlayedRun run = PlayDensestLevel();
  std::vector<double> frames = run.frames;
  std::ranges::sort(frames);
  const double slowest = frames.back(), median = frames[frames.size() / 2];
  const double p99 = frames[frames.size() * 99 / 100];
  return {fmt::format("{:.2f} ms (99th {:.2f}, median {:.3f}, {} frames)", slowest * 1e3, p99 * 1e3, median * 1e3,
                      frames.size()),
          slowest < 2e-3};
}

}  // namespace marvolune::bench
