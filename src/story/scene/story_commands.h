#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/script/built_in_commands.h"
#include "engine/script/script_command.h"
#include "kit/prelude.h"

namespace marvolune {

// What the story's commands ask of the story's flow: the scene that plays the chapter. The commands are made by the
// script player, which can't inject them, so they reach the flow through `Instance`.
class IStoryFlow {
 public:
  virtual ~IStoryFlow() = default;

  // The labels that a trip into a song comes back to: `pre` for a result short of five stars, `next` for five.
  virtual void SetStages(std::string pre, std::string next) = 0;
  virtual void SetLoadingActive(bool active) = 0;
  // "completeAll" completes the chapter.
  virtual void SaveStage(std::string stage) = 0;
  virtual void SetCurPassedLevel() = 0;
  // Completes the chapter and starts the next, or goes back to the menu after the last.
  virtual void NextLevel() = 0;
  // Into the chapter's song; with a level, that song becomes the chapter's first.
  virtual void StartGame() = 0;
  virtual void StartGame(int level) = 0;
  // The options of the song's live overlay, and the sponsor that its result names.
  virtual void LoadExtraDanMu(bool isReplace, int xwatch, std::string sponsor, std::string extraDanmu) = 0;
  virtual void BackToMenu() = 0;
  virtual void SaveStringVariableToLocal(std::string name, std::string value) = 0;
  // Whether the name may be the player's; if so it is.
  virtual bool SetPlayerName(std::string name) = 0;
  virtual void Report(std::string choice, std::string value) = 0;

  // The flow of the story scene that plays now.
  static Ref<IStoryFlow> Instance;
};

// `@SaveStage stage:bridge loading:true passedLevel:true`: stands at a label (which the chapter resumes at), and
// shows or hides the loading panel.
class SaveStage : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "SaveStage";
  Routine Execute(CancellationToken token) override;

  Parameter<bool> passedLevel{*this, "passedLevel", {}, false};
  Parameter<std::string> stage{*this, "stage"};
  Parameter<bool> loading{*this, "loading", {}, false};
};

// `@NextStory`: the chapter is done, and the next one plays in this scene.
class NextStory : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "NextStory";
  Routine Execute(CancellationToken token) override;
};

// `@Loding active:true` shows the loading panel.
class LodingPanelCommand : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Loding";
  Routine Execute(CancellationToken token) override;

  Parameter<bool> active{*this, "active", {}, false};
};

// `@SaveStrVar save:PlayerName.{PlayerName}` keeps a text in the save, which every chapter's start hands back.
class SaveStrVar : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "SaveStrVar";
  Routine Execute(CancellationToken token) override;

  Parameter<NamedValue> save{*this, "save"};
};

// `@ChangeScene game PreAndNext:retry.won Sponsor:Nova` goes into the chapter's song, `@ChangeScene menu` home.
class ChangeScene : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "ChangeScene";
  Routine Execute(CancellationToken token) override;

  Parameter<std::string> SceneName{*this, "SceneName", {.nameless = true}};
  Parameter<NamedValue> PreAndNext{*this, "PreAndNext"};
  Parameter<std::string> ExtraDanMu{*this, "ExtraDanMu", {}, "null"};
  Parameter<bool> IsReplace{*this, "IsReplace", {}, false};
  Parameter<std::string> Sponsor{*this, "Sponsor", {}, "null"};
  Parameter<int> XWatch{*this, "XWatch", {}, 1};
  Parameter<int> level{*this, "level", {.alias = "Level"}, -1};
};

// `@CheckPlayerNameGoto .named CheckName:{PlayerName}` jumps only for a name that may be the player's; any other
// goes on with the next line.
class CheckPlayerNameGoto : public GotoCommand {
 public:
  static constexpr std::string_view kAlias = "CheckPlayerNameGoto";
  bool ShouldExecute() override;
  Routine Execute(CancellationToken token) override;

  Parameter<std::string> CheckName{*this, "CheckName"};
};

// `@input PlayerName summary:"Your name?" value:Mira` asks the player to type a value.
class InputCustomVariable : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "input";
  Routine Execute(CancellationToken token) override;

  Parameter<std::string> VariableName{*this, "VariableName", {.nameless = true, .required = true}};
  Parameter<std::string> Summary{*this, "Summary", {.localisable = true}};
  Parameter<std::string> PredefinedValue{*this, "PredefinedValue", {.alias = "value", .localisable = true}};
  Parameter<bool> PlayOnSubmit{*this, "PlayOnSubmit", {.alias = "play"}, true};
};

// `@reportChoice "Stay" goto:.stay report:Mood.calm` offers a choice, as @Choice does, whose pick is also reported.
class AddReportChoice : public AddChoiceCommand {
 public:
  static constexpr std::string_view kAlias = "reportChoice";
  Routine Execute(CancellationToken token) override;

  Parameter<NamedValue> Report{*this, "report"};
};

// The story's commands, beside the script player's own.
void AddStoryCommands(CommandRegistry& commands);

}  // namespace marvolune
