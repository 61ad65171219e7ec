#pragma once

#include <string>

#include "app/state/bp_model.h"
#include "catalogue/item_signals.h"
#include "catalogue/list_signals.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/data_assets.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"
#include "menu/tabs/list_page_signals.h"
#include "services/purchases/iap_model.h"
#include "store/item_data.h"

// The words in which the menu, its song cells, its pages and its popups talk. Where each is bound is said with it:
// the root's live for the game, the menu's for one visit of the menu, and those of "both scenes" are bound afresh by
// the menu and by a run, which open the same popups. Those between the song cells and their lists, and between the
// light song items and what holds them, are the catalogue's.
namespace marvolune {

// The bottom bar's pages, left to right.
enum class MenuTabPage { None = -1, Equipment, MainMenu, Store };

// Bound by the root.

// The slot machine closed; its button's tag may change.
struct UpdateSlotMachineRedDotSignal : Signal<> {};

// Bound by the menu.

// The shown song tab changed.
struct SwitchTabSignal : Signal<> {};
// The shown tab, or the main page's button of the bottom bar, was tapped again.
struct TabButtonClickSignal : Signal<> {};
// A double tap asks the list for its top or for the song on preview.
struct ExecuteMenuViewJumpSignal : Signal<TabJumpType> {};
// A sideways swipe over the list: +1 to the right, -1 to the left.
struct TabHorizontalDragSignal : Signal<float> {};
// The pass's progress toward its next level, from 0 to 1; and the rewards that can be claimed.
struct BattlePassFillAmountChangeSignal : Signal<float> {};
struct BattlePassRedPointChangeSignal : Signal<int> {};
// What the pass's page shows of the season, for the menu's button.
struct BattlePassTitleInfo {
  bool show = false;  // a season runs, and the player is past the first games
  float fill = 0;
  std::string expText;
  std::string levelText;
  std::string seasonTerm;
};
struct BattlePassTitleSignal : Signal<BattlePassTitleInfo> {};
// Builds the menu's screen, once.
struct MenuStartSignal : Signal<> {};

}  // namespace marvolune
