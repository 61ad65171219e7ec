#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The pass's page among the menu's list pages, with its popups.
void BindBattlePassPage(Context& menu);
void AddBattlePassPageTemplates();
// The pass's popups and the lucky draws, in the menu and in a run (from its song cells and the ready screen's shops).
void BindBattlePassPopups(Context& context);

}  // namespace marvolune
