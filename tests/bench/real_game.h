#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace marvolune::bench {

// An X server of its own on a free display number, for a real window; gone with it.
class VirtualScreen {
 public:
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  std::string display;  // ":7"

 private:
  pid_t _server = 0;
};

// A program beside this one, started with `arguments` in a window on `screen`, with a sound card that takes its sound
// in real time and its standard output and error read as they come. It quits as a closed window does.
class WindowProcess {
 public:
  WindowProcess(const VirtualScreen& screen, const std::string& program, const std::vector<std::string>& arguments);
  ~WindowProcess();
  WindowProcess(const WindowProcess&) = delete;
  WindowProcess& operator=(const WindowProcess&) = delete;

  // Seconds since the program was started.
  double Seconds() const;
  // Waits for a line of its output that holds `text`, and gives its time. Throws once `patience` seconds have gone
  // by since the start, or if the program has ended.
  double WaitFor(std::string_view text, double patience);
  // The time of the last line holding `text` that came before a quiet stretch of `quietSeconds` without another one
  // (after at least one). Throws as `WaitFor` does.
  double LastBeforeQuiet(std::string_view text, double quietSeconds, double patience);
  // Lets `seconds` go by.
  static void Sleep(double seconds);

  // Of the whole program, all its threads.
  double ProcessorSeconds() const;
  long ResidentBytes() const;
  int Threads() const;
  // For whoever looks for where the memory goes: with MARVOLUNE_BENCH_LOGS naming a folder, the program's memory
  // map of the moment, mapping by mapping, is kept there as "NAME-PID.smaps".
  void KeepMap(std::string_view name) const;
  // Closes the window and waits until the program has ended.
  void Quit();

 protected:
  std::string _display;

 private:
  std::string _program;
  struct Line {
    double seconds;
    std::string text;
  };

  void Read(int from, pid_t pid);

  pid_t _pid = 0;
  std::chrono::steady_clock::time_point _started;
  mutable std::mutex _mutex;
  std::condition_variable _heard;
  std::vector<Line> _lines;
  bool _ended = false;
  std::thread _reader;
};

// The game's own program, started as a player starts it, in a window of 540x960, with its verbose log.
class GameProcess : public WindowProcess {
 public:
  GameProcess(const VirtualScreen& screen, const std::filesystem::path& profile);

  // Runs xdotool's commands on the game's window, which they name "%1": "mousemove --window %1 20 20 click 1".
  void Xdotool(std::string_view actions) const;
};

// What any program with a window costs on this machine: a window of the game's size that only clears its screen,
// with SDL and OpenGL ES 3 as the game uses them and nothing else. The game's figures are read against it, so that a
// different display server, rasteriser or machine shows in the floor and not in the game's own part.
struct Floor {
  long residentBytes = 0;  // once it has cleared its screen for a while
  double firstFrame = 0;   // seconds from its start to its first frame on the screen
  int threads = 0;
};
// The bare window on `screen`; or, `offscreen`, in a hidden window drawn off the screen as the driver draws the game,
// in this process's environment (the rasteriser's thread count).
Floor MeasureFloor(const VirtualScreen& screen, bool offscreen = false);

// What a player's profile holds after a first start played through, the choice of styles, the first song and its
// result: the real program then starts once on it and is closed on its menu.
void MakeReturningProfile(const VirtualScreen& screen, const std::filesystem::path& profile);

// The moments of a launch, in seconds from its start, as the game's log tells them.
inline constexpr std::string_view kFirstFrame = "The first frame is on the screen";
inline constexpr std::string_view kMenuFrame = "The first frame of the scene MenuScene is on the screen";
inline constexpr std::string_view kRunFrame = "The first frame of the scene GameScene is on the screen";
// A song's cover, as its picture's name ends.
inline constexpr std::string_view kCoverShown = "_thumb.jpg is on the screen";
// With no new cover for this long, the menu has all that it shows.
inline constexpr double kCoversQuietSeconds = 3;

}  // namespace marvolune::bench
