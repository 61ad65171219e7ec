/*
 * Keeps the choices offered under each id, passes changes to the handler's view if it has one, and
 * hands a picked record to the script player. An accepted pick locks its handler until Clear.
 */
#include "engine/script/choice_handlers.h"

#include "engine/script/script_runtime.h"

namespace engine {

void ChoiceHandler::ChangeVisibility(bool visible, float seconds, Ease ease) {
  _visible = visible;
  if (_view) _view->ChangeVisibility(visible, seconds, ease);
}

void ChoiceHandler::AddChoice(ChoiceRecord choice) {
  _choices.push_back(std::move(choice));
  if (_view) _view->ShowChoices(*this);
}

bool ChoiceHandler::Pick(int index) {
  if (_picked || index < 0 || index >= static_cast<int>(_choices.size())) return false;
  // The player may refuse the choice; the handler then stays open to another pick.
  _picked = ScriptRuntime::Get().player.TakeChoice(_choices[index], Ref<ChoiceHandler>(this));
  return _picked;
}

void ChoiceHandler::Clear() {
  _choices.clear();
  _picked = false;
  if (_view) _view->ShowChoices(*this);
  // Hides at once, over 0 seconds, after the view has been given the empty list.
  if (_visible) ChangeVisibility(false, 0, Ease::Linear);
}

Routine ChoiceHandlers::GetOrAdd(std::string id) {
  if (Find(id)) co_return;
  Ref<IChoiceView> view = makeView ? makeView(id) : nullptr;
  // Stored before the wait, so a second request for this id during that frame finds it and makes
  // no other.
  _handlers[id] = std::make_unique<ChoiceHandler>(id, std::move(view));
  // A new view gets a frame to lay itself out before anything shows in it.
  co_await NextFrame();
}

Ref<ChoiceHandler> ChoiceHandlers::Find(std::string_view id) const {
  const auto found = _handlers.find(id);
  return found == _handlers.end() ? nullptr : Ref<ChoiceHandler>(found->second.get());
}

}  // namespace engine
