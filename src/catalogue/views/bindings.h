#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The song cells, lists and popups of the catalogue. For the menu's and the level's contexts.
void BindCatalogueViews(Context& context);
// The notice board's song items, which only the menu shows.
void BindMenuCatalogueViews(Context& menu);
// The first choice of styles. For the splash's context.
void BindStyleChoice(Context& context);
void AddCatalogueViewTemplates();

}  // namespace marvolune
