#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_key.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color;
  float glow = 0;      // How brightly it shines in its own colour: 1 is plain, 2.5 blooms fully.
  float emission = 1;  // How much of the material's "_EmissionColor" it takes.
};

// An upright box.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

Bounds BoundsOf(std::span<const MeshVertex> vertices);

// Triangles, clockwise when seen from outside. A mesh never changes, so any number of objects can share it,
// and those that also share a material are drawn in one call.
class Mesh {
 public:
  // Throws if an index points past the vertices.
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
  // Triangles that hold no vertices: the material's shader makes each of `vertexCount` (a multiple of three) from
  // `gl_VertexID` alone, inside `bounds`. A field of many thousand small things costs no memory this way.
  static std::shared_ptr<const Mesh> MadeByShader(uint32_t vertexCount, Bounds bounds);

  // The corners of its triangles, three to each, that a drawing passes through the vertex shader.
  size_t DrawnCorners() const { return indices.empty() ? _madeCorners : indices.size(); }
  bool IsMadeByShader() const { return _madeCorners > 0; }

  const std::vector<MeshVertex> vertices;
  const std::vector<uint32_t> indices;
  const Bounds bounds;

 private:
  friend class GpuResources;
  Mesh(uint32_t madeCorners, Bounds bounds) : bounds(bounds), _madeCorners(madeCorners) {}

  uint32_t _madeCorners = 0;

  GpuKey _key;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// A shape in the making. Start from one of `shapes`; each step returns the builder, so that they chain:
//
//   MeshPtr lamp = shapes::Cylinder(0.05f, 2).Tint(kSteel)
//                      .Add(shapes::Sphere(0.2f).Move({0, 1, 0}).Glow(kCyan, 2))
//                      .Build();
class MeshBuilder {
 public:
  MeshBuilder& Add(const MeshBuilder& other);

  MeshBuilder& Move(Vec3 offset);
  MeshBuilder& Turn(Vec3 eulerDegrees);
  MeshBuilder& Scale(Vec3 factors);
  MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
  MeshBuilder& Transform(const Mat4& matrix);
  // Adds the mirror image across x = 0.
  MeshBuilder& MirrorX();
  // Makes `count` of it, each a step further, or evenly spread around an axis through the origin.
  MeshBuilder& Repeat(int count, Vec3 step);
  MeshBuilder& RepeatAround(int count, Vec3 axis = kUp);

  MeshBuilder& Tint(Color color);
  // From one colour to the other, across the shape's extent along an axis.
  MeshBuilder& Gradient(Color from, Color to, Vec3 axis = kUp);
  // Makes it shine in this colour whatever the light: neon trim on a lit material.
  MeshBuilder& Glow(Color color, float brightness = 2);
  // 0 keeps the material's emission off this part.
  MeshBuilder& Emission(float share);
  // Gives every triangle one normal: the look of a cut gem.
  MeshBuilder& Facet();

  // Adds a triangle of existing vertices, facing the way of their normals. One without area is left out.
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // Joins the last `rows` times `columns` vertices, added row by row, into a sheet.
  void Sheet(int rows, int columns);

  MeshPtr Build() const { return std::make_shared<Mesh>(vertices, indices); }

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace engine
