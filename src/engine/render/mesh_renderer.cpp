#include "engine/render/mesh_renderer.h"

#include "engine/render/render_queue.h"

namespace engine {

void MeshRenderer::Gather(RenderQueue& queue) const {
  if (mesh && material) queue.Add(*mesh, *material, object.WorldMatrix(), tint);
}

void MeshRenderer::CopyFrom(const MeshRenderer& source, const CopyMap&) {
  mesh = source.mesh;
  material = source.material;
  tint = source.tint;
}

Node MeshNode(std::string name, MeshPtr mesh, MaterialPtr material, Color tint) {
  return Node(std::move(name)).With<MeshRenderer>([=](MeshRenderer& renderer) {
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.tint = tint;
  });
}

}  // namespace engine
