#pragma once

namespace engine {
class Context;
}

namespace marvolune {

// For the root context: the facade, and the red dots.
void BindRewards(engine::Context& context);

}  // namespace marvolune
