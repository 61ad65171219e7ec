#include "level/player/runner_avatar.h"

#include <array>
#include <string>

#include "app/state/in_game_hash.h"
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

namespace H = InGameHash;
using Key = AnimationClip::Key;

// The suit is dark, so that the weapon and the neon trim carry the eye.
constexpr Color kSuit = Color::Hex(0x2A2466);
constexpr Color kSuitLight = Color::Hex(0x4A3FA8);
constexpr Color kSkin = Color::Hex(0xE9C6B0);
constexpr Color kTrim = kit::color::kCyan;
constexpr Color kVisor = kit::color::kMagenta;
constexpr Color kBoot = Color::Hex(0x16123A);

// Lengths of the body, from the hips.
constexpr float kHipHeight = 0.92f;
constexpr float kThigh = 0.44f, kShin = 0.44f;
constexpr float kUpperArm = 0.27f, kForearm = 0.25f;
constexpr float kSpine = 0.12f, kChest = 0.3f;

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
  MeshBuilder torso = shapes::Box({0.38f, 0.34f, 0.22f}, 0.08f, 3).Tint(kSuit).Move({0, 0.17f, 0});
  torso.Add(shapes::Box({0.3f, 0.06f, 0.05f}, 0.02f).Glow(kTrim, 2.2f).Move({0, 0.22f, 0.11f}));
  torso.Add(shapes::Box({0.04f, 0.2f, 0.04f}, 0.015f).Glow(kTrim, 2).Move({0, 0.09f, 0.115f}));
  torso.Add(shapes::Sphere(0.07f, 12).Tint(kSuitLight).Move({0.2f, 0.28f, 0}).MirrorX());
  return torso;
}

MeshBuilder Pelvis() {
  MeshBuilder pelvis = shapes::Box({0.32f, 0.16f, 0.2f}, 0.06f, 2).Tint(kSuit);
  pelvis.Add(shapes::Box({0.34f, 0.04f, 0.22f}, 0.015f).Glow(kTrim, 1.8f).Move({0, 0.06f, 0}));
  return pelvis;
}

MeshBuilder Head() {
  MeshBuilder head = shapes::Sphere(0.12f, 20).Scale({1, 1.08f, 1}).Tint(kSkin).Move({0, 0.12f, 0});
  // A helmet with a visor: the face reads as a glowing band, from the front and from behind alike.
  head.Add(shapes::Sphere(0.132f, 20).Scale({1, 0.75f, 1.02f}).Tint(kSuit).Move({0, 0.17f, -0.01f}));
  head.Add(shapes::Box({0.2f, 0.05f, 0.06f}, 0.02f).Glow(kVisor, 2.4f).Move({0, 0.12f, 0.1f}));
  head.Add(shapes::Cylinder(0.05f, 0.1f, 12).Tint(kSuitLight).Move({0, -0.02f, 0}));
  return head;
}

MeshBuilder Segment(float length, float from, float to, Color color) {
  return shapes::Limb({0, 0, 0}, {0, -length, 0}, from, to).Tint(color);
}

MeshBuilder Boot() {
  MeshBuilder boot = shapes::Box({0.11f, 0.08f, 0.22f}, 0.035f, 2).Tint(kBoot).Move({0, -0.04f, 0.04f});
  boot.Add(shapes::Box({0.115f, 0.015f, 0.1f}).Glow(kTrim, 2).Move({0, -0.075f, 0.1f}));
  return boot;
}

MeshBuilder Glove() { return shapes::Sphere(0.055f, 12).Tint(kSuitLight).Move({0, -0.03f, 0}); }

MeshBuilder Scabbard() {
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
    grip.Add(Node("BladeR_Bone", {MeshNode("BladeR", nullptr, nullptr), Node("WeaponEffect")}));
  } else {
    grip.Add(MeshNode("BladeL", nullptr, nullptr).Inactive());
  }
  hand.Add(std::move(grip));
  Node elbow = Node("Elbow" + s, {Part("Forearm" + s, Segment(kForearm, 0.058f, 0.05f, kSuitLight)), std::move(hand)})
                   .At({0, -kUpperArm, 0});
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
  Node head =
      Node("Head", {Part("HeadShape", Head()),
                    Node("HeadDecoration_Bone", {MeshNode("HeadDecoration", nullptr, nullptr)}).At({0, 0.26f, 0})})
          .At({0, 0.06f, 0});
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
  return Node("Body", {std::move(hips)}).Scaled(kFigureScale);
}

