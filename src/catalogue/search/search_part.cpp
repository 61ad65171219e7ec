/*
 * Builds the search panel and turns its controls into a filtered list of songs. A toggle's change
 * first updates the mediator's choices and the preferences, then runs the search action, which
 * receives the field's text; `GetSeachLevels` combines those choices with a text. Toggles are
 * matched to enum values by position, so the view's lists and the enums must keep the same order.
 */
#include "catalogue/search/search_part.h"

#include "app/rules/level_rules.h"
#include "app/state/level_config_model.h"
#include "app/util/player_prefs.h"
#include "data/config/enum_names.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

// The rock style is kept under "search_toggle_rock". The names come from the enums and not from
// the chips, so renaming an enum value loses the player's stored choice.
std::string PreferenceOf(std::string_view toggle) { return "search_toggle_" + std::string(toggle); }

// A toggle that was never stored counts as on.
bool WasOn(std::string_view toggle) { return PlayerPrefs().GetInt(PreferenceOf(toggle), 1) == 1; }

std::string NameOf(SearchState state) {
  return EnumName(state, {"All", "Favourite", "Unlocked", "Locked", "FullCombo", "ToBeFullCombo"});
}

bool IsInState(const Level& song, SearchState state) {
  switch (state) {
    case SearchState::Favourite: return isFavourite(song);
    case SearchState::Unlocked: return isUnlock(song);
    case SearchState::Locked: return !isUnlock(song);
    case SearchState::FullCombo: return isFullCombo(song);
    // A locked song fails here, whatever its full combo says.
    case SearchState::ToBeFullCombo: return isUnlock(song) && !isFullCombo(song);
    default: return true;
  }
}

template <class Value>
std::vector<LevelPredicate> FiltersThatAreOn(const std::map<Value, bool>& toggles, bool (*test)(const Level&, Value)) {
  std::vector<LevelPredicate> filters;
  for (const auto& [value, on] : toggles) {
    // Test and value are copied into the filter, which outlives this loop. Values that are off add
    // nothing, so with all toggles off the list is empty.
    if (on) filters.push_back([test, value](const Level& song) { return test(song, value); });
  }
  return filters;
}

Node Chip(std::string name, std::string term, bool on = false) {
  return kit::Chip(std::move(name), Term(std::move(term)), on);
}

Node Chip(std::string name, Difficulty difficulty) { return Chip(std::move(name), ToDiffcultStr(difficulty)); }

Node ChipRow(std::vector<Node> chips) { return kit::Row(std::move(chips), {.gap = kit::space::kXs}); }

}  // namespace

void SearchPartView::Init() { BINDER_PROLOGUE(); }

SearchPartView& SearchPartMediator::GetView() {
  // Fetched and initialised on first use, whoever asks first. The listeners can use `_view`
  // directly because `InitEvent` has been through here before it hooks them.
  if (!_view) {
    _view = object.Get<SearchPartView>();
    _view->Init();
  }
  return *_view;
}

void SearchPartMediator::InitEvent(std::function<void(const std::string&)> searchAction) {
  // A second call does nothing, which keeps the controls from being hooked twice; the first action
  // stays.
  if (_searchAction) return;
  _searchAction = std::move(searchAction);
  const auto hook = [this]<class Value>(const std::vector<Ref<Toggle>>& toggles,
                                        void (SearchPartMediator::*set)(Value, bool)) {
    for (size_t i = 0; i < toggles.size(); ++i) {
      Listen(toggles[i]->onValueChanged, [this, set, i](bool on) {
        (this->*set)(static_cast<Value>(i), on);
        // Runs after the setter, so the search already sees the new choice.
        _searchAction(_view->searchInput->GetText());
      });
    }
  };
  hook(GetView().styleToggles, &SearchPartMediator::ToggleStyle);
  hook(GetView().difficultyToggles, &SearchPartMediator::ToggleDifficulty);
  hook(GetView().stateToggles, &SearchPartMediator::ToggleState);
  Listen(GetView().searchInput->onValueChanged, _searchAction);
}

