#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

void AddEquipmentTemplates();
// The Gear page and its shops, for the menu's context.
void BindEquipmentMenu(Context& context);
// The emotes that the ready screen opens, for the run's context.
void BindEquipmentRun(Context& context);

}  // namespace marvolune
