#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"
#include "store/beginner_pack.h"

// Between the light song items (the notice board's and the beginner pack's) and the popups and pages that hold them.
// Where each is bound is said with it, as for the menu's own signals.
namespace marvolune {

// Bound by the menu.

// A song of the notice board was chosen.
struct NoticeCLoseSignal : Signal<> {};

// Bound by both scenes.

// Show this page of the menu's list.
struct SwitchListPageSignal : Signal<ListPage> {};
// This beginner song was chosen, and the other choices darken.
struct SetLevelItemBlackSignal : Signal<int> {};

}  // namespace marvolune
