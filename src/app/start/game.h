#pragma once

namespace marvolune {

// Starts the game on the current engine: all that is left to do is to step it.
void StartGame();

// Starts only what outlives the scenes, with the save loaded but no configuration: for tests of single parts.
void StartRootOnly();

}  // namespace marvolune
