// The game's own program in a window, as a player starts it on a profile that has been played before: how soon it
// shows its first frame and its menu with the songs' covers, and what the menu costs while nobody touches it. And,
// in the driver, how long a press of play takes to load a level.
#include <fmt/format.h>

#include <algorithm>

#include "bench/bench.h"
#include "bench/harness.h"
#include "bench/real_game.h"

namespace marvolune::bench {
namespace {

// The benchmark's texts below repeat these numbers by hand ("the median of 5", "0.25 s; 0.35 s",
// "over 10 s"), so a change here needs one there too.
constexpr int kLaunches = 5;
constexpr double kFirstFrameGoal = 0.25, kMenuGoal = 0.35;
// Counted from the program's start, not from each call: the waits on one launch share these 60 s.
constexpr double kPatience = 60;
constexpr double kIdleSeconds = 10, kIdleGoalCores = 1;

// Sorts its own copy, so the caller's launches stay in order. `values` mustn't be empty; of five
// it takes index 2, the third smallest, and of an even count the upper of the middle two.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The game inherits this process's environment, so the LP_NUM_THREADS read here is the one it ran
// with.
std::string InAWindow(int threads) {
  return fmt::format(
      "marvolune, the game's program, in a 540x960 window under Xvfb (threads: {}; the rasteriser's "
      "LP_NUM_THREADS={})",
      threads, std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "unset");
}

}  // namespace

MARVOLUNE_BENCH(Launch,
                "launch of the game's program in a window on a returning player's profile, past the first starts' "
                "flashing-lights notice, from its start to its first frame; to the menu's first frame with the songs' "
                "covers in (the median of 5); beside the first frame of the floor, a bare window that only clears its "
                "screen, started in turns with the game",
                "0.25 s; 0.35 s") {
  // Declared before any game, so destroyed after it: each game has quit before its profile and its
  // X server go.
  const VirtualScreen screen;
  const TempFolder profile;
  MakeReturningProfile(screen, profile.path);
  std::vector<double> first, menu, covers, floorFirst;
  int threads = 0;
  for (int launch = 0; launch < kLaunches; ++launch) {
    // The bare window has closed by the time this returns, so it never runs alongside the game.
    floorFirst.push_back(MeasureFloor(screen).firstFrame);
    GameProcess game(screen, profile.path);
    // Lines are stamped as they are read, so waiting for them one after another doesn't delay the
    // later figures.
    first.push_back(game.WaitFor(kFirstFrame, kPatience));
    menu.push_back(game.WaitFor(kMenuFrame, kPatience));
    // Gives the last cover's own time, without the quiet stretch: a last cover at 0.3 s is known
    // at about 3.3 s, yet counts as 0.3.
    covers.push_back(game.LastBeforeQuiet(kCoverShown, kCoversQuietSeconds, kPatience));
    // Read from /proc, so while the game still runs; the last launch's count is the one reported.
    threads = game.Threads();
  }
  const double firstFrame = Median(first), withCovers = Median(covers);
  return {fmt::format("{:.2f} s; {:.2f} s (first frames {:.2f}-{:.2f} s; the menu's first frame, before its covers, "
                      "{:.2f} s; with its covers {:.2f}-{:.2f} s; the floor's first frame {:.2f} s, {:.2f}-{:.2f} s)",
                      firstFrame, withCovers, std::ranges::min(first), std::ranges::max(first), Median(menu),
                      std::ranges::min(covers), std::ranges::max(covers), Median(floorFirst),
                      std::ranges::min(floorFirst), std::ranges::max(floorFirst)),
          firstFrame <= kFirstFrameGoal && withCovers <= kMenuGoal, InAWindow(threads)};
}

MARVOLUNE_BENCH(IdleMenu,
                "a menu that nobody touches, in the game's program: processor time over 10 s, after its covers are in",
                "1 core") {
  const VirtualScreen screen;
  const TempFolder profile;
  MakeReturningProfile(screen, profile.path);
  GameProcess game(screen, profile.path);
  game.LastBeforeQuiet(kCoverShown, kCoversQuietSeconds, kPatience);
  const double before = game.ProcessorSeconds(), from = game.Seconds();
  GameProcess::Sleep(kIdleSeconds);
  // Divides by the time measured, as a sleep can overrun. All threads count: 5 s of processor time
  // in 10 s is 0.5 cores, and several busy threads can pass 1.
  const double cores = (game.ProcessorSeconds() - before) / (game.Seconds() - from);
  return {fmt::format("{:.2f} cores", cores), cores <= kIdleGoalCores, InAWindow(game.Threads())};
}

MARVOLUNE_BENCH(PlayToLevelLoaded,
                "play pressed to level loaded, for the densest level (processor time of the driver's frames)",
                "0.3 s") {
  const DensestLevel level = FindDensestLevel();
  Harness harness;
  harness.LaunchToMenu();
  // Keeps the launch's frames out of the figures for the press.
  harness.ClearFrames();
  harness.PressPlay(level.level);
  const double seconds = harness.CpuSeconds();
  return {fmt::format("{:.3f} s ({} frames, the slowest {:.1f} ms)", seconds, harness.FrameSeconds().size(),
                      std::ranges::max(harness.FrameSeconds()) * 1e3),
          seconds <= 0.3, ThisProcess("the driver's game in virtual time, without drawing")};
}

}  // namespace marvolune::bench