void SearchPartMediator::UpdateToggleState() {
  const auto restore = [this]<class Value>(const std::vector<Ref<Toggle>>& toggles,
                                           void (SearchPartMediator::*set)(Value, bool)) {
    for (size_t i = 0; i < toggles.size(); ++i) {
      const bool on = WasOn(NameOf(static_cast<Value>(i)));
      (this->*set)(static_cast<Value>(i), on);
      // Silent, so that restoring the panel doesn't start a search for each toggle. That is why
      // the setter is called by hand above.
      toggles[i]->SetOnSilently(on);
    }
  };
  restore(GetView().styleToggles, &SearchPartMediator::ToggleStyle);
  restore(GetView().difficultyToggles, &SearchPartMediator::ToggleDifficulty);
}

void SearchPartMediator::ToggleStyle(MusicStyle style, bool on) {
  PlayerPrefsTool::SetIntKeyBool(PreferenceOf(NameOf(style)), on);
  _styles[style] = on;
}

void SearchPartMediator::ToggleDifficulty(Difficulty difficulty, bool on) {
  PlayerPrefsTool::SetIntKeyBool(PreferenceOf(NameOf(difficulty)), on);
  _difficulties[difficulty] = on;
}

void SearchPartMediator::ToggleState(SearchState state, bool on) {
  // Picking another state turns one toggle off and one on. Only the one turned on sets the state;
  // the other must not disturb it, in whichever order the two changes arrive.
  if (!on) return;
  PlayerPrefs().SetString(PreferenceOf("state"), NameOf(state));
  _state = state;
}

LevelRows SearchPartMediator::GetSeachLevels(std::string_view str) const {
  // The state is copied into the predicate, so a later toggle doesn't alter a filter already
  // handed over.
  return catalogue->GetLevelsByFilter(
      FiltersThatAreOn(_styles, isSearchMusicStyle), FiltersThatAreOn(_difficulties, isDifficulty),
      [state = _state](const Level& song) { return IsInState(song, state); }, str);
}

Node SearchPartTemplate() {
  using enum Difficulty;
  const Node styles =
      ChipRow({Chip("elecToggle", "Tab/Electro"), Chip("hiphopToggle", "Tab/HipHop"), Chip("popToggle", "Tab/Pop"),
               Chip("rockToggle", "Tab/Rock"), Chip("animeToggle", "Tab/Anime"), Chip("kpopToggle", "Tab/KPop")});
  const Node difficulties = ChipRow({Chip("easyToggle", Easy), Chip("normalToggle", Normal), Chip("hardToggle", Hard),
                                     Chip("expertToggle", Expert), Chip("insaneToggle", Insane)});
  // The chips stand in another order here than in `SearchState`. That does no harm, as the view
  // lists them by name in the enum's order. "allToggle" starts on to agree with the mediator's
  // initial `All`.
  Node states = kit::Column({ChipRow({Chip("allToggle", "Tab/All", true), Chip("unlockToggle", "Tab/Unlocked"),
                                      Chip("lockedToggle", "Tab/Locked")}),
                             ChipRow({Chip("favorToggle", "Tab/Favourites"), Chip("fcToggle", "Tab/FullCombo"),
                                      Chip("unfcToggle", "Tab/NotFullCombo")})},
                            {.gap = kit::space::kXs});
  // Only the states get a toggle group; styles and difficulties can be combined freely.
  return kit::Column("SearchPart", {kit::TextField("searchInput", Term("Search/Placeholder"), Icon::Search),
                                    kit::Column({styles, difficulties}, {.gap = kit::space::kXs}), kit::Divider(),
                                    states.With<ToggleGroup>()})
      .With<SearchPartView>()
      .With<SearchPartMediator>();
}

}  // namespace marvolune
