#pragma once

#include <optional>

#include "level/game_state.h"

// Where a pause leads, as plain rules of the run's state.
namespace marvolune::pause {

// The pause button (`uiPause`) and the closing of its popup. None: the state stays. A pause taken before the start
// returns to the start; one taken while running returns through `UiResume`, which waits for a touch.
std::optional<GameState> UiTarget(GameState state, GameState preState, bool uiPause);

// The game going to the background, or coming back. Only a run and a revive offer pause; coming back to a revive offer
// resumes it, after which the state is `Dead` while the offer goes on.
std::optional<GameState> BackgroundTarget(GameState state, bool background);

// Whether the touch sparkle shows in a state: only where the player taps the screen's buttons.
bool SparkleIn(GameState state);

}  // namespace marvolune::pause
