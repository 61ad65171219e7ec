/*
 * Shows a script handler's choices as buttons and passes a press back to that handler. ShowChoices
 * builds the buttons and remembers the handler's id; Pick looks the handler up by that id at each
 * press. ChangeVisibility fades the panel separately from its contents.
 */
#include "story/scene/choice_panel.h"

#include "engine/scene/resources.h"
#include "engine/script/script_runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {

namespace space = kit::space;

void ChoicePanel::OnAwake() {
  BINDER_PROLOGUE();
  object.Get<CanvasGroup>()->alpha = 0;
}

void ChoicePanel::ChangeVisibility(bool visible, float seconds, Ease ease) {
  // A fade-out still running would otherwise switch the panel off at its end, even after it was
  // shown again.
  _fade.Kill();
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  // Changes at once, not with the fade, so a panel on its way out takes no more presses.
  group->blocksRaycasts = visible;
  if (visible) object.SetActive(true);
  const Ref<Object> self(&object);
  _fade =
      tween::Value(*group, group->alpha, visible ? 1.0f : 0.0f, seconds, [group](float alpha) { group->alpha = alpha; })
          .Eased(ease)
          .OnComplete([self, visible] {
            // The panel may be destroyed before the fade ends, so the reference is tested first.
            if (self && !visible) self->SetActive(false);
          });
}

void ChoicePanel::ShowChoices(const ChoiceHandler& handler) {
  _handlerId = handler.id;
  for (const Ref<Object>& button : _buttons) {
    if (button) button->Destroy();
  }
  _buttons.clear();
  for (size_t i = 0; i < handler.Choices().size(); ++i) {
    const ChoiceRecord& choice = handler.Choices()[i];
    const Ref<Object> parent = choice.buttonPosition ? _placed : _choices;
    Ref<Object> button = choice.buttonPath.empty() ? Ref<Object>() : Resources::Instantiate(choice.buttonPath, parent);
    // Used both when the choice names no template and when the named one yields no object.
    if (!button) button = kit::PrimaryButton("ChoiceBtn", choice.summary).Instantiate(parent);
    // The button is made now, from the template that the script names: a template of a script's own may have no words.
    if (const Ref<Text> words = button->GetBelow<Text>("Text")) words->SetText(choice.summary);
    if (choice.buttonPosition) button->Rectangle().SetAnchoredPosition(*choice.buttonPosition);
    // Captured by value, as each button must keep its own index after the loop has moved on.
    const int index = static_cast<int>(i);
    Listen(button->Get<Button>()->onClick, [this, index] { Pick(index); });
    _buttons.push_back(button);
  }
}

bool ChoicePanel::Pick(int index) {
  const Ref<ChoiceHandler> handler = ScriptRuntime::Get().choices.Find(_handlerId);
  // A handler that is gone gives false instead of a null access.
  return handler && handler->Pick(index);
}

Ref<IChoiceView> AddChoicePanel(Object& parent, std::string_view handlerId) {
  const Ref<Object> panel = ChoicePanelTemplate().Instantiate(Ref<Object>(&parent));
  // The id only names the object here; the one that Pick uses is set by ShowChoices.
  panel->name = "ChoicePanel" + std::string(handlerId);
  return panel->Get<ChoicePanel>();
}

Node ChoicePanelTemplate() {
  Node column = kit::Column("Choices", {}, {.gap = space::kM, .padding = Insets::Sides(space::kXl, 0)});
  return kit::Layer("ChoicePanel", {column.Stretch(), kit::Layer("Placed")}).With<CanvasGroup>().With<ChoicePanel>();
}

}  // namespace marvolune
