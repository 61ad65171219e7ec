#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// `PrefabsPaths::DebugCanvas`: the developers' panel, three pages that scroll, and a row of tools at the top.
Node DebugCanvasTemplate();

}  // namespace marvolune
