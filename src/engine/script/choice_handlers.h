#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class ChoiceHandler;

// One choice that a handler offers.
struct ChoiceRecord {
  std::string summary;     // the words on its button
  std::string buttonPath;  // the template of its button; empty for the handler's own
  std::optional<Vec2> buttonPosition;
  std::string onSelectScript;  // script lines that run when it is picked
  bool autoPlay = true;        // whether the script goes on afterwards when those lines didn't move it
  Action onPicked;             // runs after those lines
};

// How a handler looks: the scene's choice panel.
class IChoiceView {
 public:
  virtual ~IChoiceView() = default;
  virtual void ChangeVisibility(bool visible, float seconds, Ease ease) = 0;
  // Its choices changed, perhaps to none: show them as they are. A button calls the handler's `Pick`.
  virtual void ShowChoices(const ChoiceHandler& handler) = 0;
};

// The choices offered together under one id, until the player picks one of them.
class ChoiceHandler : public Tracked {
 public:
  ChoiceHandler(std::string id, Ref<IChoiceView> view) : id(std::move(id)), _view(std::move(view)) {}

  bool IsVisible() const { return _visible; }
  void ChangeVisibility(bool visible, float seconds, Ease ease);
  void AddChoice(ChoiceRecord choice);
  const std::vector<ChoiceRecord>& Choices() const { return _choices; }

  // Hands the choice to the player, which runs its lines, then its action, then clears this handler. False for an
  // index out of range, or while an earlier pick is still to be run.
  bool Pick(int index);
  // Takes the choices away and hides the handler.
  void Clear();

  const std::string id;

 private:
  Ref<IChoiceView> _view;
  std::vector<ChoiceRecord> _choices;
  bool _visible = false;
  bool _picked = false;
};

class ChoiceHandlers {
 public:
  // Makes the handler, and through `makeView` its look, if there is none of this id yet.
  Routine GetOrAdd(std::string id);
  Ref<ChoiceHandler> Find(std::string_view id) const;
  void Clear() { _handlers.clear(); }

  // The handler that a choice without an id of its own goes to.
  std::string defaultHandlerId = "Default";
  // Without it, handlers show nothing, and only code can pick their choices.
  std::function<Ref<IChoiceView>(std::string_view id)> makeView;

 private:
  std::map<std::string, std::unique_ptr<ChoiceHandler>, std::less<>> _handlers;
};

}  // namespace engine
