#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

// What a script source answered: the names of its scripts when opened, a script's text when read.
struct SourceReply {
  bool ok = false;
  std::vector<std::string> names;
  std::string text;
  std::string error;  // why not
};

// Where the player reads scripts from. Neither call ends in the frame in which it starts.
class ScriptSource {
 public:
  virtual ~ScriptSource() = default;

  // Whether its scripts can be read at all, and which there are.
  virtual Routine Open(std::shared_ptr<SourceReply> reply) = 0;
  virtual Routine Read(std::string name, std::shared_ptr<SourceReply> reply) = 0;
};

// A script's name, as a save or a server may give it: 1 to 64 ASCII letters, digits, "-" and "_", so that it can
// safely stand in a path or an address.
bool IsScriptName(std::string_view name);

// The scripts that ship with the game: "<folder>/<name>.txt" in the package.
class PackagedScripts final : public ScriptSource {
 public:
  explicit PackagedScripts(std::string folder) : _folder(std::move(folder)) {}

  Routine Open(std::shared_ptr<SourceReply> reply) override;
  Routine Read(std::string name, std::shared_ptr<SourceReply> reply) override;

 private:
  std::string _folder;
};

inline constexpr double kScriptDownloadTimeoutSeconds = 8;
inline constexpr size_t kLargestScriptBytes = 1 << 20;

// Scripts on a server: "<address>/<name>.txt", listed one name a line in "<address>/index.txt". What comes back is
// checked as it enters: an answer that failed, ran out of time, is too large or isn't UTF-8 is no script.
class DownloadedScripts final : public ScriptSource {
 public:
  explicit DownloadedScripts(std::string address, double timeoutSeconds = kScriptDownloadTimeoutSeconds)
      : _address(std::move(address)), _timeoutSeconds(timeoutSeconds) {}

  Routine Open(std::shared_ptr<SourceReply> reply) override;
  Routine Read(std::string name, std::shared_ptr<SourceReply> reply) override;

 private:
  std::string _address;
  double _timeoutSeconds;
};

}  // namespace engine
