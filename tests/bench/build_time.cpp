// How long a builder waits: for a clean build of everything, and for the game again after an edit of one source file.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "bench/bench.h"
#include "support/temp_folder.h"

namespace marvolune::bench {
namespace {

namespace fs = std::filesystem;
using Minutes = std::chrono::duration<double, std::ratio<60>>;
using Seconds = std::chrono::duration<double>;

constexpr int kCores = 8;
constexpr Minutes kCleanBudget{10};
constexpr Seconds kOneFileBudget{15};
// A screen's view: its header declares bindings, so an edit of it is woven again as well as compiled.
constexpr const char* kEditedFile = "src/menu/view/menu_view.cpp";
constexpr const char* kBuildLock = "/tmp/marvolune-build.lock";

// Builds take turns on the machine; this holds the turn while it lives.
class BuildTurn {
 public:
  BuildTurn() : _file(open(kBuildLock, O_CREAT | O_RDWR, 0666)) {
    if (_file < 0) throw std::runtime_error(fmt::format("can't open {}", kBuildLock));
    if (flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    fmt::print("    waiting for the other builds to finish\n");
    std::fflush(stdout);
    flock(_file, LOCK_EX);
  }
  BuildTurn(const BuildTurn&) = delete;
  ~BuildTurn() { close(_file); }

 private:
  int _file;
};

// Runs a shell command with its output in `log`, and gives the time it took.
Seconds Run(const std::string& command, const fs::path& log) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(fmt::format("{{ {}; }} >>'{}' 2>&1", command, log.string()).c_str());
  const Seconds took = std::chrono::steady_clock::now() - start;
  if (status != 0) throw std::runtime_error(fmt::format("'{}' failed; see {}", command, log.string()));
  return took;
}

// A copy of the sources, which this benchmark may edit, without the builds and the history.
void CopySources(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename();
    if (name == "build" || name == ".git") continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
}

// What a build did, as "2 Building, 1 Linking": the first word of each step that ninja reports.
std::string StepsIn(const fs::path& log) {
  std::map<std::string, int> kinds;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with('[') || line.find("] ") == std::string::npos) continue;
    const std::string step = line.substr(line.find("] ") + 2);
    ++kinds[step.substr(0, step.find(' '))];
  }
  std::string steps;
  for (const auto& [kind, count] : kinds) steps += fmt::format("{}{} {}", steps.empty() ? "" : ", ", count, kind);
  return steps.empty() ? "nothing to do" : steps;
}

}  // namespace

MARVOLUNE_BENCH(BuildTime, "clean build on 8 cores; one changed source file", "10 minutes; 15 s") {
  const TempFolder work;
  const fs::path sources = work / "source", build = work / "build", log = work / "build.log";
  CopySources(MARVOLUNE_SOURCE_DIR, sources);
  // The songs are recorded once for all builds, as in every checkout; the code is compiled from nothing.
  const char* bakeCache = std::getenv("MARVOLUNE_BAKE_CACHE");
  const std::string environment =
      fmt::format("MARVOLUNE_BAKE_CACHE='{}'", bakeCache ? bakeCache : MARVOLUNE_SOURCE_DIR "/build/bake-cache");
  const std::string cores = fmt::format("taskset -c 0-{} ", kCores - 1);

  const BuildTurn turn;
  const Seconds configure = Run(
      fmt::format("CCACHE_DISABLE=1 {} cmake -S '{}' -B '{}' -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING",
                  environment, sources.string(), build.string()),
      log);
  const Seconds compile =
      Run(fmt::format("CCACHE_DISABLE=1 {} {} ninja -C '{}' -j {}", environment, cores, build.string(), kCores), log);
  const Minutes clean = configure + compile;

  // A real edit, so that neither the build nor the compiler cache can tell it from any other.
  std::ofstream(sources / kEditedFile, std::ios::app) << "// An edit, as a builder makes one.\n";
  const fs::path oneFileLog = work / "one_file.log";
  const Seconds oneFile =
      Run(fmt::format("{} {} ninja -C '{}' -j {} marvolune", environment, cores, build.string(), kCores), oneFileLog);

  return {
      fmt::format("{:.1f} min (configure {:.0f} s); {:.1f} s: {}", clean.count(), configure.count(), oneFile.count(),
                  StepsIn(oneFileLog)),
      clean <= kCleanBudget && oneFile <= kOneFileBudget,
      fmt::format("CMake, then ninja and the compilers on cores 0-{}, on a copy of the sources without the compiler "
                  "cache",
                  kCores - 1)};
}

}  // namespace marvolune::bench
