/*
 * Makes commands by alias and fills their parameters from the text after it. Write runs in two
 * passes: it first assigns each token to a parameter, then lets the parameters read their tokens,
 * gathering faults on the way so that one reading can report several. Resolve comes later, before
 * each execution, and settles the values against the variables of that moment.
 */
#include "engine/script/script_command.h"

#include <fmt/format.h>

#include "engine/script/script_runtime.h"
#include "engine/text/letter_case.h"

namespace engine {
namespace {

bool IsBlank(char letter) { return letter == ' ' || letter == '\t'; }

// The arguments, split at blanks that are neither quoted nor escaped. Quotes and escapes stay in.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t start = text.npos;
  bool quoted = false;
  for (size_t at = 0; at <= text.size(); ++at) {
    // The end of the text closes a token even within quotes, so an unmatched quote takes in the
    // blanks after it. The text "Go left" goto:.Left, quotes included, gives two tokens.
    const bool end = at == text.size() || (!quoted && IsBlank(text[at]));
    if (end) {
      if (start != text.npos) tokens.push_back(text.substr(start, at - start));
      start = text.npos;
      continue;
    }
    if (start == text.npos) start = at;
    if (text[at] == '\\') {
      // Steps over the escaped character, so an escaped quote does not toggle quoting and an
      // escaped blank does not split.
      ++at;
    } else if (text[at] == '"') {
      quoted = !quoted;
    }
  }
  return tokens;
}

// The length of the `name:` at the start of a token, or 0 for a nameless value.
size_t NameLength(std::string_view token) {
  // The cast matters: the bytes of UTF-8 letters can be negative as char, which isalpha must not
  // be given.
  if (token.empty() || !(std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_')) return 0;
  size_t end = 1;
  while (end < token.size() && (std::isalnum(static_cast<unsigned char>(token[end])) || token[end] == '_')) ++end;
  // The length leaves out the colon: goto:.Left gives 4, while 12:30 gives 0 because a name cannot
  // start with a digit.
  return end < token.size() && token[end] == ':' ? end : 0;
}

}  // namespace

// Defined here because the header only forward-declares ScriptRuntime.
ScriptRuntime& ScriptCommand::Runtime() { return ScriptRuntime::Get(); }

std::vector<std::string> ScriptCommand::Write(std::string_view arguments,
                                              const std::function<std::string(std::string_view)>& nextTerm) {
  std::vector<std::string> faults;
  // One slot for each parameter, at the same index. An empty slot means not written, which differs
  // from written as empty text.
  std::vector<std::optional<std::string_view>> written(_parameters.size());
  const auto find = [&](auto matches) {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(), matches);
    // The size, which is no valid index, stands for not found.
    return found == _parameters.end() ? written.size() : static_cast<size_t>(found - _parameters.begin());
  };
  for (const std::string_view token : Tokens(arguments)) {
    if (const size_t length = NameLength(token)) {
      const std::string_view name = token.substr(0, length);
      const size_t index = find([&](const ScriptParameter* parameter) { return parameter->Matches(name); });
      if (index == written.size()) {
        faults.push_back(fmt::format("there is no parameter {}", name));
      } else if (written[index]) {
        faults.push_back(fmt::format("{} is given twice", _parameters[index]->field));
      } else {
        written[index] = token.substr(length + 1);
      }
    } else {
      const size_t index = find([](const ScriptParameter* parameter) { return parameter->options.nameless; });
      if (index == written.size()) {
        faults.push_back(fmt::format("there is no parameter without a name for \"{}\"", token));
      } else if (written[index]) {
        faults.push_back(fmt::format("only one value goes without a name, not \"{}\" too", token));
      } else {
        written[index] = token;
      }
    }
  }
  // Goes by the order of the parameters, not of the tokens, so that reordering named arguments in
  // a script does not renumber their terms.
  for (size_t i = 0; i < _parameters.size(); ++i) {
    ScriptParameter& parameter = *_parameters[i];
    if (!written[i]) {
      if (parameter.options.required) faults.push_back(fmt::format("{} is required", parameter.field));
      // An optional parameter that was not written is left untouched, and takes no term.
      continue;
    }
    const std::string term = parameter.options.localisable ? nextTerm(*written[i]) : std::string();
    if (auto fault = parameter.Write(*written[i], term))
      faults.push_back(fmt::format("{}: {}", parameter.field, *fault));
  }
  return faults;
}

std::optional<std::string> ScriptCommand::Resolve(const CustomVariables& variables) {
  for (ScriptParameter* parameter : _parameters) {
    // Stops at the first fault, so the parameters after it are not resolved for this execution.
    if (auto fault = parameter->Resolve(variables)) return fault;
  }
  return std::nullopt;
}

void CommandRegistry::AddMaker(std::string_view alias, std::function<std::unique_ptr<ScriptCommand>()> make) {
  // The key is in lower case, as in Make, so "Goto" and "GOTO" meet. Adding an alias again
  // replaces its earlier maker.
  _makers[ToLower(alias)] = std::move(make);
}

std::unique_ptr<ScriptCommand> CommandRegistry::Make(std::string_view alias) const {
  const auto found = _makers.find(ToLower(alias));
  return found == _makers.end() ? nullptr : found->second();
}

}  // namespace engine
