/*
 * Builds a whole scene in code, with its camera, floor, track, scenery, pieces and particles.
 * NeonBackdrop joins these parts under one node and passes the same lit material to the track, the
 * scenery and the pieces, whose meshes carry their own colours and glow. The parts place
 * themselves around a track that runs along z, so their numbers have to agree with one another.
 */
#include "support/neon_backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

constexpr Color kCyan = Color::Hex(0x22E0FF), kMagenta = Color::Hex(0xFF35C8), kGold = Color::Hex(0xFFC53D);
constexpr Color kNight = Color::Hex(0x07051C), kIndigo = Color::Hex(0x1A1448), kDusk = Color::Hex(0x6A2596);
constexpr float kTrackWidth = 5, kTrackLength = 160;

Node Eye() {
  return Node("Eye").At({0, 3.4f, -4}).Rotated({11, 0, 0}).With<Camera>([](Camera& camera) {
    camera.fieldOfView = 72;
    camera.sky = Material::Sky(kNight, kDusk, kNight, Color::Hex(0x1C3FA0));
    camera.fog = {kDusk, 10, 170};
  });
}

Node Ground() {
  const MaterialPtr grid = Material::Custom("grid");
  grid->SetColor("_Color", kNight);
  grid->SetColor("_EmissionColor", kMagenta.Scaled(0.8f));
  grid->SetFloat("_CellSize", 3);
  return MeshNode("Ground", shapes::Floor({600, 400}).Build(), grid).At({0, -1.5f, 190});
}

Node Track(const MaterialPtr& neon) {
  // Only the right side is built here, and MirrorX supplies the left. Lines at 0.5 and 1.5 and an
  // edge at 2.5 make five lanes, one unit wide and centred on -2 to 2, which Pieces relies on.
  MeshBuilder track = shapes::Box({0.08f, 0.08f, kTrackLength}).Move({kTrackWidth / 2, 0, 0}).Glow(kCyan, 2.2f);
  // The lift of 0.01 keeps the lines from flickering against the deck, which lies at height 0.
  for (float x : {0.5f, 1.5f}) track.Add(shapes::Floor({0.025f, kTrackLength}).Move({x, 0.01f, 0}).Glow(kCyan, 0.45f));
  const MeshPtr deck = shapes::Floor({kTrackWidth, kTrackLength}).Build();
  // With meshes centred on their origin, the shift of 160 / 2 - 5 = 75 runs the track from z = -5,
  // just behind the camera at -4, to z = 155.
  return Node("Track", {MeshNode("Deck", deck, Material::Unlit(kIndigo.Scaled(0.7f))),
                        MeshNode("Lines", track.MirrorX().Build(), neon)})
      .At({0, 0, kTrackLength / 2 - 5});
}

Node Scenery(const MaterialPtr& neon) {
  std::vector<Vec3> hexagon;
  // Swapping x and y turns the hexagon's corners from one axis to the other, and 2.2 raises the
  // gate so that most of it stands above the track.
  for (Vec2 corner : shapes::Polygon(6, 6)) hexagon.push_back({corner.y, corner.x + 2.2f, 0});
  // Repeating the first corner closes the tube.
  hexagon.push_back(hexagon.front());
  const MeshPtr gate = shapes::Tube(hexagon, 0.09f).Glow(kWhite, 2.2f).Build();
  const MeshPtr crystal =
      shapes::Lathe({{0, -2}, {1.3f, 4}, {0, 7}}, 5).Gradient(kMagenta, Color::Hex(0x3B35C9)).Facet().Build();
  // The radius grows from 0.2 to 5 over a height of 70, so the shaft widens like a searchlight
  // while it fades out.
  const MeshPtr shaft = shapes::Lathe({{0.2f, 0}, {5, 70}}, 24).Gradient(kWhite, kWhite.WithAlpha(0)).Build();
  const MaterialPtr beam = Material::Beam(kCyan.WithAlpha(0.8f));

  Node scenery("Scenery");
  for (int i = 0; i < 5; ++i) {
    // The gates stand at z = 17, 33, 49, 65 and 81, the first one magenta.
    const float z = 17 + 16.0f * i;
    scenery.Add(MeshNode("Gate", gate, neon, i % 2 ? kCyan : kMagenta).At({0, 0, z}));
    for (float side : {-1.0f, 1.0f}) {
      // Crystals move outwards and grow with distance: the first pair stands at x = ±8.5 with
      // scale 1, the last at ±20.5 with scale 2.2.
      scenery.Add(MeshNode("Crystal", crystal, neon)
                      .At({side * (8.5f + 3 * i), 0, z + 6})
                      .Rotated({0, 40.0f * i + side * 20, -side * 9})
                      .Scaled(1 + 0.3f * i));
      // Two pairs of beams are enough. Their tilt changes direction between pairs, from 22 degrees
      // to 22 - 34 = -12, so they cross.
      if (i < 2) {
        scenery.Add(
            MeshNode("Beam", shaft, beam).At({side * (9 + 6 * i), -1, 60}).Rotated({0, 0, side * (22 - 34 * i)}));
      }
    }
  }
  return scenery;
}

Node Pieces(const MaterialPtr& neon) {
  const MeshPtr cube = shapes::Box(Vec3(0.8f), 0.12f, 2)
                           .Gradient(Color::Hex(0x1650E0), Color::Hex(0x2FB8FF))
                           .Add(shapes::Extrude(shapes::Polygon(4, 0.22f), 0.83f).Glow(Color::Hex(0x9FF4FF), 2))
                           .Move({0, 0.5f, 0})
                           .Build();
  const MeshPtr star = shapes::Extrude(shapes::Star(5, 0.55f, 0.27f), 0.24f, 0.12f).Build();
  const MeshPtr orb =
      shapes::Sphere(0.36f).Tint(kMagenta).Add(shapes::Torus(0.56f, 0.025f).Turn({-20, 0, 20}).Glow(kGold)).Build();
  Node pieces("Pieces",
              {MeshNode("Star", star, Material::Lit(kGold, kGold.Scaled(0.2f))).At({1.1f, 1, 1.6f}).Rotated({0, 25, 8}),
               MeshNode("Orb", orb, neon).At({-1.1f, 0.7f, 1})});
  const int lanes[] = {0, -1, -2, 0, 1, 2, 1, 0, -1, -1};
  // The bound must match the length of lanes. The cubes run from z = 3 to 3 + 3.2 * 9 = 31.8.
  for (int i = 0; i < 10; ++i) pieces.Add(MeshNode("Cube", cube, neon).At({lanes[i], 0, 3 + 3.2f * i}));
  return pieces;
}

Node Motes() {
  // Prewarming fills the air from the first frame, so a picture taken at once shows motes too. At
  // 30 a second living 2 to 4 seconds, roughly 90 are alive together.
  return ParticleNode("Motes", {.material = ParticleMaterial(ParticleShape::Sparkle),
                                .rate = 30,
                                .prewarm = true,
                                .lifetime = {2, 4},
                                .area = {14, 9, 26},
                                .speed = {0.1f, 0.4f},
                                .size = {0.12f, 0.4f},
                                .startColor = kCyan.Scaled(2),
                                .otherColor = kMagenta.Scaled(2),
                                .fadeIn = 0.3f})
      .At({0, 4, 14});
}

}  // namespace

Node NeonBackdrop() {
  const MaterialPtr neon = Material::Lit();
  return Node("Backdrop", {Eye(), Ground(), Track(neon), Scenery(neon), Pieces(neon), Motes()});
}

}  // namespace engine
