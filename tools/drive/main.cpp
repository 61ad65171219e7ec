/*
 * Turns the command line into `RunOptions` and hands them to `drive::RunScript`, whose result is
 * the exit status. Options that need converting go through callbacks, which write into the same
 * `options` while CLI11 parses; what isn't given keeps its default. The help ends with the script
 * commands, listed from the table `ScriptCommands`.
 */
#include <CLI/CLI.hpp>

#include "app/host/desktop_host.h"
#include "drive/run.h"
#include "drive/script.h"

namespace {

std::string CommandHelp() {
  std::string help = "Commands, one a line ('#' starts a comment; X and Y are pixels from the top left):\n";
  for (const drive::ScriptCommand& command : drive::ScriptCommands()) {
    // Name and parameters are joined first, so that they are padded as one column: 20 characters
    // get 8 spaces, while 30 get none and push the help text to the right.
    help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
  }
  return help +
         "\nA NAME is an object's name (CloseBtn), one below another (SettingPop/CloseBtn), the third in reading\n"
         "order (Cell[2]/PlayBtn), one tagged with what it stands for (Cell#Ember) or a text that is shown (@Play,\n"
         "\"@Play again\").";
}

}  // namespace

int main(int argc, char** argv) {
  drive::RunOptions options;
  const auto setProfile = [&](const std::string& folder) { options.host.profile = folder; };
  const auto setSize = [&](const std::string& text) {
    const auto size = marvolune::ParseScreenSize(text);
    // CLI11 catches this during the parse, as one of its own errors, so a bad size ends the
    // program with a message before any script runs.
    if (!size) throw CLI::ValidationError("--size", "expected pixels, as in 540x960");
    options.host.size = *size;
  };
  const auto setDate = [&](const std::string& text) {
    options.host.date = engine::DateTime::Parse(text);
    if (!options.host.date) throw CLI::ValidationError("--date", "expected a date, as in 2027-03-01T12:00:00");
  };

  CLI::App app("Plays Marvolune from a script, in virtual time.", "marvolune-drive");
  app.add_option_function<std::string>("--profile", setProfile, "Profile folder (a temporary one)")->type_name("DIR");
  app.add_option_function<std::string>("--size", setSize, "Size of the screen (540x960)")->type_name("WxH");
  // 0 and 1001 are refused during the parse. The empty description keeps the range out of the
  // help.
  app.add_option("--fps", options.framesPerSecond, "Frames a second (60)")->check(CLI::Range(1, 1000).description(""));
  app.add_option_function<std::string>("--date", setDate, "Local time at the start (2027-03-01T12:00:00)");
  app.add_option("--seed", options.host.seed, "Seed of all chance (1)");
  app.add_option("--url", options.host.launchUrl, "The link that starts the game");
  app.add_option("--language", options.host.language, "The device's language (en), as in ar or zh_TW");
  app.add_flag("--verbose", options.verbose, "Shows the game's whole log, not only its errors");
  app.add_flag("--sound", options.host.sound, "Mixes the game's sound, so that the script can hear what plays");
  // An empty group hides an option from the help, yet it is still parsed.
  app.add_option("--lines-done", options.linesDone)->group("");
  app.add_flag("--remove-profile", options.removeProfile)->group("");
  app.add_option_function<std::string>("--home", [&](const std::string& folder) { options.home = folder; })->group("");
  app.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
  app.footer(CommandHelp());
  // The macro returns from `main` by itself, after a bad argument as after `--help`, so the script
  // runs only with options that passed every check above.
  CLI11_PARSE(app, argc, argv);

  return drive::RunScript(std::move(options));
}
