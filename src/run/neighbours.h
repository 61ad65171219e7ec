#pragma once

// The run's screen, the level's loader and the scenery are built beside the run. Until they stand in the same tree,
// the run's controller waits unwired: its rules are whole, but there is no screen to show them on.
#if __has_include("run/view/game_canvas.h")
#define MARVOLUNE_WITH_RUN_SCREEN 1
#endif
#if __has_include("level/game_runtime_service.h")
#define MARVOLUNE_WITH_LEVEL_LOADER 1
#endif
#if __has_include("level/scenery/camera_view.h")
#define MARVOLUNE_WITH_SCENERY 1
#endif
