#include "level/track/track_templates.h"

#include <fmt/format.h>

#include "app/state/settings.h"
#include "data/config/prefabs_paths.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "kit/theme.h"
#include "level/game_beat_label.h"
#include "level/track/parkour_view.h"
#include "level/track/sting_destruction.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

namespace color = kit::color;

// The default folder of a scene's track objects.
constexpr const char* kDefaultParkour = "-1";
constexpr const char* kMissIconPath = PrefabsPaths::MissIcon;

constexpr float kRoadLength = 60;  // each of the five pieces
constexpr float kCubeSize = 0.8f;  // most of a lane
// Further off than this a cube is too few pixels wide for its rounded edges to show, and a gem for its round ring.
constexpr float kCubeFarFrom = 25;
// Targets hover at the height of the runner's blade.
constexpr Vec3 kHover{0, 0.2f, 0};

MaterialPtr Neon() {
  static const MaterialPtr material = Material::Lit(kWhite);
  return material;
}

MaterialPtr Flat(Color color) { return Material::Unlit(color); }

Node Collider(Node node, track::ColliderBox box) {
  return std::move(node).With<BoxCollider>([box](BoxCollider& collider) {
    collider.centre = box.centre;
    collider.size = box.size;
  });
}

// Its lane lines, edges and bars, the same on every piece.
MeshPtr RoadLines() {
  MeshBuilder lines;
  for (float lane : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    lines.Add(shapes::Box({1, 0.01f, 0.03f}).Move({0, 0.005f, lane}).Glow(color::kCyan, 0.6f));
  }
  for (float edge : {-1.0f, 1.0f}) {
    lines.Add(shapes::Box({1, 0.08f, 0.08f}).Move({0, 0.04f, edge * track::kRoadWidth / 2}).Glow(color::kCyan, 2.4f));
  }
  // Bars across the road make the speed show.
  constexpr int kBars = 12;
  for (int bar = 0; bar < kBars; ++bar) {
    const float x = -0.5f + (bar + 0.5f) / kBars;
    lines.Add(shapes::Box({0.004f, 0.008f, track::kRoadWidth}).Move({x, 0.004f, 0}).Glow(color::kViolet, 0.5f));
  }
  return lines.Build();
}

// One piece, one unit along its own x: it is turned to lie along the track and stretched to its length. The pieces
// share their meshes and the deck's material, so all of them in view are drawn in one call for the lines and one for
// the deck.
Node RoadPiece(int index) {
  static const MeshPtr lines = RoadLines();
  static const MeshPtr deckMesh =
      shapes::Floor({1, track::kRoadWidth}).Gradient(color::kGround, color::kPanel, {0, 0, 1}).Build();
  static const MaterialPtr deckMaterial = Flat(kWhite);
  // The first begins a little behind the start.
  constexpr float kBehindStart = 20;
  const float z = track::kStart.z - kBehindStart + kRoadLength / 2 + index * kRoadLength;
  return Node("Road" + std::to_string(index), {MeshNode("Lines", lines, Neon())})
      .With<MeshRenderer>([](MeshRenderer& deck) {
        deck.mesh = deckMesh;
        deck.material = deckMaterial;
      })
      .At({0, track::kRoadY, z})
      .Rotated({0, 90, 0})
      .Scaled({kRoadLength, 1, 1});
}

Node EndGate() {
  std::vector<Vec3> arch;
  constexpr int kSteps = 16;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 3.14159265f * step / kSteps;
    arch.push_back({std::cos(angle) * 3, std::sin(angle) * 3.4f, 0});
  }
  MeshBuilder gate = shapes::Tube(arch, 0.1f).Glow(kWhite, 2.4f);
  MeshBuilder line = shapes::Box({track::kRoadWidth, 0.02f, 0.5f}).Move({0, 0.01f, 0}).Glow(color::kGold, 2);
  // The arch goes with the run's effects once the runner is through, so that it doesn't blaze across the close-up of
  // the victory pose; the line on the floor stays.
  return Collider(Node(std::string(GameBeatLabel::EndEntity),
                       {MeshNode("Gate", gate.Build(), Neon()).Layer(track::kEffectHideLayer),
                        MeshNode("FinishLine", line.Build(), Neon())}),
                  track::kEndBox);
}

