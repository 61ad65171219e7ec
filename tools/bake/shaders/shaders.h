#pragma once

#include "bake/plan.h"

namespace bake {

// Copies content/shaders as it is.
void PlanShaders(Plan& plan);

}  // namespace bake
