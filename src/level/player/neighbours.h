#pragma once

// The track and the run's screen are built beside the runner. Until they stand in the same tree, the runner goes
// without them: it meets no cubes or stings, and leaves the screen's buttons as they are.
#if __has_include("level/track/parkour_view.h")
#define MARVOLUNE_WITH_TRACK 1
#endif
#if __has_include("run/view/game_canvas.h")
#define MARVOLUNE_WITH_RUN_VIEW 1
#endif
