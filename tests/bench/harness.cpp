/*
 * Takes process figures from the kernel, picks the densest packaged level and runs the game for
 * the benchmarks. `LaunchToMenu` comes first, since the other steps need a live driver;
 * `PressPlay`, `PlayPerfectly` and `LeaveResult` then follow in that order, and can be repeated
 * from the menu. `Launch` hooks the driver's steps, so that the CPU time of each lands in
 * `_frames`, which `CpuSeconds` adds up.
 */
#include "bench/harness.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "app/start/game.h"
#include "catalogue/play_signal.h"
#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/core/format.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "level/level_description.h"
#include "platform/storage/preferences.h"
#include "store/power_model.h"

namespace marvolune::bench {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // 2 s and 500,000,000 ns give 2.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {

// A line of /proc/PID/status, as "VmRSS:", without its name.
std::string StatusLine(int pid, std::string_view name) {
  const std::string file = pid ? fmt::format("/proc/{}/status", pid) : "/proc/self/status";
  std::ifstream status(file);
  for (std::string line; std::getline(status, line);) {
    // What is returned still has its leading blanks and any unit; the callers' `stol` and `stoi`
    // skip the former and stop at the latter.
    if (line.starts_with(name)) return line.substr(name.size());
  }
  throw std::runtime_error(fmt::format("no {} in {}", name, file));
}

}  // namespace

// The kernel counts in units of 1,024 bytes: "2048 kB" becomes 2,097,152.
long ResidentBytes(int pid) { return std::stol(StatusLine(pid, "VmRSS:")) * 1024; }

long PeakResidentBytes(int pid) { return std::stol(StatusLine(pid, "VmHWM:")) * 1024; }

void KeepMemoryMap(int pid, std::string_view name) {
  const char* folder = std::getenv("MARVOLUNE_BENCH_LOGS");
  if (!folder) return;
  // A pid of 0 is resolved here, so that the kept file's name carries the real one.
  const int shown = pid ? pid : getpid();
  std::ifstream map(fmt::format("/proc/{}/smaps", shown));
  std::ofstream kept(fmt::format("{}/{}-{}.smaps", folder, name, shown));
  kept << map.rdbuf();
}

int ThreadCount(int pid) { return std::stoi(StatusLine(pid, "Threads:")); }

std::string ThisProcess(std::string_view what) { return fmt::format("{} (threads: {})", what, ThreadCount()); }

DensestLevel FindDensestLevel() {
  const engine::Package package;
  DensestLevel densest;
  for (const std::string& path : package.List("bundles")) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole path is the name.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const std::optional<int> level = name.starts_with("level") ? ParseInt(name.substr(5)) : std::nullopt;
    if (!level) continue;
    const auto archive = package.Read(path);
    const auto bundle = archive ? engine::Bundle::Open(*archive) : nullptr;
    const std::string* text = bundle ? bundle->Find(LevelDescription::JsonName(*level)) : nullptr;
    const auto description = text ? LevelDescription::Read(*text) : std::nullopt;
    // A bundle numbered as a level must hold one, so this throws rather than skips. It also guards
    // the lines below: `max` needs an entity, and the division a positive tempo.
    if (!description || description->entities.empty() || description->musicData.bpm <= 0)
      throw std::runtime_error(fmt::format("the package's {} holds no level", path));
    const float lastBeat = std::ranges::max(description->entities, {}, &BeatEntity::beat).beat;
    // Beats to seconds: a last beat of 240 at 120 beats a minute is 240 / 120 * 60 = 120 s.
    const DensestLevel candidate{*level, static_cast<int>(description->entities.size()),
                                 lastBeat / description->musicData.bpm * 60.0};
    // Level 0 means none chosen yet, and is tested first so that the empty record's 0 / 0 is never
    // compared. On a tie the earlier level stays.
    if (densest.level == 0 || candidate.objects / candidate.seconds > densest.objects / densest.seconds)
      densest = candidate;
  }
  if (densest.level == 0) throw std::runtime_error("the package holds no level");
  return densest;
}

