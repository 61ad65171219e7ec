#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The pass's page among the menu's list pages, with its popups.
void BindBattlePassPage(Context& menu);
void AddBattlePassPageTemplates();
// The popups that a run opens too (from its song cells and the ready screen's shops): the pass's purchase and the
// lucky draw.
void BindBattlePassPopups(Context& context);

}  // namespace marvolune
