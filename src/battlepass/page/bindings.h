#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The pass's page among the menu's list pages, and the cells that it shares with the pass's popups.
void BindBattlePassPage(Context& menu);
void AddBattlePassPageTemplates();
// The popups that a run opens: the pass's, from its song cells and the ready screen's shops, and the lucky draws.
void BindBattlePassRunPopups(Context& game);

}  // namespace marvolune