// With no `roundingSteps` its edges are sharp.
MeshBuilder CubeBody(float width, int roundingSteps = 1) {
  MeshBuilder body = shapes::Box({width, kCubeSize, kCubeSize}, roundingSteps > 0 ? 0.06f : 0, roundingSteps)
                         .Gradient(Color::Hex(0x0E5C8F), color::kCyan);
  body.Add(shapes::BoxFrame({width + 0.02f, kCubeSize + 0.02f, kCubeSize + 0.02f}, 0.035f).Glow(color::kCyan, 2.6f));
  return body;
}

MeshPtr CubeModel(int roundingSteps) {
  MeshBuilder cube = CubeBody(kCubeSize, roundingSteps);
  // A chevron on the face that meets the runner: cut here.
  const std::vector<Vec2> chevron{{-0.24f, 0.1f}, {0, -0.12f}, {0.24f, 0.1f},
                                  {0.24f, 0.2f},  {0, -0.02f}, {-0.24f, 0.2f}};
  cube.Add(shapes::Extrude(chevron, 0.02f).Move({0, 0, -kCubeSize / 2 - 0.01f}).Glow(kWhite, 2.2f));
  return cube.Move(kHover).Build();
}

// Harmless, and so it looks: a rounded, softly lit gem with no points, smaller than a cube and never red.
MeshBuilder Gem() {
  return shapes::Lathe({{0, -0.34f}, {0.22f, -0.24f}, {0.3f, 0}, {0.22f, 0.24f}, {0, 0.34f}}, 8)
      .Gradient(Color::Hex(0x6A1B7A), color::kMagenta)
      .Facet();
}

// Far off its ring needs fewer `ringSides` to look round.
MeshPtr GemModel(int ringSides) {
  MeshBuilder gem = Gem();
  gem.Add(shapes::Torus(0.46f, 0.025f, ringSides, 4).Turn({90, 0, 0}).Glow(color::kMagenta, 1.4f));
  return gem.Move(kHover).Build();
}

// `side` is -1 for the left half and 1 for the right: the cut face, which glows, looks the other way.
MeshPtr CubeHalf(float side) {
  MeshBuilder half = CubeBody(kCubeSize / 2);
  half.Add(shapes::Box({0.01f, kCubeSize - 0.08f, kCubeSize - 0.08f})
               .Move({-side * kCubeSize / 4, 0, 0})
               .Glow(kWhite, 2.2f));
  return half.Move(kHover).Build();
}

MeshPtr GemHalf() { return Gem().Scale({0.5f, 1, 1}).Move(kHover).Build(); }

Node Half(std::string name, MeshPtr mesh) {
  return MeshNode(std::move(name), std::move(mesh), Neon()).With<RigidBody>();
}

Node Whole(MeshPtr mesh) { return MeshNode("box", std::move(mesh), Neon()); }

Node WithFar(Node whole, MeshPtr far) {
  return std::move(whole).With<MeshRenderer>([far = std::move(far)](MeshRenderer& renderer) {
    renderer.farMesh = far;
    renderer.farFrom = kCubeFarFrom;
  });
}

Node CubeWhole() { return WithFar(Whole(CubeModel(1)), CubeModel(0)); }

Node Target(std::string name, Node whole, MeshPtr left, MeshPtr right) {
  return Collider(Node(std::move(name),
                       {std::move(whole), Half("box_left", std::move(left)), Half("box_right", std::move(right))}),
                  track::kCubeBox)
      .Tag(std::string(GameBeatLabel::Enemy));
}

// The one thing on the track that kills is the largest and the brightest, red all over and spiked every way, so that
// it reads from the far end of the track; it stands on a red ring that marks its lane. Its spikes reach further than
// what kills (`track::kStingBox`), which keeps a near miss a miss.
constexpr float kStingCore = 0.46f;   // a cube is 0.8 across; a sting's core alone is more
constexpr float kStingReach = 0.85f;  // of its longest spikes, from its middle
// It towers: twice a cube's height and more, while across it keeps within a little more than its own lane, so that the
// lanes beside it don't look struck.
constexpr Vec3 kStingStretch{1.1f, 1.6f, 1.1f};
// Above its origin, so that its lowest spike just clears the road.
constexpr float kStingCentre = track::kRoadY - track::kObjectY + 0.05f + kStingReach * kStingStretch.y;
// A deep red that stays red in the bloom rather than washing out to pink, around a core that burns brighter.
constexpr Color kStingRed = Color::Hex(0xFF1430), kStingDark = Color::Hex(0x7A0016);
constexpr float kSpikeGlow = 1.3f, kCoreGlow = 2.2f, kRingGlow = 2.2f;

