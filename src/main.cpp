/*
 * Turns the command line into the host's options and plays one game for each profile folder. A
 * second start passes its link to the instance that is already running and returns, and an
 * exception thrown by the run becomes one line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/host/desktop_host.h"
#include "app/start/game.h"
#include "platform/log.h"
#include "platform/storage/profile.h"
#include "platform/storage/single_instance.h"

namespace marvolune {
namespace {

void Play(const DesktopHost::Options& options) {
  const platform::Profile profile(options.profile);
  // Declared before the host and the engine, so it is destroyed after them and still exists while
  // they shut down.
  const platform::SingleInstance instance(profile.folder);
  if (!instance.IsFirst()) {
    if (options.launchUrl.empty()) {
      fmt::print("Marvolune is already running.\n");
    } else if (!instance.HandOver(options.launchUrl)) {
      throw std::runtime_error("the game that is already running did not take the link");
    }
    return;
  }

  DesktopHost host(options);
  Engine engine(host);
  StartGame();
  host.Run(engine, instance);
}

}  // namespace
}  // namespace marvolune

int main(int argc, char** argv) {
  // The default folder has to be set before the options are declared, because the help text of
  // `--profile` quotes it.
  marvolune::DesktopHost::Options options{.profile = platform::Profile::DefaultFolder()};
  const auto setSize = [&](const std::string& text) {
    options.size = marvolune::ParseScreenSize(text);
    // CLI11_PARSE catches this and ends the program with a usage message, so a malformed size
    // never gets as far as Play.
    if (!options.size) throw CLI::ValidationError("--size", "expected pixels, as in 540x960");
  };

  CLI::App app("Marvolune: run in time with the music, cut the cubes, avoid the stings.", "marvolune");
  app.add_option("--profile", options.profile, "Folder of the save and the settings (" + options.profile.string() + ")")
      ->type_name("DIR");
  app.add_option_function<std::string>("--size", setSize, "Size of the window (540x960)")->type_name("WxH");
  app.add_option("URL", options.launchUrl, "A marvolune:// link to open");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Shows the game's whole log, not only its warnings and errors");
  CLI11_PARSE(app, argc, argv);

  // A player's terminal hears of trouble only; the running commentary is for whoever asks for it.
  if (!verbose) platform::SetTerminalLevel(platform::LogLevel::Warning);

  try {
    marvolune::Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "Marvolune can't start: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
