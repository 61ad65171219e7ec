/*
 * Carries the script's commands over to the story scene. Most look up the flow when they run, and
 * without one they log a fault and do nothing more. `InputCustomVariable` turns to the script's
 * own input panel instead, while the name check and the reported choice extend built-in commands
 * and leave the jump and the offer to them. A command can be used in a script once
 * `AddStoryCommands` has registered it.
 */
#include "story/scene/story_commands.h"

#include "engine/core/log.h"
#include "engine/script/script_runtime.h"
#include "engine/text/letter_case.h"

namespace marvolune {

Ref<IStoryFlow> IStoryFlow::Instance;

namespace {

constexpr std::string_view kGameScene = "game", kMenuScene = "menu";

// The flow, or a fault in the log: a script played outside the story scene has nothing to call.
IStoryFlow* Flow(const ScriptCommand& command) {
  IStoryFlow* flow = IStoryFlow::Instance.Get();
  // Lines count from 0 in the player and from 1 in the log.
  if (!flow) LogError("{} line {}: no story scene plays this script", command.ScriptName(), command.Line() + 1);
  return flow;
}

}  // namespace

Routine SaveStage::Execute(CancellationToken) {
  IStoryFlow* flow = Flow(*this);
  if (!flow) co_return;
  // Without a stage the chapter keeps the label it had.
  if (!stage.ValueOr("").empty()) flow->SaveStage(stage.Value());
  if (passedLevel.Value()) flow->SetCurPassedLevel();
  // Called in every case: a command that leaves `loading` out hides the panel, as its default is
  // false.
  flow->SetLoadingActive(loading.Value());
}

Routine NextStory::Execute(CancellationToken) {
  IStoryFlow* flow = Flow(*this);
  if (!flow) co_return;
  flow->SetLoadingActive(true);
  flow->NextLevel();
}

Routine LodingPanelCommand::Execute(CancellationToken) {
  Log("Loading {}", active.Value());
  if (IStoryFlow* flow = Flow(*this)) flow->SetLoadingActive(active.Value());
  co_return;
}

Routine SaveStrVar::Execute(CancellationToken) {
  // Both halves are needed: a name without a value saves nothing.
  if (!save.HasValue() || !save.Value().value) co_return;
  const NamedValue& saved = save.Value();
  Log("name {}  value {}", saved.name, *saved.value);
  if (IStoryFlow* flow = Flow(*this)) flow->SaveStringVariableToLocal(saved.name, *saved.value);
}

Routine ChangeScene::Execute(CancellationToken) {
  if (!SceneName.HasValue()) co_return;
  IStoryFlow* flow = Flow(*this);
  if (!flow) co_return;
  Log("SetBack");
  // `PreAndNext:retry.won` makes "retry" the label for a lesser result and "won" the one for five
  // stars. If either half is missing, the earlier labels stand.
  if (PreAndNext.HasValue() && PreAndNext.Value().value) {
    flow->SetStages(PreAndNext.Value().name, *PreAndNext.Value().value);
  }
  // Scene names are compared in lower case: "MENU" goes home too.
  const std::string scene = ToLower(SceneName.Value());
  flow->SetLoadingActive(true);
  if (scene == kGameScene) {
    // -1, the default, keeps the song that the chapter's save already names.
    level.Value() == -1 ? flow->StartGame() : flow->StartGame(level.Value());
    // After the trip is asked for: the player leaves once this command returns.
    flow->LoadExtraDanMu(IsReplace.Value(), XWatch.Value(), Sponsor.Value(), ExtraDanMu.Value());
  } else if (scene == kMenuScene) {
    Log("startMenu");
    flow->BackToMenu();
  }
}

bool CheckPlayerNameGoto::ShouldExecute() {
  // The command's own condition comes first, so a line that it rules out never offers a name to
  // the flow.
  if (!GotoCommand::ShouldExecute()) return false;
  const std::string name = CheckName.ValueOr("");
  Log("CheckName {}  Path {}.{}", name, path.Value().name, path.Value().value.value_or(""));
  if (name.empty()) return false;
  IStoryFlow* flow = Flow(*this);
  // Without a flow the answer is false, and the script goes on with the next line.
  return flow && flow->SetPlayerName(name);
}

Routine CheckPlayerNameGoto::Execute(CancellationToken token) {
  Log("EXcute {}", CheckName.ValueOr(""));
  Routine jump = GotoCommand::Execute(std::move(token));
  co_await jump;
}

Routine InputCustomVariable::Execute(CancellationToken) {
  IVariableInput* input = Runtime().ui.variableInput.Get();
  if (!input) co_return;
  // Nothing here waits for the answer: the command ends while the panel is still open, and the
  // panel submits the value later.
  input->Show({.variable = VariableName.Value(),
               .summary = Summary.ValueOr(""),
               .predefinedValue = PredefinedValue.ValueOr(""),
               .playOnSubmit = PlayOnSubmit.Value()});
}

Routine AddReportChoice::Execute(CancellationToken token) {
  // Copied out of the parameter, and captured by value below, because the action can run after
  // this coroutine's frame is gone.
  std::optional<NamedValue> report;
  if (Report.HasValue() && Report.Value().value) report = Report.Value();
  // The pick may come long after this line, in another chapter's flow: the flow is looked up then.
  Action onPicked = [report] {
    if (!report) return;
    if (IStoryFlow* flow = IStoryFlow::Instance.Get()) flow->Report(report->name, *report->value);
  };
  Routine offering = Offer(std::move(token), std::move(onPicked));
  co_await offering;
}

void AddStoryCommands(CommandRegistry& commands) {
  commands.Add<SaveStage>();
  commands.Add<NextStory>();
  commands.Add<LodingPanelCommand>();
  commands.Add<SaveStrVar>();
  commands.Add<ChangeScene>();
  commands.Add<CheckPlayerNameGoto>();
  commands.Add<InputCustomVariable>();
  commands.Add<AddReportChoice>();
}

}  // namespace marvolune
