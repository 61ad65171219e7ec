// The CPU time of the game's frames from launch to a menu that shows its songs, and from a press of play to the
// loaded level. Virtual time runs the scripted waits (the splash's, the start sound's) at no cost, so what is left is
// the work of the frames on the way.
#include <fmt/format.h>

#include <algorithm>

#include "bench/bench.h"
#include "bench/harness.h"

namespace marvolune::bench {

MARVOLUNE_BENCH(LaunchToMenu, "launch to a usable menu (CPU time of the frames)", "0.5 s") {
  Harness harness;
  harness.LaunchToMenu();
  const double seconds = harness.startSeconds + harness.CpuSeconds();
  return {fmt::format("{:.3f} s (start {:.3f} s, then {} frames)", seconds, harness.startSeconds,
                      harness.FrameSeconds().size()),
          seconds <= 0.5};
}

MARVOLUNE_BENCH(PlayToLevelLoaded, "play pressed to level loaded, for the densest level (CPU time of the frames)",
                "0.3 s") {
  const DensestLevel level = FindDensestLevel();
  Harness harness;
  harness.LaunchToMenu();
  harness.ClearFrames();
  harness.PressPlay(level.level);
  const double seconds = harness.CpuSeconds();
  return {fmt::format("{:.3f} s ({} frames, the slowest {:.1f} ms)", seconds, harness.FrameSeconds().size(),
                      std::ranges::max(harness.FrameSeconds()) * 1e3),
          seconds <= 0.3};
}

}  // namespace marvolune::bench
