#pragma once

#include "bake/plan.h"

namespace bake {

// Draws each song's cover in the song's colours, as a plain picture and as a thumbnail bundle.
void PlanCovers(Plan& plan);

}  // namespace bake
