#pragma once

#include <string_view>

#include "bake/plan.h"

namespace bake {

// The labels that a script names and lacks: those that `SaveStage stage:` stands at, that a `PreAndNext` pair
// comes back to, and that a jump to the same script (".label", "goto:.label") goes to; "completeAll" passes the
// chapter and needs none. One per fault, with its line.
std::vector<std::pair<int, std::string>> MissingStoryLabels(std::string_view script);

// Copies the story's scripts from content/story to Story/ in the package, once their labels are checked.
void PlanStory(Plan& plan);

}  // namespace bake
