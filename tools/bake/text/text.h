#pragma once

#include "bake/plan.h"

namespace bake {

// Copies the text files of content/text as they are.
void PlanText(Plan& plan);

}  // namespace bake