Harness::Harness() { options.profile = profile.path; }

Harness::~Harness() { Quit(); }

void Harness::Launch() {
  Quit();
  host.emplace(options);
  engine.emplace(*host);
  driver.emplace(*host);
  // The hooks hold `this`, which stays valid because a harness can't be copied and quits before it
  // goes.
  driver->beforeStep = [this] {
    if (beforeStep) beforeStep();
    _stepStarted = ProcessCpuSeconds();
  };
  driver->afterStep = [this] {
    // Read before the caller's hook runs, to keep that hook's work out of the figure. The step
    // joins `_frames` only afterwards, so `afterStep` doesn't yet see it there.
    const double seconds = ProcessCpuSeconds() - _stepStarted;
    if (afterStep) afterStep();
    _frames.push_back(seconds);
  };
  StartGame();
}

void Harness::Quit() {
  // Nothing runs before the first launch or after an earlier quit, so `Launch` and the destructor
  // can call this freely.
  if (!engine) return;
  engine::Application::Get().End();
  // The reverse of the order in `Launch`: the driver and the engine were both built on the host,
  // so it goes last.
  driver.reset();
  engine.reset();
  host.reset();
}

void Harness::LaunchToMenu() {
  // A first launch makes the save; the record is then moved past the welcome, as a returning player's is.
  Launch();
  driver->WaitUntil([&] { return !driver->Save().IsNull(); }, "the first save");
  // The game ends before its save is edited, and the second launch then starts from the edited
  // one.
  Quit();
  platform::Preferences preferences(profile.path);
  engine::Json save = engine::Json::Parse(preferences.GetString(drive::kSaveKey));
  save.Set("passBeginnerGuide", engine::Json(true));
  save.Set("showGiftPop", engine::Json(true));
  save.Set("showGiftPower", engine::Json(1));
  save.Set("passMusicStyleChoose", engine::Json(true));
  if (!preferences.SetString(drive::kSaveKey, save.Dump())) throw std::runtime_error("can't store the save");

  // Steps of the second launch count, those before the menu shows included, until the caller
  // clears them.
  ClearFrames();
  Launch();
  driver->WaitUntil([&] { return engine::Scenes::ActiveName() == "MenuScene" && driver->IsVisible("LevelItemImg"); },
                    "the menu's songs");
}

Ref<Context> Harness::LevelContext() {
  const Ref<Object> game = Object::FindInScene("Game");
  const Ref<ContextView> holder = game ? game->Get<ContextView>() : nullptr;
  return holder ? holder->GetContext() : nullptr;
}

std::optional<GameState> Harness::RunState() {
  const Ref<Context> context = LevelContext();
  if (!context) return std::nullopt;
  return context->Get<IGameStateModel>().State();
}

void Harness::PressPlay(int level) {
  // Set anew for each press, so that earlier plays don't change what this one starts with.
  Context::Root()->Get<IPowerModel>().SetCurPower(30);
  Context::Root()->Get<DynamicLevelPlaySignal>().Dispatch(level);
  driver->WaitUntil(
      [&] {
        const auto state = RunState();
        // No state yet, as while the level's scene is still to come, also means waiting on.
        return state && *state != GameState::Loading && *state != GameState::LoadingFinish;
      },
      "the level to load");
}

void Harness::PlayPerfectly() { drive::Play(*driver, drive::PlayStyle::Perfect); }

void Harness::LeaveResult() {
  driver->WaitReady("HomeBtn");
  driver->Tap("HomeBtn");
  driver->WaitUntil([&] { return engine::Scenes::ActiveName() == "MenuScene" && driver->IsVisible("LevelItemImg"); },
                    "the menu's songs");
}

// The start must be 0.0: with an integer 0 the sum would be cut to whole seconds at each step.
double Harness::CpuSeconds() const { return std::accumulate(_frames.begin(), _frames.end(), 0.0); }

}  // namespace marvolune::bench
