#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// For the root context.
void BindStore(Context& context);
void AddStoreTemplates();

}  // namespace marvolune
