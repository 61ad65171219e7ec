/*
 * Runs the bake from the command line. It first refuses to start if a source is newer than the
 * tool or if the package folder holds foreign files, then bakes, and lays out the server folder
 * only after a bake without errors. Errors that the bake collects and exceptions thrown on the way
 * both go to stderr and end in a failing exit status.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "bake/baker.h"
#include "bake/files.h"
#include "bake/server/server.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(Turns the sources in content/ into the game's package.

  marvolune-bake CHECKOUT PACKAGE [SERVER REVISION]

With SERVER it also lays out that folder for any static HTTP server, offering the content as number REVISION.

MARVOLUNE_BAKE_CACHE may name a folder in which several build folders share their results.
)";

void ShowProgress(size_t done, size_t total, const std::string& job) {
  const bool overwrite = isatty(STDOUT_FILENO) != 0;
  // On a terminal each report returns to the start of the line and clears it, and only the last
  // one ends the line. In a log each report gets its own line.
  fmt::print("{}[{}/{}] Baking {}{}", overwrite ? "\r\033[K" : "", done, total, job,
             overwrite && done < total ? "" : "\n");
  // A report without a line break could otherwise wait in the buffer of stdout.
  std::fflush(stdout);
}

// Jobs are keyed on the code on disk. What a tool older than that code makes must not be filed under those keys.
bool IsNewerThanThisTool(const bake::Path& file) {
  return file.extension() == ".cpp" && fs::last_write_time(file) > fs::last_write_time("/proc/self/exe");
}

int Run(const bake::Path& checkout, const bake::Path& package) {
  const char* cache = std::getenv("MARVOLUNE_BAKE_CACHE");
  const bake::Options options{.content = checkout / "content",
                              .package = package,
                              .code = checkout / "tools/bake",
                              .cache = cache ? cache : "",
                              .threads = std::thread::hardware_concurrency(),
                              .progress = ShowProgress};
  for (const bake::Path& file : bake::FilesBelow(options.code)) {
    if (IsNewerThanThisTool(file)) throw bake::Error(file, "has changed since the bake was built; build again");
  }
  // The ledger lies beside the package, not in it: "out/game" has "out/game.ledger". Adding to the
  // string works because Folder leaves no slash at the end.
  if (!bake::FilesBelow(package).empty() && !fs::exists(package.string() + ".ledger")) {
    throw bake::Error(package, "holds files that no bake put there; name an empty folder");
  }

  const bake::Report report = bake::Bake(bake::AllSteps(), options);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Gives "out", "out/" and "out/." the same absolute path: the added "" makes a closing slash,
// which parent_path then takes off.
bake::Path Folder(const char* argument) { return (fs::absolute(argument) / "").lexically_normal().parent_path(); }

}  // namespace

// Drawing an SVG with text starts fontconfig, which keeps its font list until the process ends. The leak checker of a
// sanitised build would fail the bake over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  // A word that is no number reads as 0, so the five-argument form is accepted only with a
  // revision of 1 or more.
  const int revision = argc == 5 ? std::atoi(argv[4]) : 0;
  if (argc != 3 && revision <= 0) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  try {
    const int status = Run(Folder(argv[1]), Folder(argv[2]));
    if (status == EXIT_SUCCESS && revision > 0) {
      // The server's files are made from the finished package, so this has to follow the bake.
      for (const auto& [path, bytes] : bake::ServerFiles(Folder(argv[2]), revision))
        bake::WriteFile(Folder(argv[3]) / path, bytes);
    }
    return status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
