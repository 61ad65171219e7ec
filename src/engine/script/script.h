#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/script_command.h"
#include "engine/script/script_text.h"

namespace engine {

// A script is plain UTF-8 text, one statement a line:
//
//   ; a comment
//   # retry                               a label, one word, that Goto and Gosub name
//   Mira: Ready when you are, {PlayerName}.   dialogue: a speaker, ": ", the text
//   The lights go down.                   dialogue without a speaker
//   @Goto Intro.start                     a command, `@Alias arguments`
//
// A line that should show a leading ";", "#" or "@", or a ": " that names no speaker, escapes it with "\".
// Dialogue texts and localisable arguments are looked up in the terms as "Script/<script>/<label>/<n>": the n-th
// localisable text after the label (or "Script/<script>/<n>" before the first one), counted from 1. A text without
// a term is shown as written.
struct ScriptLine {
  enum class Kind { Blank, Comment, Label, Dialogue, Command };

  Kind kind = Kind::Blank;
  std::string label;
  TextTemplate speaker, text;  // no speaker: the narrator's line
  std::string term;            // of the text
  std::unique_ptr<ScriptCommand> command;
};

// A text that a player reads, for those who translate scripts or check that every text has its term.
struct LocalisableText {
  std::string term;
  std::string written;  // as the script wrote it, quotes and escapes included
};

struct Script {
  // The line of the label, from 0, or none.
  std::optional<int> FindLabel(std::string_view label) const;

  std::string name;
  std::vector<ScriptLine> lines;  // one for each line of the text, so that an index is also a line number
  std::map<std::string, int, std::less<>> labels;
  std::vector<LocalisableText> texts;
};

// A script, or the faults that kept it from being one, each with its line.
struct ParsedScript {
  std::shared_ptr<const Script> script;
  std::vector<std::string> faults;
};

ParsedScript ReadScript(std::string name, std::string_view text, const CommandRegistry& commands);
// Lines that run in the place of a script, as a picked choice's do: they have no labels, and their texts no terms.
ParsedScript ReadFragment(std::string scriptName, std::string_view text, const CommandRegistry& commands);

}  // namespace engine
