/*
 * Parses a script's text into a `Script`, one entry for each line of text, so that an index is
 * also a line number counted from 0. The first character of a line picks the method that reads it.
 * Faults are gathered over the whole text, and a single one means that no script comes out.
 * Dialogue and command texts draw numbered terms from one counter, which the current label
 * restarts; a choice's lines are read as a fragment, without labels or terms.
 */
#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/script/script.h"

namespace engine {

inline constexpr std::string_view kTermPrefix = "Script/";

class ScriptReader {
 public:
  ScriptReader(std::string name, const CommandRegistry& commands, bool fragment)
      : _commands(commands), _fragment(fragment) {
    _script->name = std::move(name);
  }

  // Moves the script or the faults out of the reader, so a reader serves for one text.
  ParsedScript Read(std::string_view text) {
    if (!IsUtf8(text)) return {nullptr, {fmt::format("{} is not UTF-8 text", _script->name)}};
    // Drops the byte order mark, which would otherwise make the first line read as dialogue
    // whatever it holds.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::vector<std::string> lines = Split(text, '\n');
    for (size_t index = 0; index < lines.size(); ++index) {
      _faultsOfLine.clear();
      // Blank and faulty lines are stored too, or the indices of labels and the line numbers in
      // messages would shift.
      _script->lines.push_back(ReadLine(Trim(lines[index]), static_cast<int>(index)));
      for (const std::string& fault : _faultsOfLine) {
        _faults.push_back(fmt::format("{} line {}: {}", _script->name, index + 1, fault));
      }
    }
    if (!_faults.empty()) return {nullptr, std::move(_faults)};
    return {std::move(_script), {}};
  }

 private:
  ScriptLine ReadLine(std::string_view text, int index) {
    ScriptLine line;
    if (text.empty()) return line;
    switch (text.front()) {
      case ';': line.kind = ScriptLine::Kind::Comment; break;
      case '#': ReadLabel(Trim(text.substr(1)), index, line); break;
      case '@': ReadCommand(text.substr(1), index, line); break;
      default: ReadDialogue(text, line); break;
    }
    return line;
  }

  void ReadLabel(std::string_view name, int index, ScriptLine& line) {
    line.kind = ScriptLine::Kind::Label;
    line.label = name;
    if (_fragment) return _faultsOfLine.push_back("a choice's lines hold no labels");
    if (name.empty() || name.find_first_of(" \t") != name.npos) {
      return _faultsOfLine.push_back(fmt::format("\"{}\" is not a label: a label is one word", name));
    }
    // `emplace` keeps the first label of that name and reports the second as a fault.
    if (!_script->labels.emplace(name, index).second) {
      return _faultsOfLine.push_back(fmt::format("the label {} comes twice", name));
    }
    // Numbers can start again because a label is unique within its script.
    _label = name;
    _termsInLabel = 0;
  }

  void ReadCommand(std::string_view text, int index, ScriptLine& line) {
    line.kind = ScriptLine::Kind::Command;
    // For a command without arguments the search gives `npos`, and `substr(npos)` below would
    // throw; the text's size gives an empty rest instead.
    const size_t blank = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view alias = text.substr(0, blank);
    line.command = _commands.Make(alias);
    if (!line.command) return _faultsOfLine.push_back(fmt::format("there is no command @{}", alias));
    line.command->_scriptName = _script->name;
    line.command->_line = index;
    const auto nextTerm = [&](std::string_view written) { return NextTerm(std::string(written)); };
    for (std::string& fault : line.command->Write(text.substr(blank), nextTerm)) {
      _faultsOfLine.push_back(fmt::format("@{}: {}", alias, fault));
    }
  }

  void ReadDialogue(std::string_view text, ScriptLine& line) {
    line.kind = ScriptLine::Kind::Dialogue;
    // `Ann: Hello` splits at 3 into a speaker and a text. `It is 12:30` has no blank after the
    // colon and stays whole.
    const size_t colon = SpeakerEnd(text);
    if (colon != text.npos) {
      line.speaker = TextTemplate::Parse(Trim(text.substr(0, colon)));
      text = Trim(text.substr(colon + 1));
    }
    line.text = TextTemplate::Parse(text);
    // Only the spoken text gets a term, not the speaker's name.
    line.term = NextTerm(std::string(text));
  }

  // The ": " after a speaker's name: the first one that isn't escaped, unless it would leave the name empty.
  static size_t SpeakerEnd(std::string_view text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == ':' && (text[at + 1] == ' ' || text[at + 1] == '\t')) {
        return Trim(text.substr(0, at)).empty() ? text.npos : at;
      }
    }
    return text.npos;
  }

  std::string NextTerm(std::string written) {
    // With an empty term the player looks for no translation.
    if (_fragment) return {};
    // The second text under the label `start` of a script `Intro` gets `Script/Intro/start/2`, and
    // one before any label `Script/Intro/1`. A text inserted in between shifts the later terms of
    // that label, and with them their translations.
    const std::string term = _label.empty()
                                 ? fmt::format("{}{}/{}", kTermPrefix, _script->name, ++_termsInLabel)
                                 : fmt::format("{}{}/{}/{}", kTermPrefix, _script->name, _label, ++_termsInLabel);
    _script->texts.push_back({term, std::move(written)});
    return term;
  }

  const CommandRegistry& _commands;
  const bool _fragment;
  std::shared_ptr<Script> _script = std::make_shared<Script>();
  std::vector<std::string> _faults, _faultsOfLine;
  std::string _label;
  int _termsInLabel = 0;
};

std::optional<int> Script::FindLabel(std::string_view label) const {
  // Gives the label's own line, which does nothing when played.
  const auto found = labels.find(label);
  return found == labels.end() ? std::nullopt : std::optional(found->second);
}

ParsedScript ReadScript(std::string name, std::string_view text, const CommandRegistry& commands) {
  return ScriptReader(std::move(name), commands, false).Read(text);
}

ParsedScript ReadFragment(std::string scriptName, std::string_view text, const CommandRegistry& commands) {
  return ScriptReader(std::move(scriptName), commands, true).Read(text);
}

}  // namespace engine
