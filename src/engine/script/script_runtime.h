#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/script/choice_handlers.h"
#include "engine/script/custom_variables.h"
#include "engine/script/script_command.h"
#include "engine/script/script_player.h"
#include "engine/script/script_source.h"
#include "engine/script/script_ui.h"

namespace engine {

// The visual-novel engine: the commands that scripts may name, their variables, the interface that shows them,
// the choices on offer and the player. A scene initialises it when it starts and tears it down when it goes.
//
//   co_await runtime.Initialise(std::make_shared<PackagedScripts>("Story"));
//   if (runtime.Initialised()) co_await runtime.player.PreloadAndPlay("Soundcheck", "start");
class ScriptRuntime {
 public:
  ScriptRuntime();
  static ScriptRuntime& Get();

  // Opens the source; fails, leaving `Initialised` false, when its scripts can't be read.
  Routine Initialise(std::shared_ptr<ScriptSource> source);
  bool Initialised() const { return _source != nullptr; }
  // The scripts that the source named.
  const std::vector<std::string>& ScriptNames() const { return _names; }
  const std::shared_ptr<ScriptSource>& Source() const { return _source; }

  // Ends what plays and forgets the scripts, the variables and the choices. Asked for inside a command, the
  // command runs to its end first.
  void Teardown();

  CommandRegistry commands;
  CustomVariables variables;
  ScriptUi ui;
  ChoiceHandlers choices;
  ScriptPlayer player{*this};

 private:
  std::shared_ptr<ScriptSource> _source;
  std::vector<std::string> _names;
  uint64_t _openings = 0;
};

}  // namespace engine