// `count` blunt spikes round the axis that faces the runner, each starting inside the core.
MeshBuilder Spikes(int count, float reach, float radius, Vec3 turn) {
  const float start = kStingCore * 0.6f;
  MeshBuilder spike = shapes::Cone(radius, reach - start, 0.02f, 8).Move({0, (start + reach) / 2, 0}).Turn(turn);
  spike.RepeatAround(count, {0, 0, 1});
  return spike;
}

MeshPtr StingSpikes() {
  MeshBuilder spikes = Spikes(8, kStingReach, 0.2f, {0, 0, 0});
  spikes.Add(Spikes(4, kStingReach * 0.8f, 0.17f, {-50, 0, 22.5f}));  // towards the runner
  spikes.Add(Spikes(4, kStingReach * 0.7f, 0.15f, {50, 0, 22.5f}));
  spikes.Gradient(kStingDark, kStingRed, {0, 0, -1}).Glow(kStingRed, kSpikeGlow);
  spikes.Scale(kStingStretch).Move({0, kStingCentre, 0});
  spikes.Add(shapes::Torus(0.7f, 0.06f, 32, 6)
                 .Move({0, track::kRoadY - track::kObjectY + 0.02f, 0})
                 .Glow(kStingRed, kRingGlow));
  return spikes.Build();
}

MeshPtr StingCore() {
  return shapes::Sphere(kStingCore, 16)
      .Glow(kStingRed, kCoreGlow)
      .Scale(kStingStretch)
      .Move({0, kStingCentre, 0})
      .Build();
}

Node StingMeshes() {
  return Node("sting", {MeshNode("pCone", StingSpikes(), Neon()), MeshNode("pSphere1", StingCore(), Neon())});
}

Node Fake(Node model) {
  return Node("Fake", {std::move(model)}).With<PositionConstraint>([](PositionConstraint& constraint) {
    constraint.SetEnabled(false);
  });
}

void AddForBothPlatforms(std::string_view parkour, std::function<Node()> make) {
  // Debugging may swap the platform's folders.
  for (const std::string_view os : {"Android", "iOS"}) {
    Resources::AddTemplate(fmt::format("Prefabs/game/Parkour/{}/{}", os, parkour), make);
  }
}

}  // namespace

Node TrackTemplate() {
  Node root("ParkourView");
  for (int index = 0; index < ParkourMediator::RoadCount; ++index) root.Add(RoadPiece(index));
  root.Add(Node("Player").At(track::kStart));
  root.Add(Node("AudioVisualization"));
  root.Add(EndGate().Inactive());
  root.Add(Node("ReadyGameTrigger").At(track::kStart));
  root.Add(Node("PullSwordTrigger").At(track::kStart));
  return root;
}

Node CubeTemplate() { return Target("Cube", CubeWhole(), CubeHalf(-1), CubeHalf(1)); }

Node JiucaiTemplate() { return Target("Jiucai", WithFar(Whole(GemModel(24)), GemModel(12)), GemHalf(), GemHalf()); }

Node StingTemplate() {
  const track::ColliderBox box = track::kStingBox;
  return Node("Sting",
              {StingMeshes().With<MeshDestroy>(), Collider(Node("Cube"), box).Tag(std::string(GameBeatLabel::Wall))});
}

Node FakeCubeTemplate() { return Fake(CubeWhole()); }

Node FakeStingTemplate() { return Fake(StingMeshes()); }

Node MissIconTemplate() {
  MeshBuilder cross = shapes::Box({0.5f, 0.07f, 0.02f}).Turn({0, 0, 45});
  cross.Add(shapes::Box({0.5f, 0.07f, 0.02f}).Turn({0, 0, -45}));
  return MeshNode("MissIcon", cross.Glow(color::kMuted, 1.4f).Build(), Neon());
}

void AddTrackTemplates() {
  Resources::AddTemplate(ParkourView::kTemplatePath, TrackTemplate);
  Resources::AddTemplate(kMissIconPath, MissIconTemplate);
  const std::string folder = kDefaultParkour;
  AddForBothPlatforms(folder + "/Cube", CubeTemplate);
  AddForBothPlatforms(folder + "/Jiucai", JiucaiTemplate);
  AddForBothPlatforms(folder + "/Sting", StingTemplate);
  AddForBothPlatforms(std::string(PlatformSetting::FakePath) + "/" + std::string(GameBeatLabel::FakeCubeDefault),
                      FakeCubeTemplate);
  AddForBothPlatforms(std::string(PlatformSetting::FakePath) + "/" + std::string(GameBeatLabel::FakeStingDefault),
                      FakeStingTemplate);
}

}  // namespace marvolune
