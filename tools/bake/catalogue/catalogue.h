#pragma once

#include "bake/plan.h"

namespace bake {

// Writes the level configuration, and the table that lists every song's bundles as packaged.
void PlanCatalogue(Plan& plan);

}  // namespace bake
