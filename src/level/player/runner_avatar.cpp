/*
 * Builds the runner out of simple shapes, as a tree of named nodes: the jointed body, the effects
 * of cuts, the revive show and the sting glow. PlayerView finds its parts by these names and
 * RunStart and the contacts rely on the components, so a rename here has to be matched there.
 * RunnerAvatar describes a whole player, while DressRunner gives the same parts and components to
 * an object that already exists. Both draw on one list of parts, but each sets up the components
 * itself.
 */
#include "level/player/runner_avatar.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "kit/theme.h"
#include "level/player/game_animator_behaviour.h"
#include "level/player/runner_measures.h"
#include "level/track/track_measures.h"

namespace marvolune {
namespace {

// The suit is dark, so that the weapon and the neon trim carry the eye.
constexpr Color kSuit = Color::Hex(0x2A2466);
constexpr Color kSuitLight = Color::Hex(0x4A3FA8);
constexpr Color kSkin = Color::Hex(0xE9C6B0);
constexpr Color kTrim = kit::color::kCyan;
constexpr Color kVisor = kit::color::kMagenta;
constexpr Color kBoot = Color::Hex(0x16123A);

// Lengths of the body, from the hips.
using runner::kHipHeight;
// The hip joints sit 0.04 below the hips, so the ankles come 0.04 + 0.44 + 0.44 = 0.92 below them.
// A change of leg length calls for a matching kHipHeight, or the boots leave the ground.
constexpr float kThigh = 0.44f, kShin = 0.44f;
constexpr float kUpperArm = 0.27f, kForearm = 0.25f;
constexpr float kSpine = 0.12f, kChest = 0.3f;

// Made once and shared by the parts of the body, whose colours lie in their meshes. Changing it
// for one part changes it for them all.
MaterialPtr SuitMaterial() {
  static const MaterialPtr material = [] {
    MaterialPtr suit = Material::Lit();
    suit->SetColor("_RimColor", kTrim.WithAlpha(0.55f));
    suit->SetFloat("_Gloss", 0.6f);
    return suit;
  }();
  return material;
}

Node Part(std::string name, const MeshBuilder& shape) {
  return MeshNode(std::move(name), shape.Build(), SuitMaterial());
}

MeshBuilder Torso() {
  // Lifted by half its height of 0.34, so that the box stands on the chest's joint and the body
  // bends at its lower edge.
  MeshBuilder torso = shapes::Box({0.38f, 0.34f, 0.22f}, 0.08f, 3).Tint(kSuit).Move({0, 0.17f, 0});
  torso.Add(shapes::Box({0.3f, 0.06f, 0.05f}, 0.02f).Glow(kTrim, 2.2f).Move({0, 0.22f, 0.11f}));
  torso.Add(shapes::Box({0.04f, 0.2f, 0.04f}, 0.015f).Glow(kTrim, 2).Move({0, 0.09f, 0.115f}));
  // Moved out to one side before it is mirrored, which gives the shoulder on the other side.
  torso.Add(shapes::Sphere(0.07f, 12).Tint(kSuitLight).Move({0.2f, 0.28f, 0}).MirrorX());
  return torso;
}

MeshBuilder Pelvis() {
  MeshBuilder pelvis = shapes::Box({0.32f, 0.16f, 0.2f}, 0.06f, 2).Tint(kSuit);
  // A little wider and deeper than the pelvis, 0.34 by 0.22 against 0.32 by 0.2, so the belt shows
  // all the way round.
  pelvis.Add(shapes::Box({0.34f, 0.04f, 0.22f}, 0.015f).Glow(kTrim, 1.8f).Move({0, 0.06f, 0}));
  return pelvis;
}

MeshBuilder Head() {
  MeshBuilder head = shapes::Sphere(0.12f, 20).Scale({1, 1.08f, 1}).Tint(kSkin).Move({0, 0.12f, 0});
  // A helmet with a visor: the face reads as a glowing band, from the front and from behind alike.
  head.Add(shapes::Sphere(0.132f, 20).Scale({1, 0.75f, 1.02f}).Tint(kSuit).Move({0, 0.17f, -0.01f}));
  // The band reaches 0.1 + 0.03 = 0.13 ahead of the centre, just past the face's radius of 0.12,
  // so the skin does not cover it.
  head.Add(shapes::Box({0.2f, 0.05f, 0.06f}, 0.02f).Glow(kVisor, 2.4f).Move({0, 0.12f, 0.1f}));
  head.Add(shapes::Cylinder(0.05f, 0.1f, 12).Tint(kSuitLight).Move({0, -0.02f, 0}));
  return head;
}

// Begins at the origin and runs down -y, so a turn of the joint that holds it swings the limb from
// its upper end. The radii go from the joint to the far end.
MeshBuilder Segment(float length, float from, float to, Color color) {
  return shapes::Limb({0, 0, 0}, {0, -length, 0}, from, to).Tint(color);
}

MeshBuilder Boot() {
  // Set 0.04 forward, so the boot reaches 0.15 ahead of the ankle and 0.07 behind it.
  MeshBuilder boot = shapes::Box({0.11f, 0.08f, 0.22f}, 0.035f, 2).Tint(kBoot).Move({0, -0.04f, 0.04f});
  boot.Add(shapes::Box({0.115f, 0.015f, 0.1f}).Glow(kTrim, 2).Move({0, -0.075f, 0.1f}));
  return boot;
}

MeshBuilder Glove() { return shapes::Sphere(0.055f, 12).Tint(kSuitLight).Move({0, -0.03f, 0}); }

MeshBuilder Scabbard() {
  // Centred on its node, with its ends at 0.35 up and down. The two bands at 0.3 therefore sit
  // just inside them.
  MeshBuilder sheath = shapes::Box({0.06f, 0.7f, 0.035f}, 0.015f).Tint(kBoot);
  sheath.Add(shapes::Box({0.065f, 0.04f, 0.04f}).Glow(kit::color::kGold, 1.6f).Move({0, 0.3f, 0}));
  sheath.Add(shapes::Box({0.065f, 0.03f, 0.04f}).Glow(kTrim, 1.8f).Move({0, -0.3f, 0}));
  return sheath;
}

// An arm hangs along -y from its shoulder. The grip turns what the hand holds to point ahead of the fist.
Node Arm(const char* side, bool right) {
  const std::string s(side);
  const float x = right ? 0.24f : -0.24f;
  Node hand = Node("Hand" + s, {Part("Glove" + s, Glove())}).At({0, -kForearm, 0});
  Node grip = Node("Grip" + s).At({0, -0.04f, 0.01f}).Rotated({90, 0, 0});
  if (right) {
    // The blade starts with no mesh or material; SwitchWeapon fills both in. The extra bone takes
    // a weapon's own adjustment, so the grip's angle stays as it is set here.
    grip.Add(Node("BladeR_Bone", {MeshNode("BladeR", nullptr, nullptr), Node("WeaponEffect")}));
  } else {
    grip.Add(MeshNode("BladeL", nullptr, nullptr).Inactive());
  }
  // Nodes are moved into their parents, so the tree is built from the fingers up: once moved, the
  // local name no longer holds the node, and later changes to it would not reach the figure.
  hand.Add(std::move(grip));
  Node elbow = Node("Elbow" + s, {Part("Forearm" + s, Segment(kForearm, 0.058f, 0.05f, kSuitLight)), std::move(hand)})
                   .At({0, -kUpperArm, 0});
  // The shoulders stand 0.3 - 0.06 = 0.24 above the chest's joint and 0.24 to either side, just
  // outside the torso's half width of 0.19.
  return Node("Shoulder" + s, {Part("UpperArm" + s, Segment(kUpperArm, 0.075f, 0.062f, kSuit)), std::move(elbow)})
      .At({x, kChest - 0.06f, 0});
}

Node Leg(const char* side, bool right) {
  const std::string s(side);
  Node foot = Node("Foot" + s, {Part("Boot" + s, Boot())}).At({0, -kShin, 0});
  Node knee =
      Node("Knee" + s, {Part("Shin" + s, Segment(kShin, 0.075f, 0.058f, kSuit)), std::move(foot)}).At({0, -kThigh, 0});
  return Node("Hip" + s, {Part("Thigh" + s, Segment(kThigh, 0.1f, 0.078f, kSuitLight)), std::move(knee)})
      .At({right ? 0.1f : -0.1f, -0.04f, 0});
}

Node Figure() {
  // The decoration's bone at 0.26 lies close to the crown of the helmet, which reaches about 0.17
  // + 0.132 * 0.75 = 0.27.
  Node head =
      Node("Head", {Part("HeadShape", Head()),
                    Node("HeadDecoration_Bone", {MeshNode("HeadDecoration", nullptr, nullptr)}).At({0, 0.26f, 0})})
          .At({0, 0.06f, 0});
  // WingsEffect is a sibling of WingsDecoration, so it can be filled and cleared apart from the
  // wings' mesh, and is not hidden with them.
  Node chest =
      Node("Chest", {Part("Torso", Torso()), Node("Neck", {std::move(head)}).At({0, kChest + 0.02f, 0}), Arm("R", true),
                     Arm("L", false),
                     Node("WingsBone", {MeshNode("WingsDecoration", nullptr, nullptr), Node("WingsEffect")})
                         .At({0, 0.2f, -0.13f}),
                     Node("Sword_Hold", {Part("Scabbard", Scabbard())}).At({0.08f, 0.12f, -0.15f}).Rotated({0, 0, 35})})
          .At({0, kSpine, 0});
  Node hips = Node("Hips", {Part("Pelvis", Pelvis()), Node("Spine", {std::move(chest)}).At({0, 0.06f, 0}),
                            Leg("R", true), Leg("L", false)})
                  .At({0, kHipHeight, 0});
  // A little larger than life: the run's camera stands well back.
  constexpr float kFigureScale = 1.25f;
  // The scale sits on the body alone. The collider, the cut point and the other effects belong to
  // the player's node and keep their plain lengths. DressRunner knows a finished figure by this
  // node's name.
  return Node("Body", {std::move(hips)}).Scaled(kFigureScale);
}

// Hit and slash effects, each picked by a weapon's index. Their colours follow their names.
struct EffectLook {
  const char* name;
  Color color, other;
  // Entries that give no shape take this one.
  ParticleShape shape = ParticleShape::Sparkle;
};

// clang-format off
constexpr Color kRed = Color::Hex(0xFF5A3C), kBlue = Color::Hex(0x3C7BFF), kPink = Color::Hex(0xFF6FD8),
                kYellow = Color::Hex(0xFFE45C), kWhite2 = Color::Hex(0xE8F6FF), kOrange = Color::Hex(0xFF9A3C),
                kSakura = Color::Hex(0xFFB7D9), kGreen2 = Color::Hex(0x5CF28A);
// The names must match those bound in PlayerView, whose list sets the order that a weapon's index
// counts in. Keep the array's size equal to its entries: a spare one would hold a null name, which
// cannot be made into a string.
constexpr std::array<EffectLook, 16> kBooms{{
    {"boom_rfx", kRed, kOrange}, {"boom_blue", kBlue, kit::color::kCyan}, {"boom_chuizi", kit::color::kGold, kOrange},
    {"boom_liandao", kit::color::kViolet, kPink}, {"boom_pink", kPink, kit::color::kMagenta},
    {"boom_yellow", kYellow, kWhite2}, {"boom_shandian", kit::color::kCyan, kWhite2},
    {"boom_normal", kWhite2, kit::color::kCyan}, {"boom_yasuodadao", kOrange, kYellow},
    {"boom_yinghuazhi", kSakura, kPink, ParticleShape::Disc}, {"boom_pixel", kGreen2, kYellow, ParticleShape::Square},
    {"boom_pixel ruiwen", kBlue, kit::color::kCyan, ParticleShape::Square},
    {"boom_pixel madao", kRed, kPink, ParticleShape::Square}, {"boom_normal_ex", kit::color::kCyan, kit::color::kMagenta},
    {"boom_green", kGreen2, kit::color::kCyan}, {"boom_caidai", kit::color::kMagenta, kYellow, ParticleShape::Square}}};
constexpr std::array<EffectLook, 12> kSlashes{{
    {"slash_rfx", kRed, kOrange}, {"slash_blue", kBlue, kit::color::kCyan}, {"slash_chuizi", kit::color::kGold, kOrange},
    {"slash_liandao", kit::color::kViolet, kPink}, {"slash_pink", kPink, kit::color::kMagenta},
    {"slash_yellow", kYellow, kWhite2}, {"slash_shandian", kit::color::kCyan, kWhite2},
    {"slash_normal", kWhite2, kit::color::kCyan}, {"slash_pink_2", kSakura, kPink},
    {"slash_pixel", kGreen2, kYellow, ParticleShape::Square}, {"slash_pixel gaoji", kit::color::kCyan, kit::color::kMagenta, ParticleShape::Square},
    {"slash_green", kGreen2, kit::color::kCyan}}};
// clang-format on

// Where a cut lands: ahead of the runner, at the height of a cube. Its sparks stay where the cube was.
constexpr Vec3 kCutPoint{0, 0.7f, 1.1f};

Node Boom(const EffectLook& look) {
  return Node(look.name).At(kCutPoint).With<ParticleSystem>([look](ParticleSystem& sparks) {
    sparks.material = ParticleMaterial(look.shape);
    // The effects wait for PlayerView to play them. Otherwise all 16 bursts and 12 slashes could
    // go off together when the runner appears.
    sparks.playOnEnable = false;
    sparks.inWorldSpace = true;
    sparks.burst = 34;
    sparks.duration = 0;
    sparks.lifetime = {0.25f, 0.55f};
    sparks.area = {0.5f, 0.5f, 0.3f};
    sparks.speed = {4, 10};
    sparks.drag = 1.5f;
    sparks.gravity = {0, -6, 0};
    sparks.size = {0.12f, 0.3f};
    sparks.endScale = 0.2f;
    // Sparkles are drawn out along their flight, while discs and squares keep their outline.
    sparks.stretch = look.shape == ParticleShape::Sparkle ? 0.03f : 0;
    sparks.spin = {-360, 360};
    sparks.startColor = look.color.Scaled(2.2f);
    sparks.otherColor = look.other.Scaled(2.2f);
  });
}

// A crescent of light across the cut, and a flash at its heart.
Node Slash(const EffectLook& look) {
  // The arc hangs below the flash, which bears the name PlayerView binds, so it depends on the
  // flash's Play reaching its children.
  Node arc = Node(std::string(look.name) + " arc").With<ParticleSystem>([look](ParticleSystem& arc) {
    arc.material = ParticleMaterial(ParticleShape::Ring);
    arc.playOnEnable = false;
    arc.inWorldSpace = true;
    arc.burst = 1;
    arc.duration = 0;
    arc.lifetime = 0.22f;
    arc.direction = {0, 0, 1};
    // Its direction is along z, so the ring stands upright across the runner's path rather than
    // lying flat.
    arc.facesDirection = true;
    arc.size = 2.2f;
    arc.endScale = 1.6f;
    arc.startColor = look.color.Scaled(2.4f);
    arc.fadeOut = 0.8f;
  });
  return Node(look.name, {std::move(arc)}).At(kCutPoint).With<ParticleSystem>([look](ParticleSystem& flash) {
    flash.playOnEnable = false;
    flash.inWorldSpace = true;
    flash.burst = 3;
    flash.duration = 0;
    flash.lifetime = 0.18f;
    flash.size = {0.9f, 1.4f};
    flash.endScale = 0.3f;
    flash.startColor = look.other.Scaled(1.8f);
  });
}

// An additive glow in the colours of its mesh. Drawn over a white picture, it takes the program of the run's
// particles: its own would be made at the moment it first shows, as a revive's flash, and held a megabyte for it.
MaterialPtr GlowOfItsColours() {
  // One white pixel serves all the glows, since it is the mesh that brings the colour.
  static const TexturePtr white = [] {
    Bitmap pixel = Bitmap::Blank(1, 1, PixelFormat::Rgba);
    pixel.Set(0, 0, kWhite);
    return std::make_shared<Texture>(std::move(pixel));
  }();
  // A new material for each call. PlayerView scrolls the texture offset of the spiral's, and a
  // shared one would carry that change over to the sting ring.
  MaterialPtr glow = Material::Unlit(kWhite, Blend::Additive);
  glow->texture = white;
  return glow;
}

MeshBuilder Spiral() {
  std::vector<Vec3> path;
  constexpr int kSteps = 120;
  // Counting up to and including 120 gives 121 points, so the last lands exactly at the top. The
  // angle runs to 6 * pi, which is three turns of 40 steps, or 9 degrees a step, while the height
  // climbs to 2.2.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, angle = t * 6 * 3.14159f;
    path.push_back({std::cos(angle) * 0.55f, t * 2.2f, std::sin(angle) * 0.55f});
  }
  return shapes::Tube(path, 0.035f, 6).Gradient(kit::color::kGold.Scaled(2), kit::color::kCyan.Scaled(2));
}

// The burst of a revive: rings that rise, then a spiral and a light.
Node ReviveFx() {
  // Unlike the cuts, the revive's particles leave playOnEnable at its default, and PlayerView
  // shows them by switching their nodes on and off.
  Node rings = Node("LevelUpFX_A").Inactive().With<ParticleSystem>([](ParticleSystem& rings) {
    rings.material = ParticleMaterial(ParticleShape::Ring);
    rings.rate = 9;
    rings.lifetime = 0.8f;
    rings.direction = kUp;
    rings.angle = 0;
    rings.speed = 2.5f;
    rings.facesDirection = true;
    rings.size = 1.6f;
    rings.endScale = 0.5f;
    rings.startColor = kit::color::kGold.Scaled(2);
  });
  MaterialPtr glow = GlowOfItsColours();
  Node spiral = MeshNode("LevelUp_Energy_Spiral", Spiral().Build(), glow);
  Node light = Node("LevelUp_Light").At({0, 1, 0}).With<Light>([](Light& light) {
    light.color = kit::color::kGold;
    // The same as PlayerView's fadeStart, so the light does not jump in strength when its fade
    // begins.
    light.intensity = 5;
    light.range = 6;
  });
  Node sparks = Node("LevelUp_Sparks").With<ParticleSystem>([](ParticleSystem& sparks) {
    sparks.rate = 40;
    sparks.area = {1.2f, 0.2f, 1.2f};
    sparks.direction = kUp;
    sparks.angle = {0, 15};
    sparks.speed = {2, 4};
    sparks.lifetime = {0.5f, 1};
    sparks.size = {0.05f, 0.12f};
    sparks.startColor = kit::color::kGold.Scaled(2.2f);
    sparks.otherColor = kWhite.Scaled(2);
  });
  // Gathered under one node, so a single switch shows the spiral, the light and the sparks
  // together. ReviveFX above it stays active, since a child does not show below an inactive
  // parent.
  Node burst = Node("LevelUpFX_B", {std::move(spiral), std::move(light), std::move(sparks)}).Inactive();
  return Node("ReviveFX", {std::move(rings), std::move(burst)});
}

// A runner who holds sting props glows gold, and a ring turns at its feet.
Node StingCrushFx() {
  Node aura = Node("Aura").At({0, 0.9f, 0}).With<ParticleSystem>([](ParticleSystem& aura) {
    aura.rate = 18;
    aura.area = {0.5f, 1.4f, 0.4f};
    aura.lifetime = {0.4f, 0.8f};
    aura.size = {0.25f, 0.5f};
    aura.fadeIn = 0.3f;
    aura.startColor = kit::color::kGold.WithAlpha(0.5f).Scaled(1.6f);
  });
  MaterialPtr glow = GlowOfItsColours();
  // The tube's radius is 0.02 and its centre lies at 0.03, which keeps the ring 0.01 clear of the
  // ground.
  Node ring = MeshNode("Ring", shapes::Torus(0.55f, 0.02f, 40, 6).Glow(kit::color::kGold, 2.2f).Build(), glow)
                  .At({0, 0.03f, 0});
  return Node("GetStingCrushFX", {std::move(aura), std::move(ring)}).Inactive();
}

Node Effects() {
  // The effects of all weapons are made along with the runner, so a change of weapon merely picks
  // among them and builds no particle systems for its cuts.
  Node effects("Effects");
  for (const EffectLook& look : kBooms) effects.Add(Boom(look));
  for (const EffectLook& look : kSlashes) effects.Add(Slash(look));
  return effects;
}

}  // namespace

