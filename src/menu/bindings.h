#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The menu's screen, its song list and tab strip, and the signals of one visit of the menu. For the menu's context.
void BindMenu(Context& context);
// For the root context: the menu's signals that cells, pages and services share.
void BindMenuShared(Context& context);
// For a run: the menu's signals that its popups and cells use in either scene.
void BindMenuAndGameSignals(Context& context);
// The menu's screen, its tab button and its backgrounds.
void AddMenuTemplates();

}  // namespace marvolune
