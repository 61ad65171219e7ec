/*
 * Edits lists of vertices and triangle indices into shapes, then freezes them as meshes that
 * objects can share. MeshBuilder's steps work in place, so the order of a chain matters: a colour
 * or a move touches just the vertices present at that moment. Moves, turns, scales and mirroring
 * all pass through Transform, which keeps positions, normals and winding in agreement. Triangle
 * and Sheet add indices over vertices that are already there. Mesh checks the finished lists and
 * measures their bounds.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Its length is twice the triangle's area.
Vec3 FaceNormal(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  return glm::cross(b.position - a.position, c.position - a.position);
}

// Normalizing a zero vector would give NaN, so a normal without a direction becomes kUp.
Vec3 Direction(Vec3 vector) { return vector == Vec3(0) ? kUp : glm::normalize(vector); }

}  // namespace

Bounds BoundsOf(std::span<const MeshVertex> vertices) {
  if (vertices.empty()) return {};
  // Starting from a vertex rather than from zero keeps the origin out of the box of a shape that
  // lies elsewhere.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

// `BoundsOf` reads the member, not the emptied parameter. That works because the header declares
// `vertices` before `bounds`, and members are initialized in that order.
Mesh::Mesh(std::vector<MeshVertex> ownVertices, std::vector<uint32_t> ownIndices)
    : vertices(std::move(ownVertices)), indices(std::move(ownIndices)), bounds(BoundsOf(vertices)) {
  for (uint32_t index : indices) {
    if (index >= vertices.size()) throw std::out_of_range("A mesh's triangle names a vertex that it doesn't have");
  }
}

std::shared_ptr<const Mesh> Mesh::MadeByShader(uint32_t vertexCount, Bounds bounds) {
  if (vertexCount % 3 != 0) throw std::invalid_argument("A mesh made by its shader needs whole triangles");
  // `make_shared` can't reach the private constructor, hence the plain `new`.
  return std::shared_ptr<const Mesh>(new Mesh(vertexCount, bounds));
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
  // Adding a builder to itself goes through a copy, since the loop below would otherwise grow the
  // vector that it walks.
  if (&other == this) return Add(MeshBuilder(other));
  // Indices must go before vertices, because the offset is the vertex count before the insertion:
  // onto 4 vertices, the other's index 2 becomes 6.
  for (uint32_t index : other.indices) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) { return Transform(glm::translate(Mat4(1), offset)); }
MeshBuilder& MeshBuilder::Turn(Vec3 eulerDegrees) { return Transform(glm::mat4_cast(Euler(eulerDegrees))); }
MeshBuilder& MeshBuilder::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // A negative determinant means that the matrix turns the shape inside out. The cofactors then
  // point normals the wrong way, so they are negated below: for a scale of (-1, 1, 1), the normal
  // (0, 1, 0) comes out as (0, -1, 0) and is turned back.
  const bool mirrors = glm::determinant(linear) < 0;
  // Cofactors carry normals through uneven scales, even one that flattens the shape.
  const glm::mat3 forNormals(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                             glm::cross(linear[0], linear[1]));
  for (MeshVertex& vertex : vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Direction(forNormals * vertex.normal) * (mirrors ? -1.0f : 1.0f);
  }
  if (mirrors) {
    // Swapping two corners of each triangle restores the clockwise winding that mirroring
    // reversed.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::MirrorX() { return Add(MeshBuilder(*this).Scale({-1, 1, 1})); }

MeshBuilder& MeshBuilder::Repeat(int count, Vec3 step) {
  MeshBuilder copy = *this;
  // The copy keeps moving, so the steps add up: a count of 3 leaves shapes at 0, 1 and 2 steps. A
  // count of 1 or less changes nothing.
  for (int i = 1; i < count; ++i) Add(copy.Move(step));
  return *this;
}

MeshBuilder& MeshBuilder::RepeatAround(int count, Vec3 axis) {
  MeshBuilder copy = *this;
  for (int i = 1; i < count; ++i) Add(copy.Transform(glm::rotate(Mat4(1), glm::two_pi<float>() / count, axis)));
  return *this;
}

MeshBuilder& MeshBuilder::Tint(Color color) {
  for (MeshVertex& vertex : vertices) vertex.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Gradient(Color from, Color to, Vec3 axis) {
  float low = std::numeric_limits<float>::max(), high = -low;
  for (const MeshVertex& vertex : vertices) {
    low = std::min(low, glm::dot(vertex.position, axis));
    high = std::max(high, glm::dot(vertex.position, axis));
  }
  for (MeshVertex& vertex : vertices) {
    vertex.color = Mix(from, to, InverseLerp(low, high, glm::dot(vertex.position, axis)));
  }
  return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color, float brightness) {
  for (MeshVertex& vertex : vertices) vertex.glow = brightness;
  return Tint(color).Emission(0);
}

MeshBuilder& MeshBuilder::Emission(float share) {
  for (MeshVertex& vertex : vertices) vertex.emission = share;
  return *this;
}

MeshBuilder& MeshBuilder::Facet() {
  // A shared vertex can hold only one normal, so each corner gets a vertex of its own: 8 vertices
  // under 36 indices become 36 vertices, and the indices become 0 to 35. Vertices that no triangle
  // names are dropped.
  const std::vector<MeshVertex> shared = std::exchange(vertices, {});
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 normal = Direction(FaceNormal(shared[indices[i]], shared[indices[i + 1]], shared[indices[i + 2]]));
    for (size_t corner = i; corner < i + 3; ++corner) {
      vertices.emplace_back(shared[indices[corner]]).normal = normal;
      indices[corner] = static_cast<uint32_t>(corner);
    }
  }
  return *this;
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const float facing = glm::dot(FaceNormal(vertices.at(a), vertices.at(b), vertices.at(c)),
                                vertices[a].normal + vertices[b].normal + vertices[c].normal);
  // Zero also comes out when the three normals cancel or lie in the triangle's plane, as they then
  // give no side to face.
  if (facing == 0) return;
  if (facing < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::Sheet(int rows, int columns) {
  // The sheet's vertices must already be at the end of the list: 3 rows of 4 in a list of 20 start
  // at 8.
  const auto first = static_cast<uint32_t>(vertices.size() - rows * columns);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // With `first` 8 and 4 columns, row 1 and column 2 give 14 and 18, so the cell becomes 14,
      // 15, 19 and 14, 19, 18. Where a row shrinks to a point, Triangle leaves out the half
      // without area.
      const uint32_t here = first + row * columns + column, next = here + columns;
      Triangle(here, here + 1, next + 1);
      Triangle(here, next + 1, next);
    }
  }
}

}  // namespace engine
