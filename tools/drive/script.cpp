/*
 * Turns one line of a script into a call of a command. The line loses its comment, its first word
 * is looked up in the command table, and the rest is split as that command's parameter list
 * demands. Blanks and comment signs are both sought by one scan that skips quoted stretches.
 * Misuse is thrown as a DriveError before the command runs.
 */
#include "drive/script.h"

#include <algorithm>

#include "engine/core/format.h"

namespace drive {

using namespace engine;

namespace {

// The position of the first character outside quotes that passes the test, or the text's size.
template <class Test>
size_t FindUnquoted(std::string_view text, Test test) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // A quote that is never closed shields everything up to the end of the text.
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && test(i)) return i;
  }
  return text.size();
}

std::string_view WithoutComment(std::string_view line) {
  const auto blankAt = [&](size_t i) { return i >= line.size() || std::isspace(static_cast<unsigned char>(line[i])); };
  // The end of the line counts as a blank. "wait 2 # pause" is cut after the 2, while "Cell#Ember"
  // stays whole.
  const auto startsComment = [&](size_t i) { return line[i] == '#' && (i == 0 || (blankAt(i - 1) && blankAt(i + 1))); };
  return Trim(line.substr(0, FindUnquoted(line, startsComment)));
}

// Expects `rest` without leading blanks, and leaves it that way for the next call. Quotes are
// dropped wherever they stand: "Main Menu"/Play becomes Main Menu/Play.
std::string TakeWord(std::string_view& rest) {
  const size_t end = FindUnquoted(rest, [&](size_t i) { return rest[i] == ' ' || rest[i] == '\t'; });
  const std::string word = ReplaceAll(rest.substr(0, end), "\"", "");
  rest = Trim(rest.substr(end));
  return word;
}

// In quotes, a text is written as `tree` prints it.
std::string TextIn(std::string_view rest) {
  const auto quoted = Json::TryParse(rest);
  // An unquoted 12 is valid JSON but no string, so it stays the text 12 as typed.
  return quoted && quoted->IsString() ? quoted->AsString() : std::string(rest);
}

Arguments ReadArguments(const ScriptCommand& command, std::string_view rest) {
  const auto misuse = [&] { return DriveError(fmt::format("usage: {} {}", command.name, command.parameters)); };
  std::vector<std::string> words;
  for (std::string_view parameters = command.parameters; !parameters.empty();) {
    const std::string parameter = TakeWord(parameters);
    if (rest.empty()) {
      // A missing optional parameter adds no word, which is how Arguments knows to use the
      // fallback.
      if (!parameter.starts_with('[')) throw misuse();
    } else if (parameter == "TEXT") {
      words.push_back(TextIn(std::exchange(rest, {})));
    } else if (parameter == "JSON") {
      // Kept as typed, because TakeWord would strip the quotes that JSON needs.
      words.emplace_back(std::exchange(rest, {}));
    } else if (parameter.ends_with("...]")) {
      while (!rest.empty()) words.push_back(TakeWord(rest));
    } else {
      words.push_back(TakeWord(rest));
    }
  }
  // For the parameters "PATH [SECONDS]", the words "Play 2 3" leave the 3 over and end here.
  if (!rest.empty()) throw misuse();
  return Arguments(std::move(words));
}

}  // namespace

double Arguments::Number(size_t index, double fallback) const {
  // The fallback is for a missing word only; one that is there but is no number throws.
  if (index >= _words.size()) return fallback;
  const std::optional<double> number = ParseDouble(_words[index]);
  if (!number) throw DriveError(fmt::format("\"{}\" is no number", _words[index]));
  return *number;
}

double Arguments::Seconds(size_t index, double fallback) const {
  const double seconds = Number(index, fallback);
  if (seconds < 0) throw DriveError("time only runs forwards");
  return seconds;
}

bool Arguments::Switch(size_t index) const {
  // There is no fallback: a missing word makes at() throw.
  const std::string& word = _words.at(index);
  if (word != "on" && word != "off") throw DriveError(fmt::format("\"{}\" is neither on nor off", word));
  return word == "on";
}

void RunLine(Session& session, std::string_view line) {
  std::string_view rest = WithoutComment(Trim(line));
  if (rest.empty()) return;
  const std::string name = TakeWord(rest);
  const auto commands = ScriptCommands();
  const auto command = std::ranges::find(commands, name, &ScriptCommand::name);
  if (command == commands.end()) throw DriveError(fmt::format("there is no command {} (see --help)", name));
  command->run(session, ReadArguments(*command, rest));
  // Checked after every command, so that trouble in the game is reported with the line that was
  // being run.
  session.driver.CheckForExceptions();
}

}  // namespace drive
