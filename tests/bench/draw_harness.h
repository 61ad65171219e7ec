#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/virtual_host.h"
#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "support/temp_folder.h"

namespace marvolune::bench {

// The whole game in virtual time on a temporary profile, as the driver plays it, with the frames that a benchmark
// times drawn on the offscreen display.
class DrawHarness {
 public:
  struct Options {
    platform::PixelSize size = {540, 960};
    // A package to play in place of the one beside the program.
    std::optional<std::filesystem::path> package;
  };

  explicit DrawHarness(Options options);
  ~DrawHarness();

  // Starts the game once to make its record, puts `changes` into that record member by member (an object member is
  // merged), and starts it again on the menu with the notices closed, until `readyOn` takes a tap: the song list's
  // first tab, or what a record has stand over it.
  void OpenMenu(const engine::Json& changes, std::string_view readyOn = "@All");
  // Presses the play button of the song's cell, which the menu shows when the song is the one last played, and waits
  // until its run is ready to start.
  void StartSong(int level, const std::string& title);

  drive::Driver& Driver() { return *_driver; }

  // The time that something took, on the clock and in the processor time of all the program's threads. The second
  // barely changes with the load that others put on the machine. The third is the share of the thread that asked,
  // which the rasteriser's own threads wait for while it prepares their work.
  struct Took {
    std::chrono::duration<double> wall, processor, ownThread;
  };

  // Runs one frame of the game, without drawing, and gives the time it took.
  Took TimeStep();
  // Draws the picture as it stands, and gives the time it took between two finishes of all drawing.
  Took TimeDraw();
  int LastDrawCalls() const;
  // One pass over the whole screen: a textured quad blended onto what is there. Gives the time of each, as the mean
  // of `count` in a row.
  Took TimeFullScreenPass(int count);
  // The name of the rasteriser that draws.
  std::string Rasteriser();

 private:
  class ReferencePass;

  void Boot();
  void Quit();

  Options _options;
  TempFolder _profile;
  std::optional<drive::VirtualHost> _host;
  std::optional<engine::Engine> _engine;
  std::optional<drive::Driver> _driver;
  std::unique_ptr<ReferencePass> _reference;
};

// The densest level, with the title that its play button shows beside it.
struct DensestSong {
  int level = 0;
  std::string title;
  double objectsPerSecond = 0;
};
DensestSong FindDensestSong();

// The median, in milliseconds.
double MedianMilliseconds(std::vector<std::chrono::duration<double>> times);

}  // namespace marvolune::bench
