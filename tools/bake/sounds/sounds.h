#pragma once

#include "bake/plan.h"

namespace bake {

// Synthesises the sounds of content/sounds/sounds.txt.
void PlanSounds(Plan& plan);

}  // namespace bake
