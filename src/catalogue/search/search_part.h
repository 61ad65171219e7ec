#pragma once

#include <map>
#include <string>

#include "binder/runtime/binder.h"
#include "catalogue/records/level_rows.h"
#include "catalogue/records/music_style.h"
#include "engine/inject/inject.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace marvolune {

class ILevelConfigModel;

enum class SearchState { All, Favourite, Unlocked, Locked, FullCombo, ToBeFullCombo };

// The search panel's controls. Each list is in the order of its enum.
class SearchPartView : public Component {
 public:
  BIND_VIEWS("elecToggle", "hiphopToggle", "popToggle", "rockToggle", "animeToggle", "kpopToggle")
  std::vector<Ref<Toggle>> styleToggles;
  BIND_VIEWS("easyToggle", "normalToggle", "hardToggle", "expertToggle", "insaneToggle")
  std::vector<Ref<Toggle>> difficultyToggles;
  BIND_VIEWS("allToggle", "favorToggle", "unlockToggle", "lockedToggle", "fcToggle", "unfcToggle")
  std::vector<Ref<Toggle>> stateToggles;
  BIND_VIEW("searchInput") Ref<InputField> searchInput;

  BINDER_INJECT void Init();
};

// Filters the catalogue by the panel's toggles. A plain component beside the view; it also works while hidden.
class SearchPartMediator : public Component {
 public:
  // From now on any change of a control calls `searchAction` with the field's text. Hand it a `Bind`.
  void InitEvent(std::function<void(const std::string&)> searchAction);
  // Restores the styles and difficulties from the preferences. The state always starts at `All`.
  void UpdateToggleState();
  LevelRows GetSeachLevels(std::string_view str) const;

  void ToggleStyle(MusicStyle style, bool on);
  void ToggleDifficulty(Difficulty difficulty, bool on);
  void ToggleState(SearchState state, bool on);

  SearchPartView& GetView();

 private:
  Inject<ILevelConfigModel> catalogue;

  Ref<SearchPartView> _view;
  std::function<void(const std::string&)> _searchAction;
  std::map<MusicStyle, bool> _styles;
  std::map<Difficulty, bool> _difficulties;
  SearchState _state = SearchState::All;
};

// "SearchPart", a column with both components. It takes its width from its parent.
Node SearchPartTemplate();

}  // namespace marvolune
