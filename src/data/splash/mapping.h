#pragma once

namespace marvolune {

// Hands the cached configuration to every model that needs it. Throws if one can't make sense of its part.
void MapConfiguration();

}  // namespace marvolune
