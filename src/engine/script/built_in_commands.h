#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/script/script_command.h"

namespace engine {

class CommandRegistry;

inline constexpr float kChoiceShowSeconds = 0.3f;
inline constexpr float kPictureFadeSeconds = 0.4f;

// `@Goto Script.Label`, `@Goto .Label` in this script, `@Goto Script` from its first line. A Gosub goes there
// too, and the next Return comes back to the line after it.
class JumpCommand : public ScriptCommand {
 public:
  Routine Execute(CancellationToken token) override;

  Parameter<NamedValue> path{*this, "path", {.nameless = true, .required = true}};

 protected:
  explicit JumpCommand(bool comesBack) : _comesBack(comesBack) {}

 private:
  bool _comesBack;
};

class GotoCommand : public JumpCommand {
 public:
  static constexpr std::string_view kAlias = "Goto";
  GotoCommand() : JumpCommand(false) {}
};

class GosubCommand : public JumpCommand {
 public:
  static constexpr std::string_view kAlias = "Gosub";
  GosubCommand() : JumpCommand(true) {}
};

class ReturnCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Return";
  Routine Execute(CancellationToken token) override;
};

// `@SetCustomVariable Name=value`: split at the first "=" of the script's text.
class SetCustomVariableCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "SetCustomVariable";
  Routine Execute(CancellationToken token) override;

  Parameter<NamedValue> expression{*this, "expression", {.nameless = true, .required = true, .separator = '='}};
};

// Holds the script until a picked choice or a submitted input resumes it.
class StopCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Stop";
  Routine Execute(CancellationToken token) override;
};

// Offers a choice in a handler: `@Choice "Take the left road" goto:.Left`. Picking it runs, one a line: the
// `set` expression, the Goto (or else the Gosub), then the `do` lines. A path's ".Label" is in the script that
// offered the choice.
class AddChoiceCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Choice";
  Routine Execute(CancellationToken token) override;

  Parameter<std::string> summary{*this, "summary", {.nameless = true, .localisable = true}};
  Parameter<std::string> buttonPath{*this, "buttonPath", {.alias = "button"}};
  Parameter<std::vector<float>> buttonPosition{*this, "buttonPosition", {.alias = "pos"}};
  Parameter<std::string> setExpression{*this, "setExpression", {.alias = "set", .raw = true}};
  Parameter<NamedValue> gotoPath{*this, "gotoPath", {.alias = "goto", .raw = true}};
  Parameter<NamedValue> gosubPath{*this, "gosubPath", {.alias = "gosub", .raw = true}};
  Parameter<std::vector<std::string>> onSelect{*this, "onSelect", {.alias = "do", .raw = true}};
  // Whether the script goes on after a choice that moves it nowhere.
  Parameter<bool> autoPlay{*this, "autoPlay", {.alias = "play"}, true};
  Parameter<std::string> handlerId{*this, "handlerId", {.alias = "handler"}};
  Parameter<bool> showHandler{*this, "showHandler", {.alias = "show"}, true};
  Parameter<float> duration{*this, "duration", {.alias = "time"}, kChoiceShowSeconds};

 protected:
  // What Execute does, with an action of the caller's to run after the choice's lines.
  Routine Offer(CancellationToken token, Action onPicked);
  std::string OnSelectScript() const;
};

// `@Back Hall` shows a background.
class BackgroundCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Back";
  Routine Execute(CancellationToken token) override;

  Parameter<std::string> picture{*this, "picture", {.nameless = true, .required = true}};
  Parameter<float> duration{*this, "duration", {.alias = "time"}, kPictureFadeSeconds};
};

// `@Char Mira.smile` shows a speaker's picture, `@Char Mira visible:false` takes it away.
class SpeakerPictureCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Char";
  Routine Execute(CancellationToken token) override;

  Parameter<NamedValue> appearance{*this, "appearance", {.nameless = true, .required = true}};
  Parameter<bool> visible{*this, "visible", {}, true};
  Parameter<float> duration{*this, "duration", {.alias = "time"}, kPictureFadeSeconds};
};

void AddBuiltInCommands(CommandRegistry& commands);

}  // namespace engine
