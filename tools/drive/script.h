#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/core/owner.h"

namespace drive {

// What a line can do: play, print, or ask for the process to be replaced.
struct Session {
  struct Restart {
    double secondsAway = 0;
    engine::Json saveChanges;     // members to put into the stored record while the game is down
    engine::Json flavourChanges;  // and into the profile's flavour file, as on a device of another edition
    std::string profile;          // another profile of the script to go on with; "main" is the first
    std::string language;         // of the device from now on, as --language has it; empty keeps it
    bool kill = false;            // the game gets no chance to end: what it hasn't written is lost
  };

  Driver& driver;
  std::string output;
  std::optional<Restart> restart;
  std::unique_ptr<engine::Owner> storeReport;
};

// A line's words after the command, already counted against its parameters.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  const std::string& operator[](size_t index) const { return _words.at(index); }
  // From `index` on, for a parameter such as [SKIP...] that takes the rest of the words.
  std::span<const std::string> From(size_t index) const {
    return std::span(_words).subspan(std::min(index, _words.size()));
  }
  // For an optional parameter that was left out, `fallback`.
  double Number(size_t index, double fallback = 0) const;
  double Seconds(size_t index, double fallback = 0) const;
  engine::Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
  bool Switch(size_t index) const;

 private:
  std::vector<std::string> _words;
};

struct ScriptCommand {
  std::string_view name;
  std::string_view parameters;  // [OPTIONAL] ones come last; TEXT and JSON take the rest of the line, [WORD...] the
                                // rest of the words
  std::string_view help;
  void (*run)(Session&, const Arguments&);
};

// The table in commands.cpp.
std::span<const ScriptCommand> ScriptCommands();

// Words are parted by blanks, unless in double quotes. A '#' starts a comment at the head of a line, or standing alone.
void RunLine(Session& session, std::string_view line);

}  // namespace drive
