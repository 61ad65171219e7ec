#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The pass's page among the menu's list pages, and the cells that it shares with the pass's popups.
void BindBattlePassPage(Context& menu);
void AddBattlePassPageTemplates();
// The popups that a run's song cells open.
void BindBattlePassRunPopups(Context& game);

}  // namespace marvolune
