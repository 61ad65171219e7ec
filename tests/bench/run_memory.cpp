// The resident size of the game without drawing, and how it grows over many runs.
#include <fmt/format.h>

#include <algorithm>

#include "bench/bench.h"
#include "bench/harness.h"

namespace marvolune::bench {

MARVOLUNE_BENCH(RunMemory,
                "memory without drawing, and its growth over 50 runs of the densest level (menu, run, result, menu)",
                "200 MB; 2 %") {
  constexpr int kRuns = 50;
  const DensestLevel level = FindDensestLevel();
  Harness harness;
  harness.LaunchToMenu();
  // Growth counts from the menu after the first run, which has loaded everything a run needs once. The song covers'
  // cache goes on filling for a few runs more, so growth after the fifth is shown too: it should be none.
  constexpr int kWarmRuns = 5;
  long most = ResidentBytes(), afterFirst = 0, afterWarm = 0;
  for (int run = 0; run < kRuns; ++run) {
    harness.PressPlay(level.level);
    most = std::max(most, ResidentBytes());
    harness.PlayPerfectly();
    most = std::max(most, ResidentBytes());
    harness.LeaveResult();
    harness.ClearFrames();
    most = std::max(most, ResidentBytes());
    if (run == 0) afterFirst = ResidentBytes();
    if (run + 1 == kWarmRuns) afterWarm = ResidentBytes();
  }
  const long afterLast = ResidentBytes();
  const auto growth = [&](long from) { return 100.0 * static_cast<double>(afterLast - from) / from; };
  constexpr double kMegabyte = 1 << 20;
  return {fmt::format("{:.0f} MB at most; {:+.1f} % from the menu after run 1 to that after run {} ({:.1f} -> {:.1f} "
                      "MB; {:+.1f} % from run {})",
                      most / kMegabyte, growth(afterFirst), kRuns, afterFirst / kMegabyte, afterLast / kMegabyte,
                      growth(afterWarm), kWarmRuns),
          most <= 200 * kMegabyte && growth(afterFirst) <= 2};
}

}  // namespace marvolune::bench