namespace {

// The one list of what a runner is made of. A part added here reaches both RunnerAvatar and
// DressRunner.
std::vector<Node> RunnerParts() { return {Figure(), Effects(), ReviveFx(), StingCrushFx()}; }

}  // namespace

Node RunnerAvatar() {
  return Node("Player", RunnerParts())
      .With<BoxCollider>([](BoxCollider& box) {
        box.centre = track::kRunnerBox.centre;
        box.size = track::kRunnerBox.size;
      })
      .With<ContactSensor>()
      .With<RigidBody>([](RigidBody& body) { body.useGravity = false; })
      .With<Animator>([](Animator& animator) { animator.SetController(RunnerController()); })
      .With<GameAnimatorBehaviour>();
}

void DressRunner(Object& player) {
  // The object is the caller's: one made whole from RunnerAvatar() already has its figure.
  if (player.Find("Body")) return;
  for (const Node& part : RunnerParts()) part.Instantiate(player);
  // A component that the caller has already added is kept rather than doubled, but its box,
  // gravity and controller are overwritten with the runner's own.
  const Ref<BoxCollider> box = player.GetOrAdd<BoxCollider>();
  box->centre = track::kRunnerBox.centre;
  box->size = track::kRunnerBox.size;
  player.GetOrAdd<ContactSensor>();
  player.GetOrAdd<RigidBody>()->useGravity = false;
  player.GetOrAdd<Animator>()->SetController(RunnerController());
  player.GetOrAdd<GameAnimatorBehaviour>();
}

}  // namespace marvolune
