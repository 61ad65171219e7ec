/*
 * Builds one node that holds the whole backdrop: a camera with sky and fog, a floor, six rails,
 * and a row of cubes and gates placed by index.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "gallery/gallery.h"
#include "kit/theme.h"

namespace gallery {

using namespace engine;
namespace color = marvolune::kit::color;

Node Stage() {
  constexpr float kLength = 160;
  Node stage("Stage");
  stage.Add(Node("Camera").At({0, 3.4f, -6}).Rotated({11, 0, 0}).With<Camera>([](Camera& camera) {
    camera.sky = Material::Sky(color::kNight, Color::Hex(0x4A1478), color::kNight, Color::Hex(0x2A1470));
    camera.fog = {Color::Hex(0x4A1478), 15, 130};
  }));
  stage.Add(MeshNode("Floor", shapes::Floor({5, kLength}).Build(), Material::Lit(color::kPanel)).At({0, 0, 70}));

  const MeshPtr rail = shapes::Box({0.05f, 0.02f, kLength}).Build();
  for (float x : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) {
    // The two rails at 2.5 either side are bright cyan, the four between them dim violet.
    const Color light = std::abs(x) > 2 ? color::kCyan.Scaled(2.2f) : color::kViolet.Scaled(0.7f);
    stage.Add(MeshNode("Rail", rail, Material::Unlit(light)).At({x, 0.02f, 70}));
  }
  const MeshPtr cube = shapes::Box(Vec3(0.8f), 0.1f, 3).Build();
  const MeshPtr gate = shapes::Torus(6, 0.06f, 6).Build();
  for (int i = 0; i < 7; ++i) {
    const Color light = i % 3 == 1 ? color::kMagenta : color::kCyan;
    // The remainder spreads the cubes over the five lanes between the rails: x runs -1, 1, -2, 0,
    // 2, -1, 1 while z goes from 3 to 24, where the first gate stands.
    stage.Add(MeshNode("Cube", cube, Material::Lit(light, light.Scaled(0.35f)))
                  .At({(i * 2 + 1) % 5 - 2, 0.45f, 3 + i * 3.5f}));
    stage.Add(
        MeshNode("Gate", gate, Material::Unlit(color::kMagenta.Scaled(2))).At({0, 2, 24 + i * 14}).Rotated({90, 0, 0}));
  }
  return stage;
}

}  // namespace gallery
