#pragma once

// The scenery is built beside the track. Until it stands in the same tree, the track and the loader go without it:
// no sky or lights around the track, and stings that vanish without shattering.
#if __has_include("level/scenery/saber_scene_view.h")
#define MARVOLUNE_WITH_SCENERY 1
#endif
