/*
 * Turns resolved command parameters into calls on the runtime's player, variables, choice handlers
 * and stage. The flow commands hand the move to the player and keep no position themselves. A
 * choice takes a longer way: its parameters become script text in a ChoiceRecord, which waits in a
 * handler until it is picked and the player runs that text. The commands reach scripts through the
 * registry, so they must be added before a script that names them is read.
 */
#include "engine/script/built_in_commands.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/script/script_runtime.h"

namespace engine {
namespace {

// "@Goto Script.Label", as a choice's lines hold it. A label of the choice's own script stays in it, wherever the
// script has gone by the time the choice is picked.
std::string JumpLine(std::string_view alias, const NamedValue& path, std::string_view ownScript) {
  const std::string_view script = path.name.empty() ? ownScript : std::string_view(path.name);
  // With the alias Goto and the own script Intro, an empty name and the value Left give "@Goto
  // Intro.Left"; the name Cave without a value gives "@Goto Cave".
  return path.value ? fmt::format("@{} {}.{}", alias, script, *path.value) : fmt::format("@{} {}", alias, script);
}

}  // namespace

Routine JumpCommand::Execute(CancellationToken) {
  // A copy in the coroutine's frame, so the target stays the same while the jump is awaited,
  // whatever happens to the parameter.
  const NamedValue target = path.Value();
  Routine jump = _comesBack ? Runtime().player.Gosub(target.name, target.value.value_or(""))
                            : Runtime().player.Goto(target.name, target.value.value_or(""));
  co_await jump;
}

Routine ReturnCommand::Execute(CancellationToken) {
  Runtime().player.Return();
  co_return;
}

Routine SetCustomVariableCommand::Execute(CancellationToken) {
  const NamedValue& assignment = expression.Value();
  // Without a value nothing is set: the mistake is logged and the command ends normally. Lines
  // count from 0, hence the 1 added for the reader of the log.
  if (!assignment.value) {
    LogError("{} line {}: @SetCustomVariable wants Name=value, not {}", ScriptName(), Line() + 1, assignment.name);
    co_return;
  }
  Runtime().variables.Set(std::string(Trim(assignment.name)), *assignment.value);
}

Routine StopCommand::Execute(CancellationToken) {
  Runtime().player.Stop();
  co_return;
}

Routine AddChoiceCommand::Execute(CancellationToken token) { return Offer(std::move(token), {}); }

Routine AddChoiceCommand::Offer(CancellationToken token, Action onPicked) {
  ChoiceHandlers& choices = Runtime().choices;
  const std::string id = handlerId.ValueOr("").empty() ? choices.defaultHandlerId : handlerId.Value();
  // Adding a new handler takes a frame, so things may change before the next line runs.
  Routine adding = choices.GetOrAdd(id);
  co_await adding;
  // Looked up only after the wait, since the handlers may have been cleared meanwhile; then the
  // choice is dropped. A lazy cancellation does not stop it here, only one as soon as possible.
  const Ref<ChoiceHandler> handler = choices.Find(id);
  if (token.StopAsSoonAsPossible() || !handler) co_return;
  if (!handler->IsVisible() && showHandler.Value()) handler->ChangeVisibility(true, duration.Value(), Ease::Linear);

  ChoiceRecord choice;
  choice.summary = summary.ValueOr("");
  choice.buttonPath = buttonPath.ValueOr("");
  // A position needs two numbers. With fewer the record has none, and numbers after the second are
  // ignored.
  if (buttonPosition.HasValue() && buttonPosition.Value().size() >= 2) {
    choice.buttonPosition = Vec2(buttonPosition.Value()[0], buttonPosition.Value()[1]);
  }
  choice.onSelectScript = OnSelectScript();
  // A jump already decides where the script goes, so a choice with goto or gosub never plays on by
  // itself, even with play:true.
  choice.autoPlay = autoPlay.Value() && !gotoPath.HasValue() && !gosubPath.HasValue();
  choice.onPicked = std::move(onPicked);
  handler->AddChoice(std::move(choice));
}

// The assignment comes before the jump so that the destination already sees the new value. In the
// script Intro, set:Gold=5 goto:.Left gives "@SetCustomVariable Gold=5" and then "@Goto
// Intro.Left".
std::string AddChoiceCommand::OnSelectScript() const {
  std::string script;
  if (setExpression.HasValue())
    script += fmt::format("@{} {}\n", SetCustomVariableCommand::kAlias, setExpression.Value());
  if (gotoPath.HasValue()) {
    script += JumpLine(GotoCommand::kAlias, gotoPath.Value(), ScriptName()) + '\n';
  } else if (gosubPath.HasValue()) {
    script += JumpLine(GosubCommand::kAlias, gosubPath.Value(), ScriptName()) + '\n';
  }
  for (const std::string& line : onSelect.ValueOr({})) script += std::string(Trim(line)) + '\n';
  return std::string(Trim(script));
}

Routine BackgroundCommand::Execute(CancellationToken) {
  // Without a stage the command does nothing. The duration goes to the stage and is not awaited
  // here, so the script need not wait for the fade.
  if (IScriptStage* stage = Runtime().ui.stage.Get()) stage->ShowBackground(picture.Value(), duration.Value());
  co_return;
}

Routine SpeakerPictureCommand::Execute(CancellationToken) {
  if (IScriptStage* stage = Runtime().ui.stage.Get()) {
    const NamedValue& shown = appearance.Value();
    // A name without a value, as in "@Char Mira", passes an empty appearance.
    stage->ShowSpeakerPicture(shown.name, shown.value.value_or(""), visible.Value(), duration.Value());
  }
  co_return;
}

void AddBuiltInCommands(CommandRegistry& commands) {
  commands.Add<GotoCommand>();
  commands.Add<GosubCommand>();
  commands.Add<ReturnCommand>();
  commands.Add<SetCustomVariableCommand>();
  commands.Add<StopCommand>();
  commands.Add<AddChoiceCommand>();
  commands.Add<BackgroundCommand>();
  commands.Add<SpeakerPictureCommand>();
}

}  // namespace engine
