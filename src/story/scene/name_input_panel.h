#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/script/script_ui.h"
#include "kit/prelude.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace marvolune {

// Asks the player to type a value for the script, such as their name: what to type, a field that holds the
// suggested value, and a button that hands the answer to the script player.
class NameInputPanel : public Component, public IVariableInput {
 public:
  void Show(VariableInputRequest request) override;

 protected:
  BINDER_INJECT void OnAwake() override;

 private:
  ON_CLICK("SubmitBtn") void OnSubmit();

  BIND_VIEW("SummaryText") Ref<engine::Text> _summaryText;
  BIND_VIEW("NameField") Ref<InputField> _field;
  VariableInputRequest _request;
};

Node NameInputPanelTemplate();

}  // namespace marvolune
