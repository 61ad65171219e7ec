#pragma once

#include <vector>

#include "engine/render/mesh.h"

// The shapes that models are put together from. Each is white and centred on the origin; round ones stand on the y
// axis.
namespace engine::shapes {

// Faces -z, towards a camera that looks forward.
MeshBuilder Quad(Vec2 size);
// Lies flat and faces up; `size` is along x and z.
MeshBuilder Floor(Vec2 size);
// `bevel` is the radius of its rounded edges; more `steps` make them rounder.
MeshBuilder Box(Vec3 size, float bevel = 0, int steps = 1);
// The twelve edges of a box, as square bars.
MeshBuilder BoxFrame(Vec3 size, float thickness);

MeshBuilder Sphere(float radius, int sides = 20);
MeshBuilder Cylinder(float radius, float height, int sides = 20);
// With a `topRadius` it is cut off.
MeshBuilder Cone(float radius, float height, float topRadius = 0, int sides = 20);
// `height` includes the round ends.
MeshBuilder Capsule(float radius, float height, int sides = 16);
// A capsule from one point to another that may taper: an arm, a horn, a strut.
MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
// A ring that lies flat.
MeshBuilder Torus(float radius, float tubeRadius, int sides = 32, int tubeSides = 8);

// Spins a profile of (radius, y) points, listed from the bottom up, round the y axis. Sharp bends stay sharp.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = 20);
// Gives an outline in the xy plane a thickness along z. It may be concave, but must not cross itself.
// A `bevel` slopes the rim over that width; with half the depth or more, the rim is a cutting edge.
MeshBuilder Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
// An open pipe along a path. A path that ends where it starts makes a seamless loop.
MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides = 6);

// Outlines to extrude, each with a corner straight up.
std::vector<Vec2> Polygon(int corners, float radius);
std::vector<Vec2> Star(int points, float radius, float innerRadius);

}  // namespace engine::shapes