// Hit and slash effects, each picked by a weapon's index. Their colours follow their names.
struct EffectLook {
  const char* name;
  Color color, other;
  ParticleShape shape = ParticleShape::Sparkle;
};

// clang-format off
constexpr Color kRed = Color::Hex(0xFF5A3C), kBlue = Color::Hex(0x3C7BFF), kPink = Color::Hex(0xFF6FD8),
                kYellow = Color::Hex(0xFFE45C), kWhite2 = Color::Hex(0xE8F6FF), kOrange = Color::Hex(0xFF9A3C),
                kSakura = Color::Hex(0xFFB7D9), kGreen2 = Color::Hex(0x5CF28A);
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
    sparks.stretch = look.shape == ParticleShape::Sparkle ? 0.03f : 0;
    sparks.spin = {-360, 360};
    sparks.startColor = look.color.Scaled(2.2f);
    sparks.otherColor = look.other.Scaled(2.2f);
  });
}

// A crescent of light across the cut, and a flash at its heart.
Node Slash(const EffectLook& look) {
  Node arc = Node(std::string(look.name) + " arc").With<ParticleSystem>([look](ParticleSystem& arc) {
    arc.material = ParticleMaterial(ParticleShape::Ring);
    arc.playOnEnable = false;
    arc.inWorldSpace = true;
    arc.burst = 1;
    arc.duration = 0;
    arc.lifetime = 0.22f;
    arc.direction = {0, 0, 1};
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

MeshBuilder Spiral() {
  std::vector<Vec3> path;
  constexpr int kSteps = 120;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, angle = t * 6 * 3.14159f;
    path.push_back({std::cos(angle) * 0.55f, t * 2.2f, std::sin(angle) * 0.55f});
  }
  return shapes::Tube(path, 0.035f, 6).Gradient(kit::color::kGold.Scaled(2), kit::color::kCyan.Scaled(2));
}

// The burst of a revive: rings that rise, then a spiral and a light.
Node ReviveFx() {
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
  MaterialPtr glow = Material::Unlit(kWhite, Blend::Additive);
  Node spiral = MeshNode("LevelUp_Energy_Spiral", Spiral().Build(), glow);
  Node light = Node("LevelUp_Light").At({0, 1, 0}).With<Light>([](Light& light) {
    light.color = kit::color::kGold;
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
  MaterialPtr glow = Material::Unlit(kWhite, Blend::Additive);
  Node ring = MeshNode("Ring", shapes::Torus(0.55f, 0.02f, 40, 6).Glow(kit::color::kGold, 2.2f).Build(), glow)
                  .At({0, 0.03f, 0});
  return Node("GetStingCrushFX", {std::move(aura), std::move(ring)}).Inactive();
}

Node Effects() {
  Node effects("Effects");
  for (const EffectLook& look : kBooms) effects.Add(Boom(look));
  for (const EffectLook& look : kSlashes) effects.Add(Slash(look));
  return effects;
}

// Clips. Angles are local Euler degrees of the joints; a clip leaves alone what it doesn't name.
AnimationClip Clip(std::string_view name, float length, bool loops = false) {
  return AnimationClip{std::string(name), length, loops};
}
std::vector<Key> Hold(Vec3 value) { return {{0, value}}; }
std::vector<Key> Swing(float length, Vec3 from, Vec3 to) { return {{0, from}, {length / 2, to}, {length, from}}; }

constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr float kRunCycle = 0.42f;  // seconds for two strides

// Ready stance: weight low, weapon forward.
AnimationClip& Stance(AnimationClip& clip) {
  return clip.Turn("HipR", Hold({-20, 0, 0}))
      .Turn("KneeR", Hold({30, 0, 0}))
      .Turn("HipL", Hold({-10, 0, 6}))
      .Turn("KneeL", Hold({20, 0, 0}))
      .Turn("ShoulderR", Hold({-35, 0, 10}))
      .Turn("ElbowR", Hold({-50, 0, 0}))
      .Turn("ShoulderL", Hold({-15, 0, -12}))
      .Turn("ElbowL", Hold({-35, 0, 0}));
}

AnimationClip Run() {
  const float t = kRunCycle;
  AnimationClip run = Clip(H::StateRun, t, true);
  run.Move("Hips", {{0, {0, kHipHeight, 0}},
                    {t / 4, {0, kHipHeight + 0.06f, 0}},
                    {t / 2, {0, kHipHeight, 0}},
                    {3 * t / 4, {0, kHipHeight + 0.06f, 0}},
                    {t, {0, kHipHeight, 0}}});
  run.Turn("Spine", Hold({18, 0, 0}))
      .Turn("Chest", Swing(t, {0, -8, 0}, {0, 8, 0}))
      .Turn("HipR", Swing(t, {-55, 0, 0}, {35, 0, 0}))
      .Turn("HipL", Swing(t, {35, 0, 0}, {-55, 0, 0}))
      .Turn("KneeR",
            {{0, {20, 0, 0}}, {t / 4, {95, 0, 0}}, {t / 2, {10, 0, 0}}, {3 * t / 4, {40, 0, 0}}, {t, {20, 0, 0}}})
      .Turn("KneeL",
            {{0, {10, 0, 0}}, {t / 4, {40, 0, 0}}, {t / 2, {20, 0, 0}}, {3 * t / 4, {95, 0, 0}}, {t, {10, 0, 0}}})
      .Turn("ShoulderR", Swing(t, {-30, 0, 14}, {-50, 0, 14}))
      .Turn("ElbowR", Hold({-55, 0, 0}))
      .Turn("ShoulderL", Swing(t, {-50, 0, -10}, {30, 0, -10}))
      .Turn("ElbowL", Hold({-70, 0, 0}))
      .Turn("Neck", Hold({-12, 0, 0}));
  return run;
}

AnimationClip Breathing(std::string_view name, Vec3 facing) {
  AnimationClip clip = Clip(name, 1.6f, true);
  clip.Turn("Body", Hold(facing));
  clip.Move("Hips", {{0, {0, kHipHeight, 0}}, {0.8f, {0, kHipHeight - 0.025f, 0}}, {1.6f, {0, kHipHeight, 0}}});
  return clip;
}

AnimationClip WeaponPreview() {
  AnimationClip clip = Breathing("WeaponPreview", kFacingCamera);
  // Holds the weapon up across the chest, for the camera.
  return clip.Turn("ShoulderR", Hold({-70, 20, 25}))
      .Turn("ElbowR", Hold({-70, 0, 0}))
      .Turn("ShoulderL", Hold({-10, 0, -15}))
      .Turn("ElbowL", Hold({-20, 0, 0}))
      .Turn("HipL", Hold({0, 0, -6}))
      .Turn("HipR", Hold({0, 0, 6}))
      .Turn("Neck", Hold({8, 0, 0}));
}

AnimationClip PreviewAttack(std::string_view name, Vec3 raised, Vec3 struck) {
  AnimationClip clip = Clip(name, 0.7f);
  clip.Turn("Body", Hold(kFacingCamera));
  return clip.Turn("ShoulderR", {{0, {-70, 20, 25}}, {0.2f, raised}, {0.38f, struck}, {0.7f, {-70, 20, 25}}})
      .Turn("ElbowR", {{0, {-70, 0, 0}}, {0.2f, {-20, 0, 0}}, {0.38f, {-10, 0, 0}}, {0.7f, {-70, 0, 0}}})
      .Turn("Chest", {{0, {0, 0, 0}}, {0.2f, {0, 25, 0}}, {0.38f, {0, -30, 0}}, {0.7f, {0, 0, 0}}});
}

AnimationClip Equip(std::string_view name, float spins) {
  AnimationClip clip = Clip(name, 0.9f);
  clip.Turn("Body",
            {{0, kFacingCamera}, {0.6f, {0, 180 + 360 * spins, 0}, Ease::OutCubic}, {0.9f, {0, 180 + 360 * spins, 0}}});
  return clip.Turn("ShoulderR", {{0, {-70, 20, 25}}, {0.3f, {-170, 0, 20}}, {0.9f, {-70, 20, 25}}})
      .Turn("ElbowR", {{0, {-70, 0, 0}}, {0.3f, {-5, 0, 0}}, {0.9f, {-70, 0, 0}}});
}

AnimationClip Fall(std::string_view name) {
  AnimationClip clip = Clip(name, 0.8f, true);
  return clip.Turn("ShoulderR", Swing(0.8f, {-150, 0, 30}, {-160, 0, 40}))
      .Turn("ShoulderL", Swing(0.8f, {-150, 0, -30}, {-160, 0, -40}))
      .Turn("HipR", Hold({-40, 0, 0}))
      .Turn("KneeR", Hold({70, 0, 0}))
      .Turn("HipL", Hold({-10, 0, 0}))
      .Turn("KneeL", Hold({30, 0, 0}));
}

AnimationClip Dead(int which) {
  const std::string& name = std::string(H::TransitionDead[which]);
  constexpr std::array<float, 3> kLengths{1.0f, 1.2f, 0.9f};
  const float t = kLengths[which];
  AnimationClip clip = Clip(name, t);
  // Thrown back, spun aside, or dropped to the knees. A figure that topples lies where it falls, in sight on the
  // track; only the kneeling one sinks, by what its folded legs take off its height.
  const std::array<Vec3, 3> kLean{Vec3{-80, 0, 0}, Vec3{-60, 70, 25}, Vec3{40, 0, 0}};
  const std::array<float, 3> kDrop{0, 0, 0.45f};
  clip.Move("Body", {{0, {0, 0, 0}},
                     {t * 0.3f, {0, 0.15f, -0.4f}, Ease::OutQuad},
                     {t * 0.7f, {0, -kDrop[which] * 0.6f, -0.9f}, Ease::InQuad},
                     {t, {0, -kDrop[which] * 0.6f, -1}}});
  clip.Turn("Body", {{0, {0, 0, 0}}, {t * 0.7f, kLean[which], Ease::InQuad}, {t, kLean[which]}});
  return clip.Turn("ShoulderR", {{0, {-30, 0, 14}}, {t * 0.4f, {-150, 0, 60}}, {t, {-170, 0, 80}}})
      .Turn("ShoulderL", {{0, {-20, 0, -10}}, {t * 0.4f, {-150, 0, -60}}, {t, {-170, 0, -80}}})
      .Turn("KneeR", {{0, {10, 0, 0}}, {t, {which == 2 ? 110.0f : 40.0f, 0, 0}}})
      .Turn("KneeL", {{0, {10, 0, 0}}, {t, {which == 2 ? 100.0f : 20.0f, 0, 0}}});
}

AnimationClip Land() {
  AnimationClip clip = Clip("FallToGround", 0.45f);
  clip.Move("Hips", {{0, {0, kHipHeight - 0.3f, 0}}, {0.45f, {0, kHipHeight, 0}}});
  clip.Turn("KneeR", {{0, {100, 0, 0}}, {0.45f, {30, 0, 0}}}).Turn("KneeL", {{0, {90, 0, 0}}, {0.45f, {20, 0, 0}}});
  clip.Turn("HipR", {{0, {-70, 0, 0}}, {0.45f, {-20, 0, 0}}}).Turn("HipL", {{0, {-60, 0, 0}}, {0.45f, {-10, 0, 0}}});
  return clip.Turn("ShoulderR", {{0, {-10, 0, 70}}, {0.45f, {-35, 0, 10}}})
      .Turn("ShoulderL", {{0, {-10, 0, -70}}, {0.45f, {-15, 0, -12}}});
}

// Eight victory poses, one for each kind of weapon. Each begins with a turn to the camera.
struct Pose {
  Vec3 shoulderR, elbowR, shoulderL, elbowL, chest, hipR, hipL;
  Vec3 handR{0};  // a bent wrist keeps the blade up when the arm is raised
};
// clang-format off
constexpr std::array<Pose, 8> kPoses{{
    {{-175, 0, 10}, {0, 0, 0}, {-10, 0, -20}, {-20, 0, 0}, {-8, 0, 0}, {0, 0, 8}, {0, 0, -8}, {85, 0, 0}},  // blade raised high
    {{-90, 40, 20}, {-20, 0, 0}, {-80, -40, -20}, {-30, 0, 0}, {0, 25, 0}, {-25, 0, 10}, {10, 0, -10}},  // guard across
    {{-20, 0, 70}, {-10, 0, 0}, {-10, 0, -70}, {-10, 0, 0}, {-10, 0, 0}, {0, 0, 14}, {0, 0, -14}},      // arms wide
    {{-120, 0, 40}, {-60, 0, 0}, {-60, 0, -30}, {-100, 0, 0}, {10, -15, 0}, {-40, 0, 0}, {20, 0, 0}},    // lunge
    {{-160, 0, -20}, {-30, 0, 0}, {-160, 0, 20}, {-30, 0, 0}, {-15, 0, 0}, {0, 0, 10}, {0, 0, -10}, {100, 0, 0}},  // both hands up
    {{-45, 0, 30}, {-90, 0, 0}, {0, 0, -10}, {-120, 0, 0}, {0, -30, 0}, {-15, 0, 0}, {0, 0, -6}},       // blade on shoulder
    {{-100, -30, 10}, {-10, 0, 0}, {-30, 0, -40}, {-60, 0, 0}, {5, 20, 10}, {-30, 0, 12}, {0, 0, -4}},  // point at the camera
    {{-10, 0, 20}, {-100, 0, 0}, {-10, 0, -20}, {-100, 0, 0}, {-5, 0, 0}, {-10, 0, 0}, {-10, 0, 0}},    // arms folded
}};
// clang-format on

AnimationClip& Posed(AnimationClip& clip, const Pose& pose) {
  return clip.Turn("ShoulderR", Hold(pose.shoulderR))
      .Turn("ElbowR", Hold(pose.elbowR))
      .Turn("ShoulderL", Hold(pose.shoulderL))
      .Turn("ElbowL", Hold(pose.elbowL))
      .Turn("Chest", Hold(pose.chest))
      .Turn("HipR", Hold(pose.hipR))
      .Turn("HipL", Hold(pose.hipL))
      .Turn("HandR", Hold(pose.handR));
}

AnimationClip PoseTurn(int which) {
  AnimationClip clip = Clip(H::StatePossShowTurn[which], 0.6f);
  clip.Turn("Body", {{0, {0, 0, 0}}, {0.6f, kFacingCamera, Ease::OutCubic}});
  return clip;
}

AnimationClip PoseHold(int which) {
  AnimationClip clip = Breathing(H::StatePossShowFightIdle[which], kFacingCamera);
  return Posed(clip, kPoses[which]);
}

// The upper body's cuts. Each starts from the running guard and ends back in it.
struct Cut {
  std::string_view name;
  float length;
  Vec3 raised, struck, twist;
};
constexpr float kCut = 0.3f, kShortCut = 0.22f;
constexpr std::array<Cut, 6> kCuts{{
    {H::StateUpperBodyAttack1, kCut, {-160, 0, 40}, {-40, 0, -30}, {0, -35, 0}},   // high right to low left
    {H::StateUpperBodyAttack2, kCut, {-90, 0, 80}, {-90, 0, -40}, {0, -45, 0}},    // right to left, level
    {H::StateUpperBodyAttack3, kCut, {-10, 0, -10}, {-170, 0, 30}, {-15, 20, 0}},  // rising
    {H::StateUpperBodyAttack1Short, kShortCut, {-140, 0, 30}, {-50, 0, -20}, {0, -25, 0}},
    {H::StateUpperBodyAttack2Short, kShortCut, {-90, 0, -30}, {-90, 0, 70}, {0, 35, 0}},  // back hand
    {H::StateUpperBodyAttack3Short, kShortCut, {-20, 0, 0}, {-150, 0, 20}, {-10, 15, 0}},
}};

AnimationClip Attack(const Cut& cut) {
  const float t = cut.length;
  AnimationClip clip = Clip(cut.name, t);
  const Vec3 guard{-35, 0, 14};
  clip.Turn("ShoulderR", {{0, guard}, {t * 0.3f, cut.raised}, {t * 0.55f, cut.struck, Ease::OutQuad}, {t, guard}});
  clip.Turn("ElbowR", {{0, {-55, 0, 0}}, {t * 0.3f, {-70, 0, 0}}, {t * 0.55f, {-5, 0, 0}}, {t, {-55, 0, 0}}});
  clip.Turn("Chest", {{0, {0, 0, 0}}, {t * 0.3f, -cut.twist}, {t * 0.55f, cut.twist, Ease::OutQuad}, {t, {0, 0, 0}}});
  return clip;
}

AnimatorController::Layer BaseLayer() {
  AnimatorController::Layer layer{"Base"};
  auto& s = layer.states;
  s.push_back(Fall("BornFall"));
  s.back().tracks.push_back({"Body", AnimationClip::kRotation, Hold(kFacingCamera)});
  s.push_back(WeaponPreview());
  for (int i = 0; i < 3; ++i) {
    const std::array<Vec3, 3> raised{Vec3{-170, 0, 40}, Vec3{-100, 0, 90}, Vec3{-20, 0, -20}};
    const std::array<Vec3, 3> struck{Vec3{-40, 0, -40}, Vec3{-100, 0, -40}, Vec3{-175, 0, 20}};
    s.push_back(PreviewAttack(H::TransitionWeaponAttackPreview[i], raised[i], struck[i]));
  }
  s.push_back(Equip(H::EquipWeapon, 1));
  s.push_back(Equip(H::BuyAndEquipWeapon, 2));
  {
    AnimationClip turn = Clip(H::TransitionWeaponPreviewToIdle, 0.5f);
    turn.Turn("Body", {{0, kFacingCamera}, {0.5f, {0, 0, 0}, Ease::InOutCubic}});
    Stance(turn);
    s.push_back(std::move(turn));
  }
  {
    AnimationClip lean = Clip(H::StateWeaponPreviewIdleToRun, 0.2f);
    lean.Turn("Spine", {{0, {0, 0, 0}}, {0.2f, {18, 0, 0}}});
    Stance(lean);
    s.push_back(std::move(lean));
  }
  {
    AnimationClip idle = Breathing(H::StateIdle, {0, 0, 0});
    Stance(idle);
    s.push_back(std::move(idle));
  }
  s.push_back(Run());
  for (int i = 0; i < 3; ++i) s.push_back(Dead(i));
  s.push_back(Fall(H::TransitionFalling));
  s.push_back(Land());
  for (int i = 0; i < 8; ++i) {
    s.push_back(PoseTurn(i));
    s.push_back(PoseHold(i));
  }

  auto& t = layer.transitions;
  const auto on = [&](std::string from, std::string_view trigger, std::string_view to, float blend = 0.15f) {
    t.push_back({std::move(from), std::string(to), std::string(trigger), blend});
  };
  const auto then = [&](std::string_view from, std::string_view to, float blend = 0.1f) {
    t.push_back({std::string(from), std::string(to), "", blend});
  };
  // Those that may interrupt anything come first.
  for (int i = 0; i < 3; ++i) on("", H::TransitionDead[i], H::TransitionDead[i], 0.1f);
  for (int i = 0; i < 8; ++i) on("", H::TransitionPossShow[i], H::StatePossShowTurn[i], 0.2f);
  on("", H::TransitionFalling, H::TransitionFalling, 0.1f);
  on(std::string(H::TransitionFalling), H::TransitionFallToGround, "FallToGround", 0.05f);
  on("BornFall", H::TransitionPreviewWeapon, "WeaponPreview", 0.2f);
  for (const char* from : {"WeaponPreview", "WeaponAttackPreview0", "WeaponAttackPreview1", "WeaponAttackPreview2",
                           "EquipWeapon", "BuyAndEquipWeapon"}) {
    on(from, H::TransitionWeaponPreviewToIdle, H::TransitionWeaponPreviewToIdle, 0.1f);
    for (int i = 0; i < 3; ++i) on(from, H::TransitionWeaponAttackPreview[i], H::TransitionWeaponAttackPreview[i]);
    on(from, H::EquipWeapon, H::EquipWeapon);
    on(from, H::BuyAndEquipWeapon, H::BuyAndEquipWeapon);
  }
  for (const char* from : {H::StateWeaponPreviewIdleToRun.data(), "Idle", "FallToGround"}) {
    on(from, H::TransitionRun, H::StateRun, 0.12f);
  }
  then(H::TransitionWeaponPreviewToIdle, H::StateWeaponPreviewIdleToRun, 0.05f);
  then(H::StateWeaponPreviewIdleToRun, H::StateIdle);
  then("FallToGround", H::StateIdle);
  for (const char* from :
       {"WeaponAttackPreview0", "WeaponAttackPreview1", "WeaponAttackPreview2", "EquipWeapon", "BuyAndEquipWeapon"}) {
    then(from, "WeaponPreview", 0.15f);
  }
  for (int i = 0; i < 8; ++i) then(H::StatePossShowTurn[i], H::StatePossShowFightIdle[i], 0.25f);
  return layer;
}

AnimatorController::Layer UpperBodyLayer() {
  AnimatorController::Layer layer{"UpperBody"};
  layer.weight = 0;
  layer.states.push_back(Clip(H::StateUpperBodyIdle, 0.5f, true));
  for (const Cut& cut : kCuts) layer.states.push_back(Attack(cut));
  auto& t = layer.transitions;
  const auto on = [&](std::string_view from, std::string_view trigger, std::string_view to) {
    t.push_back({std::string(from), std::string(to), std::string(trigger), 0.05f});
  };
  on(H::StateUpperBodyIdle, H::TransitionAttack1, H::StateUpperBodyAttack1);
  on(H::StateUpperBodyIdle, H::TransitionAttack2, H::StateUpperBodyAttack2);
  on(H::StateUpperBodyIdle, H::TransitionAttack3, H::StateUpperBodyAttack3);
  on(H::StateUpperBodyAttack1, H::TransitionAttack1To2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack3, H::TransitionAttack3To2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack2, H::TransitionAttack2To3Short, H::StateUpperBodyAttack3Short);
  on(H::StateUpperBodyAttack2, H::TransitionAttack2To1Short, H::StateUpperBodyAttack1Short);
  on(H::StateUpperBodyAttack1Short, H::TransitionAttack1ShortTo2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack3Short, H::TransitionAttack3ShortTo2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack2Short, H::TransitionAttack2ShortTo1Short, H::StateUpperBodyAttack1Short);
  on(H::StateUpperBodyAttack2Short, H::TransitionAttack2ShortTo3Short, H::StateUpperBodyAttack3Short);
  for (const Cut& cut : kCuts) t.push_back({std::string(cut.name), std::string(H::StateUpperBodyIdle), "", 0.08f});
  return layer;
}

}  // namespace

std::shared_ptr<const AnimatorController> RunnerController() {
  static const auto controller =
      std::make_shared<const AnimatorController>(AnimatorController{{BaseLayer(), UpperBodyLayer()}});
  return controller;
}

namespace {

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
  if (player.Find("Body")) return;
  for (const Node& part : RunnerParts()) part.Instantiate(player);
  const Ref<BoxCollider> box = player.GetOrAdd<BoxCollider>();
  box->centre = track::kRunnerBox.centre;
  box->size = track::kRunnerBox.size;
  player.GetOrAdd<ContactSensor>();
  player.GetOrAdd<RigidBody>()->useGravity = false;
  player.GetOrAdd<Animator>()->SetController(RunnerController());
  player.GetOrAdd<GameAnimatorBehaviour>();
}

}  // namespace marvolune
