#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/virtual_host.h"
#include "engine/core/engine.h"
#include "engine/inject/context.h"
#include "level/game_state.h"
#include "support/temp_folder.h"

namespace marvolune::bench {

// Seconds of CPU time that all the threads of this process have used.
double ProcessCpuSeconds();
// The resident size of a process, in bytes, as the kernel reports it (this one's by default).
long ResidentBytes(int pid = 0);
// The most that it has been so far.
long PeakResidentBytes(int pid = 0);
// How many threads a process has (this one by default).
int ThreadCount(int pid = 0);
// With MARVOLUNE_BENCH_LOGS naming a folder, keeps a process's memory map of the moment there, mapping by mapping, as
// "NAME-PID.smaps", for whoever looks for where its memory goes (this process's by default).
void KeepMemoryMap(int pid, std::string_view name);
// A `Figure::process` for this process: what it is, and its threads.
std::string ThisProcess(std::string_view what);

// The packaged level with the most objects for each second of its song.
struct DensestLevel {
  int level = 0;
  int objects = 0;
  double seconds = 0;  // of the song, up to its last object
};
DensestLevel FindDensestLevel();

// The real game on a temporary profile, in virtual time at 60 frames a second, and without drawing. It times the
// processor time that each frame's step takes, on all the program's threads; the driver's own work between the
// steps (its steering, its looking for buttons) is left out.
class Harness {
 public:
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Starts the game as a returning player would find it: past the first song and the choice of styles. The first
  // launch that makes the save is not timed. Returns once the menu shows its songs.
  void LaunchToMenu();
  // Presses play on `level` in the menu, as its cell's button does, and waits until the level has loaded.
  void PressPlay(int level);
  // Plays the loaded level to its end with the same pointer steering as the driver's perfect play.
  void PlayPerfectly();
  // From the result back to the menu.
  void LeaveResult();

  // Where the level's run stands, or none outside a level.
  static std::optional<GameState> RunState();
  // The level scene's own context, or null.
  static Ref<Context> LevelContext();

  // The processor seconds of each step since the last `ClearFrames`.
  const std::vector<double>& FrameSeconds() const { return _frames; }
  double CpuSeconds() const;
  void ClearFrames() { _frames.clear(); }

  // Called just before and just after each step, outside its timing.
  std::function<void()> beforeStep, afterStep;

  TempFolder profile;
  drive::VirtualHost::Options options;
  std::optional<drive::VirtualHost> host;
  std::optional<engine::Engine> engine;
  std::optional<drive::Driver> driver;

 private:
  void Launch();
  void Quit();

  std::vector<double> _frames;
  double _stepStarted = 0;
};

}  // namespace marvolune::bench
