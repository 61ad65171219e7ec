/*
 * Draws a field of quads through one child object and moves it along z with the main camera. Start
 * hands the settings to the material and builds the child, so later changes to those fields do not
 * reach the shader by themselves.
 */
#include "level/scenery/fog.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace marvolune {
namespace {
constexpr int kCornersAQuad = 6;  // two triangles
}  // namespace

// Takes over the settings but not bounds or _field, which Start makes for each instance.
void Fog::CopyFrom(const Fog& source, const CopyMap&) {
  material = source.material;
  maxPos = source.maxPos;
  numeberOfQuads = source.numeberOfQuads;
  quadSize = source.quadSize;
  color = source.color;
}

void Fog::Start() {
  if (!material) {
    material = Material::Custom("fog_quads", Blend::Additive);
  }
  material->SetColor("_Color", color);
  material->SetFloat("_Size", quadSize);
  // maxPos is half the extent, so the default z of 150 gives a depth of 300.
  material->SetFloat("_Depth", maxPos.z * 2);
  material->SetVector("_Extent", Vec4(maxPos, 0));
  bounds = {-maxPos, maxPos};
  // The default 60000 quads ask the shader for 360000 corners.
  const MeshPtr mesh = Mesh::MadeByShader(numeberOfQuads * kCornersAQuad, bounds);
  _field = Object::Create("FogField", &object);
  const Ref<MeshRenderer> renderer = _field->Add<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->material = material;
}

// The field keeps level with the camera; its shader keeps each mote where it is in the world.
void Fog::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 here = object.Position();
  object.SetPosition({here.x, here.y, camera->object.Position().z});
}

void Fog::OnDestroy() {
  if (_field) _field->Destroy();
}

}  // namespace marvolune
