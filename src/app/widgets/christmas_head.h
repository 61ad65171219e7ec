#pragma once

#include <string>

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The holiday hat that a button wears on its top edge near the left corner. It starts hidden.
inline constexpr float kHat = 40;
Node ChristmasHead(std::string name, float side = kHat);

}  // namespace marvolune
