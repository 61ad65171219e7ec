#include "drive/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/start/game.h"
#include "drive/mail_server.h"
#include "drive/script.h"
#include "engine/core/engine.h"
#include "engine/input/application.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/single_instance.h"

namespace drive {

using namespace engine;

namespace {

// The script is always read as standard input, which a new process inherits at the place where this one stopped.
void OpenScript(const RunOptions& options) {
  if (options.script == "-" || options.linesDone > 0) return;
  const int file = open(options.script.c_str(), O_RDONLY);
  if (file < 0 || dup2(file, STDIN_FILENO) < 0) throw DriveError(std::strerror(errno));
  if (file != STDIN_FILENO) close(file);
}

// Byte by byte, because a buffer would swallow the lines after a restart.
bool ReadLine(std::string& line) {
  line.clear();
  char next = 0;
  ssize_t count = 0;
  while ((count = read(STDIN_FILENO, &next, 1)) == 1 && next != '\n') line += next;
  if (count < 0) throw DriveError(std::strerror(errno));
  return next == '\n' || !line.empty();
}

void ChangeSave(Driver& driver, const Json& changes) {
  if (changes.IsNull()) return;
  if (!changes.IsObject()) throw DriveError("the changes must be a JSON object");
  Json save = driver.Save();
  for (const std::string& key : changes.Keys()) {
    if (!save.Find(key)) throw DriveError(fmt::format("the stored record has no {}", key));
    save.Set(key, changes[key]);
  }
  if (!driver.host.Get<platform::Preferences>().SetString(kSaveKey, save.Dump())) throw DriveError("can't store it");
}

// The profile's flavour file overrides the build's flavour member by member.
void ChangeFlavour(const std::filesystem::path& folder, const Json& changes) {
  if (changes.IsNull()) return;
  if (!changes.IsObject()) throw DriveError("the flavour's changes must be a JSON object");
  Json flavor = Json::Object();
  if (const auto text = platform::ReadFile(folder / "flavor.json")) flavor = Json::Parse(*text);
  for (const std::string& key : changes.Keys()) flavor.Set(key, changes[key]);
  if (!platform::WriteFile(folder / "flavor.json", flavor.Dump()))
    throw DriveError("can't write the profile's flavour");
}

// The profiles of a script lie in its first one, and use that one's sandbox cloud.
void SwitchProfile(RunOptions& options, const std::string& name) {
  const std::filesystem::path home = options.home.value_or(*options.host.profile);
  options.home = home;
  if (name == "main") {
    options.host.profile = home;
    return;
  }
  if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
    throw DriveError("expected a plain profile name");
  const std::filesystem::path folder = home / "profiles" / name;
  std::filesystem::create_directories(folder);
  Json flavor = Json::Object();
  if (const auto text = platform::ReadFile(folder / "flavor.json")) flavor = Json::Parse(*text);
  flavor.Set("cloudFolder", Json((home / "cloud").string()));
  if (!platform::WriteFile(folder / "flavor.json", flavor.Dump()))
    throw DriveError("can't write the profile's flavour");
  options.host.profile = folder;
}

[[noreturn]] void ReplaceProcess(const RunOptions& options);

// One life of the game. True if the script asks for another, for which `options` is then brought up to date.
bool PlayUntilRestart(RunOptions& options, std::string& line) {
  const platform::Profile profile(*options.host.profile);
  const platform::SingleInstance instance(profile.folder);
  if (!instance.IsFirst()) throw DriveError("another game is running on this profile");

  VirtualHost host(options.host);
  Driver driver(host, options.framesPerSecond);
  Session session{driver};
  {
    const Engine engine(host);
    marvolune::StartGame();
    driver.Frames(1);
    while (!session.restart && ReadLine(line)) {
      ++options.linesDone;
      RunLine(session, line);
      fmt::print("{}", std::exchange(session.output, {}));
      std::fflush(stdout);
    }
    if (session.restart && session.restart->kill) {
      // Nothing of the game runs again: no quit, no destructor, no last save. The lock and sockets close on exec.
      options.host.date = host.UtcNow().ToLocal();
      ++options.host.seed;
      ReplaceProcess(options);
    }
    Application::Get().End();
  }
  driver.CheckForExceptions();
  if (!session.restart) return false;

  ChangeSave(driver, session.restart->saveChanges);
  ChangeFlavour(*options.host.profile, session.restart->flavourChanges);
  options.host.date = host.UtcNow().AddSeconds(session.restart->secondsAway).ToLocal();
  ++options.host.seed;
  if (!session.restart->language.empty()) options.host.language = session.restart->language;
  if (!session.restart->profile.empty()) SwitchProfile(options, session.restart->profile);
  return true;
}

[[noreturn]] void ReplaceProcess(const RunOptions& options) {
  const auto& host = options.host;
  std::vector<std::string> arguments{"marvolune-drive",
                                     "--profile=" + host.profile->string(),
                                     fmt::format("--size={}x{}", host.size.width, host.size.height),
                                     fmt::format("--fps={}", options.framesPerSecond),
                                     "--date=" + host.date->ToString("yyyy-MM-ddTHH:mm:ss.fff"),
                                     fmt::format("--seed={}", host.seed),
                                     "--language=" + host.language,
                                     fmt::format("--verbose={}", options.verbose),
                                     fmt::format("--sound={}", host.sound),
                                     fmt::format("--lines-done={}", options.linesDone),
                                     fmt::format("--remove-profile={}", options.removeProfile),
                                     "--home=" + options.home.value_or(*host.profile).string(),
                                     "--",
                                     options.script};
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execv("/proc/self/exe", pointers.data());
  throw DriveError(fmt::format("can't restart: {}", std::strerror(errno)));
}

// Unlike a temporary `Profile`, it has to outlive this process.
std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "marvolune-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw DriveError("can't make a temporary profile");
  return pattern;
}

}  // namespace

int RunScript(RunOptions options) {
  platform::SetLogSink([verbose = options.verbose](platform::LogLevel level, std::string_view message) {
    if (verbose || level >= platform::LogLevel::Error)
      std::fputs(platform::PrefixedLines("log: ", message).c_str(), stderr);
  });

  int status = EXIT_SUCCESS;
  std::string line;
  try {
    OpenScript(options);
    if (!options.host.profile) {
      options.host.profile = MakeTemporaryFolder();
      options.removeProfile = true;
    }
    // The player's pictures are a folder of the first profile's, so that a script finds there only what its own game
    // kept.
    const std::filesystem::path pictures = options.home.value_or(*options.host.profile) / "Pictures";
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    if (PlayUntilRestart(options, line)) ReplaceProcess(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}:{}: {}{}{}\n", options.script, options.linesDone, line, line.empty() ? "" : ": ",
               error.what());
    status = EXIT_FAILURE;
  }
  // A mail server that the script started stays up across its restarts, and ends with it.
  if (options.host.profile) StopMailServer(*options.host.profile / "mail");
  if (options.home) StopMailServer(*options.home / "mail");
  if (options.removeProfile && options.host.profile)
    std::filesystem::remove_all(options.home.value_or(*options.host.profile));
  return status;
}

}  // namespace drive
