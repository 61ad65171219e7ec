#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/script/revealable_text.h"

namespace engine {

// The dialogue box: it shows who speaks, and the text that the player types out. A tap on it is the player's
// `Continue`.
class IDialoguePrinter {
 public:
  virtual ~IDialoguePrinter() = default;

  // Empty for the narrator.
  virtual void ShowSpeaker(std::string name) = 0;
  virtual IRevealableText& Text() = 0;
};

struct VariableInputRequest {
  std::string variable;
  std::string summary;          // what to type
  std::string predefinedValue;  // what the field holds at first
  bool playOnSubmit = true;     // whether the script goes on once the value is in
};

// A panel that asks the player to type a variable's value. It hands what was typed to the player's `SubmitInput`.
class IVariableInput {
 public:
  virtual ~IVariableInput() = default;
  virtual void Show(VariableInputRequest request) = 0;
};

// Where the pictures of a scene show: a background behind everything, a picture for each speaker.
class IScriptStage {
 public:
  virtual ~IScriptStage() = default;
  virtual void ShowBackground(std::string picture, float seconds) = 0;
  // A speaker whose picture is not `visible` leaves the stage.
  virtual void ShowSpeakerPicture(std::string speaker, std::string picture, bool visible, float seconds) = 0;
};

// What the scene gives the player to show a script with. Each is optional: a script whose line needs one that is
// missing goes on without showing it.
struct ScriptUi {
  Ref<IDialoguePrinter> dialogue;
  Ref<IVariableInput> variableInput;
  Ref<IScriptStage> stage;
};

}  // namespace engine
