/*
 * Compares a table of built meshes with volumes known from geometry, allowing 1.5 percent for flat
 * facets that stand in for curves. The same loop checks that stored normals have unit length.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

// Only a closed shape whose triangles all face outwards gives its true volume, wherever it stands.
float Volume(MeshBuilder shape) {
  // A face whose plane passes through the origin adds nothing to the sum, so without this shift
  // its absence could go unnoticed.
  shape.Move({1, 2, 3});
  float volume = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto corner = [&](size_t index) { return shape.vertices[shape.indices[i + index]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
  using namespace shapes;
  constexpr float kPi = std::numbers::pi_v<float>, kBall = 4 * kPi / 3;
  // A 3 by 2 block less a 1 by 1 notch has area 5, so a depth of 2 gives 10. The last point lies
  // on a straight edge.
  const std::vector<Vec2> clockwiseU = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {1, 0}};
  const std::tuple<const char*, MeshBuilder, float> cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"fully rounded box", Box(Vec3(2), 5, 8), kBall},
      {"sphere", Sphere(1, 48), kBall},
      {"cone", Cone(1, 3, 0, 48), kPi},
      {"capsule", Capsule(1, 4, 48), kBall + 2 * kPi},
      {"limb pointing down", Limb({0, 1, 0}, {0, -1, 0}, 1, 1, 48), kBall + 2 * kPi},
      {"torus", Torus(2, 0.5f, 48, 48), kPi * kPi},
      {"concave outline", Extrude(clockwiseU, 2), 10},
      {"bevelled outline", Extrude({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2, 1), 56.0f / 3},
      {"mirrored and repeated", Box(Vec3(1)).Move({2, 0, 0}).MirrorX().Repeat(3, {0, 2, 0}).Facet(), 6},
  };
  for (const auto& [name, shape, volume] : cases) {
    EXPECT_NEAR(Volume(shape), volume, volume * 0.015f) << name;
    for (const MeshVertex& vertex : shape.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f) << name;
  }
}

}  // namespace
}  // namespace engine
