#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// A field of small glowing quads that drift through the air around the camera. The whole field is one draw call of a
// mesh without vertices: its shader makes every quad from its number and moves it by the time, so neither the
// processor nor memory holds anything for it.
class Fog : public Component {
 public:
  void CopyFrom(const Fog& source, const CopyMap&);

  MaterialPtr material;
  Vec3 maxPos{150, 1, 150};  // half the extent of the field
  unsigned numeberOfQuads = 60000;
  float quadSize = 0.12f;
  Color color = kWhite;
  Bounds bounds;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  Ref<Object> _field;
};

}  // namespace marvolune
