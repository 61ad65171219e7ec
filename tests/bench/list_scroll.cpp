// Whether the song list scrolls as lightly through a catalogue of thousands as through the packaged one.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "bench/bench.h"
#include "bench/draw_harness.h"
#include "bench/harness.h"
#include "engine/assets/package.h"
#include "engine/core/json.h"
#include "menu/view/menu_scroll_view.h"
#include "support/temp_folder.h"

namespace marvolune::bench {
namespace {

namespace fs = std::filesystem;
using Times = std::vector<std::chrono::duration<double>>;

constexpr int kLargeCatalogue = 5000;
constexpr double kBudget = 1.2;
constexpr const char* kCatalogueFile = "level_conf_android_a.json";

// The gestures, in pixels from the top left: a finger pulls the list up and lets it coast, and later pulls it down.
constexpr float kFingerX = 270, kLow = 820, kHigh = 360;
constexpr int kDragFrames = 12, kCoastFrames = 30, kDragsEachWay = 3, kRounds = 2, kTurns = 2;

// The package beside the program, with its catalogue grown to `songs` by repeating the packaged songs under new ids
// and titles. The copies share the covers of their originals.
class GrownPackage {
 public:
  explicit GrownPackage(int songs) {
    const fs::path real = fs::read_symlink("/proc/self/exe").parent_path() / "package";
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
      const std::string name = entry.path().filename();
      if (name != "config" && name != "thumbs") fs::create_directory_symlink(entry.path(), folder / name);
    }
    fs::create_directories(folder / "config");
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "config")) {
      if (entry.path().filename() != kCatalogueFile)
        fs::create_symlink(entry.path(), folder / "config" / entry.path().filename());
    }

    const engine::Json packaged =
        engine::Json::Parse(engine::Package(real.string()).Read(fmt::format("config/{}", kCatalogueFile)).value());
    const auto& originals = packaged["entities"].Items();
    const auto& places = packaged["lists"].Items();
    engine::Json entities = engine::Json::Array(), lists = engine::Json::Array();
    fs::create_directories(folder / "thumbs");
    for (int level = 1; level <= songs; ++level) {
      const size_t original = (level - 1) % originals.size();
      engine::Json song = originals[original];
      const int copy = (level - 1) / static_cast<int>(originals.size());
      song.Set("level", level);
      if (copy > 0) song.Set("title", fmt::format("{} {}", originals[original]["title"].AsString(), copy + 1));
      entities.Add(std::move(song));
      engine::Json place = places[original % places.size()];
      place.Set("level", level);
      lists.Add(std::move(place));
      const fs::path cover = real / "thumbs" / fmt::format("level{}_thumb.jpg", original + 1);
      if (fs::exists(cover)) fs::create_symlink(cover, folder / "thumbs" / fmt::format("level{}_thumb.jpg", level));
    }
    engine::Json catalogue = packaged;
    catalogue.Set("entities", std::move(entities));
    catalogue.Set("lists", std::move(lists));
    std::ofstream(folder / "config" / kCatalogueFile) << catalogue.Dump();
  }

  TempFolder folder;
};

struct ScrollTimes {
  // Without drawing, and with it as the player sees it; on the clock, and in processor time, which others' load on
  // the machine barely changes.
  Times steps, frames, stepWork, frameWork;
  float farthest = 0, range = 0;  // in units from the top of the list
};

void Scroll(std::optional<fs::path> package, ScrollTimes& times) {
  DrawHarness game({.size = {540, 960}, .package = std::move(package)});
  game.OpenMenu(engine::Json::Parse(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true})"));
  drive::Driver& driver = game.Driver();
  const auto frame = [&] {
    const DrawHarness::Took step = game.TimeStep(), draw = game.TimeDraw();
    times.steps.push_back(step.wall);
    times.frames.push_back(step.wall + draw.wall);
    times.stepWork.push_back(step.processor);
    times.frameWork.push_back(step.processor + draw.processor);
  };
  const auto drag = [&](float from, float to) {
    driver.PointerDown({kFingerX, from});
    for (int i = 1; i <= kDragFrames; ++i) {
      driver.PointerMove({kFingerX, from + (to - from) * i / kDragFrames});
      frame();
    }
    driver.PointerUp({kFingerX, to});
    for (int i = 0; i < kCoastFrames; ++i) frame();
    times.farthest = std::max(times.farthest, MenuScrollView::Instance()->masterScroller->Position());
  };
  game.TimeDraw();  // The first picture uploads what the menu shows.
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < kDragsEachWay; ++i) drag(kLow, kHigh);
    for (int i = 0; i < kDragsEachWay; ++i) drag(kHigh, kLow);
  }
  times.range = MenuScrollView::Instance()->masterScroller->Range();
  // A list that never moved would time nothing worth knowing.
  if (times.farthest <= 0) throw std::runtime_error("the song list didn't scroll");
}

}  // namespace

MARVOLUNE_BENCH(ListScroll, "a scrolling frame of the song list with 5,000 songs against 36", "at most 1.2 times") {
  const GrownPackage grown(kLargeCatalogue);
  ScrollTimes packaged, large;
  // In turns, so that a change in the machine's load weighs on both alike.
  for (int turn = 0; turn < kTurns; ++turn) {
    Scroll(std::nullopt, packaged);
    Scroll(grown.folder.path, large);
  }
  const auto ratio = [](const Times& large, const Times& packaged) {
    return MedianMilliseconds(large) / MedianMilliseconds(packaged);
  };
  const double frameRatio = ratio(large.frameWork, packaged.frameWork);
  const double stepRatio = ratio(large.stepWork, packaged.stepWork);
  return {fmt::format("drawn {:.2f} / {:.2f} ms of processor = {:.2f}x ({:.2f}x on the clock); update {:.2f} / {:.2f} "
                      "ms = {:.2f}x ({:.2f}x); lists of {:.0f} and {:.0f} units, scrolled {:.0f} down",
                      MedianMilliseconds(large.frameWork), MedianMilliseconds(packaged.frameWork), frameRatio,
                      ratio(large.frames, packaged.frames), MedianMilliseconds(large.stepWork),
                      MedianMilliseconds(packaged.stepWork), stepRatio, ratio(large.steps, packaged.steps), large.range,
                      packaged.range, large.farthest),
          frameRatio <= kBudget && stepRatio <= kBudget,
          ThisProcess("the driver's game in virtual time, drawing offscreen")};
}

}  // namespace marvolune::bench
