/*
 * Queues one mesh with its material, world matrix and tint, after choosing between the near and
 * the far model.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_queue.h"

namespace engine {

void MeshRenderer::Gather(RenderQueue& queue) const {
  if (!mesh || !material) return;
  const Mat4& toWorld = object.WorldMatrix();
  const Vec3 fromCamera = Vec3(toWorld[3] - queue.CameraToWorld()[3]);
  // Comparing squares spares a square root: with `farFrom` at 10, a squared distance of 101 picks
  // the far mesh, and exactly 100 doesn't.
  const bool far = farMesh && glm::dot(fromCamera, fromCamera) > farFrom * farFrom;
  queue.Add(far ? *farMesh : *mesh, *material, toWorld, tint);
}

void MeshRenderer::CopyFrom(const MeshRenderer& source, const CopyMap&) {
  mesh = source.mesh;
  material = source.material;
  tint = source.tint;
  farMesh = source.farMesh;
  farFrom = source.farFrom;
}

Node MeshNode(std::string name, MeshPtr mesh, MaterialPtr material, Color tint) {
  return Node(std::move(name)).With<MeshRenderer>([=](MeshRenderer& renderer) {
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.tint = tint;
  });
}

}  // namespace engine
