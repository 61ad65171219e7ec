#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/script/choice_handlers.h"
#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace marvolune {

// The choices of one handler of the script player: a button for each, in a column over the middle of the screen, or
// where a choice asks to stand. A press picks that choice.
class ChoicePanel : public Component, public IChoiceView {
 public:
  void ChangeVisibility(bool visible, float seconds, Ease ease) override;
  void ShowChoices(const ChoiceHandler& handler) override;

  // Hands the handler's choice to the player; false if that handler has gone or can't take it now.
  bool Pick(int index);

 protected:
  BINDER_INJECT void OnAwake() override;

 private:
  BIND_VIEW("Choices") Ref<Object> _choices;  // the column
  BIND_VIEW("Placed") Ref<Object> _placed;    // the buttons that stand where their choice asks
  std::string _handlerId;
  std::vector<Ref<Object>> _buttons;
  Tween _fade;
};

// A panel under `parent` for the handler of this id, shown only once it offers a choice.
Ref<IChoiceView> AddChoicePanel(Object& parent, std::string_view handlerId);
Node ChoicePanelTemplate();

}  // namespace marvolune
