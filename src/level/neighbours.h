#pragma once

// The runner and the scenery are built beside the track. Until they stand in the same tree, the track and the loader
// go without them: no runner on the track, and stings that vanish without shattering.
#if __has_include("level/player/player_view.h")
#define MARVOLUNE_WITH_RUNNER 1
#endif
#if __has_include("level/scenery/saber_scene_view.h")
#define MARVOLUNE_WITH_SCENERY 1
#endif
