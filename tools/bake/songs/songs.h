#pragma once

#include "bake/plan.h"

namespace bake {

// Records each score, derives its level, checks both, and packs the level and preview bundles.
void PlanSongs(Plan& plan);

}  // namespace bake
