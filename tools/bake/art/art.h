#pragma once

#include "bake/plan.h"

namespace bake {

// Draws each SVG below content/art as a PNG of its own size.
void PlanArt(Plan& plan);

}  // namespace bake
