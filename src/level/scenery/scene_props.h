#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

// What stands beside the track and far off in the sky of a scene. The scenes choose among these and dress them.
namespace marvolune::scenery {

inline constexpr Color kCyan = Color::Hex(0x33E6FF), kMagenta = Color::Hex(0xFF47CF), kGold = Color::Hex(0xFFCE47);
// The ground lies below the road, so that the road seems to float.
inline constexpr float kGroundY = -1.2f;

// A deterministic wobble in 0..1, so that rows don't look stamped.
float Jitter(int i, int salt);

// Flat shapes in the plane z = 0 that face -z, towards the track, for what is only ever seen from the front and so
// far off that a rim or a tube's roundness would be less than a pixel: a disc, and a band `width` wide around
// `radius`. Each is `sides` triangles (a band twice as many), where a cylinder or a torus is several times that.
MeshBuilder FacingDisc(float radius, int sides);
MeshBuilder FacingRing(float radius, float width, int sides);

// Rows on both sides of the track, tagged `tag` so that the level's cues can find them.
Node Skyline(const std::string& tag);
// `count` rings of `corners` corners and `radius` over the road, `spacing` apart.
Node Gates(const std::string& tag, int count, float spacing, int corners, float radius);
Node Crystals(const std::string& tag);
Node Pillars(const std::string& tag);
Node Palms(const std::string& tag);
Node Pines(const std::string& tag);

// The far things of each sky.
Node Moon();
Node Planet();
Node WhiteSun();
Node StripedSun();
Node PaleMoon();

}  // namespace marvolune::scenery
