#pragma once

namespace engine {
class Context;
}

namespace marvolune {

// For the root context: the songs, their tabs, and the language that both follow.
void BindCatalogue(engine::Context& context);

}  // namespace marvolune
