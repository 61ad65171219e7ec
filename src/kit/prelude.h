#pragma once

// The game is written in the engine's words: `Ref`, `Signal` and `Text` need no prefix.
namespace engine {}
namespace marvolune {
using namespace engine;
}
