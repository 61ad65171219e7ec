#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Ads, purchases and reports, and their local stand-ins. For the root context.
void BindServices(Context& context);
void AddServiceTemplates();

}  // namespace marvolune
