#include "level/scenery/fog.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace marvolune {
namespace {
constexpr uint64_t kSeed = 0x5EEDF06;  // every run shows the same field
}

MeshPtr FogQuads(unsigned count, Vec3 halfExtent, uint64_t seed) {
  Random random(seed);
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(count * 4);
  indices.reserve(count * 6);
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (unsigned quad = 0; quad < count; ++quad) {
    const Vec3 centre{random.Range(-halfExtent.x, halfExtent.x), random.Range(-halfExtent.y, halfExtent.y),
                      random.Range(-halfExtent.z, halfExtent.z)};
    Vec3 phase = random.InsideUnitSphere();
    if (glm::dot(phase, phase) < 1e-4f) phase = kUp;
    const float brightness = random.Range(0.4f, 1.0f);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vec2 corner : kCorners) {
      vertices.push_back({.position = centre,
                          .normal = glm::normalize(phase),
                          .uv = corner,
                          .color = Color{brightness, brightness, brightness, 1},
                          .glow = 0,
                          .emission = 0});
    }
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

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
  material->SetFloat("_Depth", maxPos.z * 2);
  const MeshPtr mesh = FogQuads(numeberOfQuads, maxPos, kSeed);
  bounds = mesh->bounds;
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
