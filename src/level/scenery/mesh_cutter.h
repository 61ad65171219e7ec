#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "kit/prelude.h"

// Cuts meshes along planes, closing each cut with a flat face: how a sting breaks into wedges.
namespace marvolune::mesh_cutter {

// A point p lies on the positive side when dot(normal, p) + distance > 0.
struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;

  float SideOf(Vec3 point) const { return glm::dot(normal, point) + distance; }
};

Plane PlaneThrough(Vec3 a, Vec3 b, Vec3 c);

// The two upright diagonal planes of a box, each through three corners moved by its jitter: four wedges seen from
// above.
std::array<Plane, 2> CrossPlanes(const Bounds& bounds, const std::array<std::array<Vec3, 3>, 2>& jitter);

// The part of `piece` on one side of the plane, its cut face closed.
MeshBuilder Cut(const MeshBuilder& piece, const Plane& plane, bool positiveSide);

// Each pass splits every piece in two: after both, the pieces are (+,+), (+,-), (-,+), (-,-).
std::vector<MeshBuilder> Split(const Mesh& mesh, const std::array<Plane, 2>& planes);

}  // namespace marvolune::mesh_cutter
