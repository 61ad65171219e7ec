#pragma once

#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"

namespace marvolune {

// The menu's list pages and the story's page on it hear these, from the menu's row of features and beneath it.
struct ListPageSwitchedSignal : Signal<ListPage> {};
// Redraw the story chapter with this key.
struct RefreshStorySignal : Signal<std::string> {};
// The story scene is about to load.
struct MenuLoadSceneSignal : Signal<> {};

}  // namespace marvolune
