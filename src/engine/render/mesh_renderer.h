#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"
#include "engine/scene/node.h"

namespace engine {

// Shows a mesh at its object's place. It shows nothing while it lacks the mesh or the material.
class MeshRenderer : public Visual {
 public:
  void Gather(RenderQueue& queue) const override;
  void CopyFrom(const MeshRenderer& source, const CopyMap&);

  MeshPtr mesh;
  MaterialPtr material;
  // Multiplies the mesh's colours for this object alone, and costs no draw call of its own.
  Color tint;
  // Shown in place of `mesh` while the camera is more than `farFrom` away: a simpler model for when the object is only
  // a few pixels wide. All the objects that show it share a draw call.
  MeshPtr farMesh;
  float farFrom = 0;
};

// The template of an object that shows a mesh.
Node MeshNode(std::string name, MeshPtr mesh, MaterialPtr material, Color tint = kWhite);

}  // namespace engine
