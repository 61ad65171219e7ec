#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/script/cancellation.h"
#include "engine/script/script_parameter.h"

namespace engine {

class CustomVariables;
class ScriptRuntime;

// What a script line `@Alias arguments` does. A command declares its arguments as `Parameter` members and its name
// for scripts as `kAlias`; the reader makes one for every line that names it, so it keeps nothing between lines.
//
//   class Shake : public ScriptCommand {
//    public:
//     static constexpr std::string_view kAlias = "Shake";
//     Routine Execute(CancellationToken token) override;
//
//     Parameter<float> strength{*this, "strength", {.nameless = true}, 1.0f};
//   };
//
// Before each execution the parameters take their values; then, if `ShouldExecute`, the script waits for
// `Execute`. A teardown or a new script that the command asks for is taken once it returns.
class ScriptCommand {
 public:
  ScriptCommand(const ScriptCommand&) = delete;
  ScriptCommand& operator=(const ScriptCommand&) = delete;
  virtual ~ScriptCommand() = default;

  // False: the script goes on with its next line.
  virtual bool ShouldExecute() { return true; }
  // `token` asks the command to end early: lazily when another script replaces this one, as soon as possible when
  // the player is torn down.
  virtual Routine Execute(CancellationToken token) = 0;

  // Where it stands: the script's name, and the line from 0.
  const std::string& ScriptName() const { return _scriptName; }
  int Line() const { return _line; }

  // Gives every parameter its value for one execution, or says why one has none.
  std::optional<std::string> Resolve(const CustomVariables& variables);

 protected:
  ScriptCommand() = default;
  static ScriptRuntime& Runtime();

 private:
  friend class ScriptParameter;
  friend class ScriptReader;

  // Reads what the script wrote after the alias; `nextTerm` names each localisable text, in the order of the fields.
  // Returns the faults.
  std::vector<std::string> Write(std::string_view arguments,
                                 const std::function<std::string(std::string_view written)>& nextTerm);

  std::vector<ScriptParameter*> _parameters;
  std::string _scriptName;
  int _line = 0;
};

// The commands that scripts may name, by alias in any case.
class CommandRegistry {
 public:
  template <class T>
  void Add() {
    AddMaker(T::kAlias, [] { return std::unique_ptr<ScriptCommand>(std::make_unique<T>()); });
  }
  // Null for an alias that names nothing.
  std::unique_ptr<ScriptCommand> Make(std::string_view alias) const;

 private:
  void AddMaker(std::string_view alias, std::function<std::unique_ptr<ScriptCommand>()> make);

  std::map<std::string, std::function<std::unique_ptr<ScriptCommand>()>, std::less<>> _makers;
};

}  // namespace engine
