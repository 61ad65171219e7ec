#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The cloud sync's model and signals, for the root context.
void BindCloud(Context& context);

}  // namespace marvolune
