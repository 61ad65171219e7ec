// The resident size of the game: its own program in a window, at the menu and in a run; the driver's game over a long
// monkey session with pictures drawn; and how the driver's game grows over many runs, drawn alike.
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/start/game.h"
#include "app/state/run_model.h"
#include "bench/bench.h"
#include "bench/harness.h"
#include "bench/real_game.h"
#include "drive/screen.h"
#include "engine/core/date_time.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/scene/scenes.h"
#include "platform/window/offscreen_display.h"

namespace marvolune::bench {
namespace {

namespace fs = std::filesystem;
constexpr double kMegabyte = 1 << 20;
constexpr double kPatience = 60;
constexpr int kMostNoticePresses = 10;
constexpr double kPressSeconds = 1;  // between presses, for what they open or close to come to rest
constexpr std::string_view kOwnSongsTab = "@My songs";

// The presses, in pixels from the top left, that close the notices of a start and then press the first play button of
// the player's own songs, once the menu is at rest: the driver plays a copy of the profile at the window's size and
// date, and finds them where the game lays them out alike in both.
std::vector<engine::Vec2> WayToPlay(const fs::path& profile) {
  const TempFolder copy;
  for (const fs::directory_entry& entry : fs::directory_iterator(profile)) {
    if (entry.is_regular_file()) fs::copy(entry.path(), copy / entry.path().filename());
  }
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  drive::VirtualHost host(
      {.profile = copy.path, .size = {540, 960}, .date = engine::DateTime::FromUnixSeconds(now).ToLocal()});
  engine::Engine engine(host);
  drive::Driver driver(host);
  StartGame();
  driver.WaitUntil([&] { return engine::Scenes::ActiveName() == "MenuScene" && driver.IsVisible("LevelItemImg"); },
                   "the menu's songs");
  driver.Seconds(kCoversQuietSeconds);
  std::vector<engine::Vec2> presses;
  const auto centreOf = [](std::string_view name) {
    return drive::Flipped(drive::Screen::CentreOf(*drive::Screen().Find(name).front()));
  };
  for (int notices = 0; driver.IsVisible("NoticePop"); ++notices) {
    if (notices == kMostNoticePresses) throw std::runtime_error("the notices don't close");
    driver.WaitReady("NoticePop/CloseBtn");
    presses.push_back(centreOf("NoticePop/CloseBtn"));
    driver.Tap("NoticePop/CloseBtn");
    driver.Seconds(kPressSeconds);
  }
  // The list may open on songs that this player has yet to unlock: their own are a tab away.
  driver.WaitReady(kOwnSongsTab);
  presses.push_back(centreOf(kOwnSongsTab));
  driver.Tap(kOwnSongsTab);
  driver.Seconds(kPressSeconds);
  driver.WaitReady("PlayBtn");
  presses.push_back(centreOf("PlayBtn"));
  engine::Application::Get().End();
  driver.Frames(1);
  return presses;
}

// The driver's display, watched in some frames as a window is in all of them: the pictures that those frames draw
// need what the screens that the monkey reaches need, at a tenth of the time.
class SometimesWatched : public platform::OffscreenDisplay {
 public:
  using OffscreenDisplay::OffscreenDisplay;
  bool IsWatched() const override { return watched; }
  bool watched = false;
};

// "143 MB = floor 74 + 69 MB"
std::string AboveFloor(long bytes, const Floor& floor) {
  return fmt::format("{:.0f} MB = floor {:.0f} + {:.0f} MB", bytes / kMegabyte, floor.residentBytes / kMegabyte,
                     (bytes - floor.residentBytes) / kMegabyte);
}

std::string FloorProcess(const Floor& floor, std::string_view how) {
  return fmt::format("the floor in marvolune-bare-window, {} (threads: {})", how, floor.threads);
}

}  // namespace

MARVOLUNE_BENCH(RealMemory,
                "memory of the game's program in a window, as the floor (a bare window that only clears its screen) "
                "and the game's own above it: at a menu left alone for 10 s after its covers are in; the most in the "
                "first 15 s of a run of the first of the player's own songs",
                "floor + 45 MB; floor + 70 MB") {
  constexpr double kMenuSeconds = 10, kRunSeconds = 15, kLoadSeconds = 3, kSampleSeconds = 0.1;
  constexpr double kMenuGoal = 45 * kMegabyte, kRunGoal = 70 * kMegabyte;
  const VirtualScreen screen;
  const TempFolder profile;
  MakeReturningProfile(screen, profile.path);
  const std::vector<engine::Vec2> presses = WayToPlay(profile.path);
  const Floor floor = MeasureFloor(screen);

  GameProcess game(screen, profile.path);
  game.LastBeforeQuiet(kCoverShown, kCoversQuietSeconds, kPatience);
  GameProcess::Sleep(kMenuSeconds);
  const long menu = game.ResidentBytes();
  game.KeepMap("menu");
  for (const engine::Vec2 press : presses) {
    game.Xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", press.x, press.y));
    GameProcess::Sleep(kPressSeconds);
  }
  game.WaitFor(kRunFrame, game.Seconds() + kPatience);
  GameProcess::Sleep(kLoadSeconds);
  // The ready screen waits for a press; the finger then stays down, and the runner runs straight on.
  game.Xdotool("mousemove --window %1 270 595 mousedown 1");
  long run = 0;
  for (const double end = game.Seconds() + kRunSeconds; game.Seconds() < end; GameProcess::Sleep(kSampleSeconds)) {
    const long now = game.ResidentBytes();
    if (now > run) game.KeepMap("run");
    run = std::max(run, now);
  }
  game.Xdotool("mouseup 1");
  return {fmt::format("{}; {}", AboveFloor(menu, floor), AboveFloor(run, floor)),
          menu - floor.residentBytes <= kMenuGoal && run - floor.residentBytes <= kRunGoal,
          fmt::format("marvolune, the game's program, in a 540x960 window under Xvfb (threads: {}); {}", game.Threads(),
                      FloorProcess(floor, "in the same window"))};
}

MARVOLUNE_BENCH(
    MonkeySessionMemory,
    "the most memory of a long monkey session in the driver (1,500 events, back to the menu after every "
    "500), drawing every tenth frame as a window would, as the floor (a bare window drawn off the screen as "
    "the driver's is) and the game's own above it, and the step that reached it",
    "floor + 100 MB") {
  constexpr int kEvents = 1500, kEventsBetweenReturns = 500, kFramesADrawing = 10;
  constexpr double kGoal = 100 * kMegabyte;
  const Floor floor = [] {
    const VirtualScreen screen;
    return MeasureFloor(screen, true);
  }();
  Harness harness;
  harness.LaunchToMenu();
  auto& display = harness.host->Emplace<platform::Display, SometimesWatched>(platform::PixelSize{540, 960});
  int frame = 0;
  harness.beforeStep = [&] { display.watched = ++frame % kFramesADrawing == 0; };
  // Where the most came, for whoever sets out to lower it: the monkey's sessions differ, and so do their peaks.
  std::string scene;
  int sceneBegan = 0;
  long highest = 0;
  size_t highestQuality = 0;  // that the session has been at so far
  std::string reached = "while the menu was reached";
  harness.afterStep = [&] {
    if (engine::Scenes::ActiveName() != scene) {
      scene = engine::Scenes::ActiveName();
      sceneBegan = frame;
    }
    static constexpr std::string_view kQualities[] = {"Low", "High", "Ultra"};
    const size_t quality =
        std::min(static_cast<size_t>(Context::Root()->Get<IRunModel>().renderQuality), std::size(kQualities) - 1);
    highestQuality = std::max(highestQuality, quality);
    const long peak = PeakResidentBytes();
    if (peak <= highest) return;
    highest = peak;
    KeepMemoryMap(0, "monkey-session-most");
    reached = fmt::format("in step {} of {}, {} at {} (at most {} so far)", frame - sceneBegan + 1, scene,
                          display.watched ? "drawn" : "not drawn", kQualities[quality], kQualities[highestQuality]);
  };
  for (int done = 0, seed = 1; done < kEvents; done += kEventsBetweenReturns, ++seed) {
    harness.driver->Monkey(kEventsBetweenReturns, seed);
    harness.driver->ReturnToMenu();
  }
  harness.afterStep = nullptr;
  KeepMemoryMap(0, "monkey-session-end");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long most = usage.ru_maxrss * 1024;
  return {fmt::format("{} at most, {}; {} at its end", AboveFloor(most, floor), reached,
                      AboveFloor(ResidentBytes(), floor)),
          most - floor.residentBytes <= kGoal,
          ThisProcess(fmt::format("the driver's game in virtual time, drawing offscreen (LP_NUM_THREADS={})",
                                  std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "unset")) +
              "; " + FloorProcess(floor, "drawn off the screen")};
}

// It draws as the monkey session does: a game that never draws holds less than the floor, whose window draws.
MARVOLUNE_BENCH(RunMemoryGrowth,
                "memory growth of the driver's game over 50 runs of the densest level (menu, run, result, menu), "
                "drawing every tenth frame as a window would, with the floor (a bare window drawn off the screen as "
                "the driver's is) and the game's own above it",
                "2 %") {
  constexpr int kRuns = 50, kFramesADrawing = 10;
  const DensestLevel level = FindDensestLevel();
  const Floor floor = [] {
    const VirtualScreen screen;
    return MeasureFloor(screen, true);
  }();
  Harness harness;
  harness.LaunchToMenu();
  auto& display = harness.host->Emplace<platform::Display, SometimesWatched>(platform::PixelSize{540, 960});
  int frame = 0;
  harness.beforeStep = [&] { display.watched = ++frame % kFramesADrawing == 0; };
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
  return {fmt::format("{:+.1f} % from the menu after run 1 to that after run {} ({} -> {}; {:+.1f} % from run {}; {} "
                      "at most)",
                      growth(afterFirst), kRuns, AboveFloor(afterFirst, floor), AboveFloor(afterLast, floor),
                      growth(afterWarm), kWarmRuns, AboveFloor(most, floor)),
          growth(afterFirst) <= 2,
          ThisProcess("the driver's game in virtual time, drawing offscreen") + "; " +
              FloorProcess(floor, "drawn off the screen")};
}

}  // namespace marvolune::bench
