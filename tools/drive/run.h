#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "drive/virtual_host.h"

namespace drive {

struct RunOptions {
  VirtualHost::Options host;
  int framesPerSecond = 60;
  bool verbose = false;
  std::string script;  // "-" is standard input

  // What a process hands to its successor at a restart, together with the open script.
  int linesDone = 0;
  bool removeProfile = false;
  // The script's first profile, once it has played on another.
  std::optional<std::filesystem::path> home;
};

// Starts the game and plays the script, and gives the exit status. A restart replaces this process.
int RunScript(RunOptions options);

}  // namespace drive
