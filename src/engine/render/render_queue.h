#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

namespace engine {

// Gathers what one camera can see, and orders it into few draw calls. Nothing here touches GL.
class RenderQueue {
 public:
  void Reset(const Viewpoint& viewpoint);

  // Left out if it lies outside the view.
  void Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, Color tint = kWhite);
  // A quad in world space, its corners in order around it: for shapes that change with every frame.
  void AddQuad(const Material& material, const MeshVertex (&corners)[4]);

  bool Sees(Vec3 centre, float radius) const;
  // Its columns are the camera's right, up, forward and position.
  const Mat4& CameraToWorld() const { return _cameraToWorld; }

  // What the renderer reads, after `Sort`.
  struct Instance {
    glm::mat3x4 rows;  // Of the matrix that leads to world space.
    Color tint;
  };
  struct Call {
    const Material* material;
    const Mesh* mesh;  // Null for quads.
    bool mirrored;
    uint32_t first, count;  // Instances; or, for quads, indices.
  };
  void Sort();
  std::span<const Call> Calls() const { return _calls; }
  // The first one stays where it is, for the quads.
  std::span<const Instance> Instances() const { return _sortedInstances; }
  std::span<const MeshVertex> QuadVertices() const { return _quadVertices; }
  std::span<const uint32_t> QuadIndices() const { return _quadIndices; }

 private:
  struct Item {
    Call call;
    float depth;
  };

  float DepthOf(Vec3 point) const;
  static bool DrawsBefore(const Item& a, const Item& b);

  Mat4 _cameraToWorld{1};
  std::array<Vec4, 6> _planes;  // They face inwards.
  std::vector<Item> _items;
  std::vector<Call> _calls, _sortedCalls;
  std::vector<float> _callNearness;  // The depth of each call's nearest part.
  std::vector<size_t> _order;
  std::vector<Instance> _instances, _sortedInstances;
  std::vector<MeshVertex> _quadVertices;
  std::vector<uint32_t> _quadIndices;
};

}  // namespace engine
