#pragma once

#include "bake/plan.h"

namespace bake {

// Checks the JSON files of content/config and packs them.
void PlanConfig(Plan& plan);

}  // namespace bake
