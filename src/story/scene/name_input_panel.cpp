/*
 * Asks for a value on behalf of the script and hands back what was typed.
 */
#include "story/scene/name_input_panel.h"

#include "engine/script/script_runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {

namespace space = kit::space;
namespace type = kit::type;

void NameInputPanel::OnAwake() { BINDER_PROLOGUE(); }

void NameInputPanel::Show(VariableInputRequest request) {
  // Kept whole, because `OnSubmit` needs the variable and the play flag long after this call has
  // returned.
  _request = std::move(request);
  object.SetActive(true);  // first, so that a panel never shown before has bound its parts
  _summaryText->SetText(_request.summary);
  _field->SetText(_request.predefinedValue);
}

void NameInputPanel::OnSubmit() {
  object.SetActive(false);
  // The field's text goes over just as it stands, under the variable that the last `Show` named.
  ScriptRuntime::Get().player.SubmitInput(_request.variable, _field->GetText(), _request.playOnSubmit);
}

Node NameInputPanelTemplate() {
  Node panel =
      kit::Panel("InputBox", {kit::Label("SummaryText", {}, type::kHeading.Wrapped()), kit::TextField("NameField"),
                              kit::PrimaryButton("SubmitBtn", Term("Common/OK"))});
  return kit::Layer("NameInputPanel", {kit::Scrim(), panel.Width(560)}).Inactive().With<NameInputPanel>();
}

}  // namespace marvolune
