#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

void AddEquipmentTemplates();
// The Gear page and its shops, for the menu's context.
void BindEquipmentMenu(Context& context);

}  // namespace marvolune
