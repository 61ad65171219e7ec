/*
 * Two components log the names and strings of the texts bound to them, after the prologue that
 * opens each Start; three handlers log that they ran.
 */
#include "samples.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace co::test::tavri::binder::sample {

void BindViewSample2::Start() {
  BINDER_PROLOGUE();
  engine::Log("The '{0}' view in {1} has been bound, get it's text string: {2}", _text->object.name, object.name,
              _text->GetText());
}

}  // namespace co::test::tavri::binder::sample

namespace co::tavri::test::binder::sample {

void BindViewSample1::Start() {
  BINDER_PROLOGUE();
  for (const Ref<Text>& text : {_text, _buttonText}) {
    Log("The '{0}' view in {1} has been bound, and the text string is: {2}", text->object.name, object.name,
        text->GetText());
  }
  // The list is filled by name as the two fields are, and its first element is read unchecked, so
  // at least one text must have been bound by now.
  Log("After 'BindViews', the list count is {0}, and the first element is: {1}", _texts.size(), _texts[0]->object.name);
}

void BindViewSample1::OnClick() { Log("OnClick method execute!"); }
void BindViewSample1::OnToggle(bool isOn) { Log("OnToggle method execute! {}", isOn); }
void BindViewSample1::OnDropdown(int index) { Log("OnDropdown method execute! {}", index); }

}  // namespace co::tavri::test::binder::sample
