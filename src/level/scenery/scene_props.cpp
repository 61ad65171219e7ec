/*
 * Builds the rows of scenery that line the track and the bodies that hang in its sky, and hands
 * them back as nodes for a scene to take. The row builders make a few meshes, share them among
 * many nodes standing near `kGroundY`, and vary place, size or shape through `Jitter`, so a
 * rebuilt row comes out the same. The sky builders shape a body of about unit radius, then place
 * it with `InSky` and scale it up. Rows take their materials from the shared registry through
 * `Mat`, so that registry must be filled before a row is built; sky bodies bring unlit materials
 * of their own.
 */
#include "level/scenery/scene_props.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

#include "app/util/res_finder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "level/scenery/scenery_measures.h"

namespace marvolune::scenery {
namespace {

using namespace shapes;

// `slot` is an `AmbientSlot`, and the registry must already hold it. The reference points into the
// registry's own array, so it lasts no longer than that array does.
const MaterialPtr& Mat(int slot) { return ResFinder::ambientMatUsing()->AmbientMatArr.at(slot); }

// A place in the sky: degrees to the right and up, and a distance.
Vec3 InSky(float right, float up, float distance) {
  // Zero degrees right looks along +z, the way the rows run, and the direction has length 1, so
  // the result lies exactly `distance` from the origin. `InSky(0, 33, 1500)` gives about (0, 817,
  // 1258).
  const float yaw = glm::radians(right), pitch = glm::radians(up);
  return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)) * distance;
}

// A band around the y axis that faces down, as a lathe's flat profile does; turned up, it faces the track.
MeshBuilder FlatBand(float radius, float width, int sides) {
  // The width is centred on the radius: 1.7 with a width of 0.1 runs from 1.65 to 1.75.
  return Lathe({{radius - width / 2, 0}, {radius + width / 2, 0}}, sides);
}

// A palm's frond: a blade that rises and droops along a curve, seen from above and below, with a lit rib.
MeshBuilder Frond() {
  constexpr int kSamples = 9;
  const Vec3 start{0, 0, 0}, bend{2.6f, 1.5f, 0}, tip{5.4f, -2.2f, 0};
  // Mixing the two mixes gives a quadratic curve that starts at `start` and ends at `tip` but is
  // only pulled towards `bend`. Halfway it passes (2.65, 0.2, 0), well below the bend's height of
  // 1.5.
  const auto along = [&](float t) { return Mix(Mix(start, bend, t), Mix(bend, tip, t), t); };
  MeshBuilder frond;
  for (float facing : {1.0f, -1.0f}) {
    MeshBuilder blade;
    for (int i = 0; i < kSamples; ++i) {
      const float t = static_cast<float>(i) / (kSamples - 1);
      const float width = 0.75f * std::pow(std::sin(t * glm::pi<float>()), 0.6f) + 0.02f;
      const Color shade = Mix(Color::Hex(0x341650), Color::Hex(0x12081F), t);
      for (float side : {-1.0f, 1.0f}) {
        blade.vertices.push_back({.position = along(t) + Vec3(0, -width * 0.25f, side * width),
                                  .normal = {0, facing, 0},
                                  .color = shade,
                                  .emission = 0});
      }
    }
    // The vertices were pushed in pairs, sample by sample, and that order is the 9 by 2 grid named
    // here.
    blade.Sheet(kSamples, 2);
    frond.Add(blade);
  }
  std::vector<Vec3> rib;
  // The rib follows the same curve as the blade but 0.04 higher, so that it isn't buried in it.
  for (int i = 0; i < kSamples; ++i) rib.push_back(along(static_cast<float>(i) / (kSamples - 1)) + Vec3(0, 0.04f, 0));
  frond.Add(Tube(rib, 0.045f, 4).Tint(kWhite).Emission(1));
  return frond;
}

}  // namespace

// A deterministic wobble in 0..1, so that rows don't look stamped.
float Jitter(int i, int salt) {
  // Scaling the sine up makes its fraction jump from one `i` to the next. The absolute value comes
  // first because `fmod` keeps the sign of its dividend. The result stays below 1, so it can be
  // scaled into an index. Calls that share both `i` and `salt` get the same number, which the rows
  // use to keep their two sides in step.
  return std::fmod(std::abs(std::sin(i * 12.9898f + salt * 78.233f)) * 43758.5453f, 1.0f);
}

// The profile runs from the axis outwards, which closes the middle; the quarter turn about x takes
// the face from down to -z.
MeshBuilder FacingDisc(float radius, int sides) { return Lathe({{0, 0}, {radius, 0}}, sides).Turn({90, 0, 0}); }

// Needs the same quarter turn as the disc, so that the two can be added to one mesh and lie in one
// plane.
MeshBuilder FacingRing(float radius, float width, int sides) { return FlatBand(radius, width, sides).Turn({90, 0, 0}); }

// Twelve pairs of towers draw on four meshes that are built on the first call and kept.
Node Skyline(const std::string& tag) {
  const auto tower = [](float height, float width) {
    MeshBuilder body = Box({width, height, width})
                           .Gradient(Color::Hex(0x0E0A2C), Color::Hex(0x2A1A6E))
                           .Emission(0)
                           .Move({0, height / 2, 0});
    // The cap, like the bands below it, is a little wider than the body, so its sides stand clear
    // of the walls instead of coinciding with them.
    body.Add(Box({width + 0.3f, 0.35f, width + 0.3f}).Tint(kWhite).Emission(1).Move({0, height, 0}));
    // Start and step grow with the height, so all four towers get four bands. At height 16 they
    // lie at 4, 6.88, 9.76 and 12.64; the next, 15.52, would come within 2 of the top.
    for (float y = height * 0.25f; y < height - 2; y += height * 0.18f) {
      body.Add(Box({width + 0.08f, 0.12f, width + 0.08f}).Tint(kWhite.Scaled(0.5f)).Emission(0.55f).Move({0, y, 0}));
    }
    return body.Build();
  };
  static const std::vector<MeshPtr> towers{tower(16, 5), tower(26, 6), tower(38, 7), tower(21, 9)};
  constexpr int kCount = 12;
  constexpr float kSpacing = 25;
  Node skyline("Skyline");
  for (int i = 0; i < kCount; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      // The salt differs by side, so a pair may get different towers, while salts 3 and 4 below
      // are shared and put the pair at mirrored places. A jitter of 0.6 picks index 2, the tower
      // 38 high.
      const int pick = static_cast<int>(Jitter(i, side > 0 ? 1 : 2) * towers.size()) % towers.size();
      const float x = side * (30 + Jitter(i, 3) * 40);
      skyline.Add(MeshNode("Tower", towers[pick], Mat(kSkylineMat))
                      .Tag(tag)
                      .At({x, kGroundY, kSpacing * i + Jitter(i, 4) * 8}));
    }
  }
  return skyline;
}

// The polygon needs at least one corner, since its first is read again to close the ring. A
// `count` of 0 gives an empty node.
Node Gates(const std::string& tag, int count, float spacing, int corners, float radius) {
  std::vector<Vec3> outline;
  // Lifting the centre by 0.35 of the radius puts more of the ring above the road: a radius of 10
  // lifts it by 3.5.
  for (Vec2 corner : Polygon(corners, radius)) outline.push_back({corner.x, corner.y + radius * 0.35f, 0});
  outline.push_back(outline.front());
  // Not static, unlike the other rows' meshes, because it depends on `corners` and `radius`; the
  // gates of one call share it.
  const MeshPtr gate = Tube(outline, 0.12f).Tint(kWhite).Emission(1).Build();
  Node gates("Gates");
  for (int i = 0; i < count; ++i) {
    // Every second gate is turned by half the angle between corners, so neighbours don't line up:
    // with 6 corners that is 30 degrees.
    gates.Add(MeshNode("Gate", gate, Mat(kNeonMat))
                  .Tag(tag)
                  .At({0, 0, spacing * i + 30})
                  .Rotated({0, 0, i % 2 ? 180.0f / corners : 0}));
  }
  return gates;
}

Node Crystals(const std::string& tag) {
  // The profile starts 3 below the node's origin, so the lower point is sunk in the ground and a
  // leaning crystal shows no gap at its foot.
  static const MeshPtr crystal = Lathe({{0, -3}, {1.6f, 5}, {0, 11}}, 5)
                                     .Gradient(kMagenta.Scaled(0.6f), Color::Hex(0x3B35C9))
                                     .Facet()
                                     .Emission(0.3f)
                                     .Build();
  Node crystals("Crystals");
  for (int i = 0; i < 10; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      // The minus before `side` makes both rows lean outwards, away from the track, by 6 to 18
      // degrees. Only the distance from the track has a salt for each side.
      crystals.Add(MeshNode("Crystal", crystal, Mat(kSkylineMat))
                       .Tag(tag)
                       .At({side * (11 + Jitter(i, side > 0 ? 5 : 6) * 24), kGroundY, 30.0f * i + Jitter(i, 7) * 10})
                       .Rotated({0, Jitter(i, 8) * 90, -side * (6 + Jitter(i, 9) * 12)})
                       .Scaled(0.9f + Jitter(i, 10) * 1.2f));
    }
  }
  return crystals;
}

Node Pillars(const std::string& tag) {
  // The foot is moved to y = 0, so the vertical scale of 0.5 to 1.5 used below stretches the
  // pillar upwards, to between 30 and 90, without shifting its foot.
  static const MeshPtr pillar = Box({3, 60, 3})
                                    .Gradient(Color::Hex(0x2A2A2E), Color::Hex(0xE8E8F0))
                                    .Emission(0)
                                    .Move({0, 30, 0})
                                    .Add(Box({3.2f, 0.4f, 3.2f}).Tint(kWhite).Emission(1).Move({0, 60, 0}))
                                    .Build();
  static const MeshPtr arch =
      BoxFrame({22, 16, 1.2f}, 0.5f).Tint(Color::Hex(0xF2F2F7)).Emission(0).Move({0, 8, 0}).Build();
  // The arches have a plain lit material instead of the skyline's, so a tint on that shared one
  // leaves them alone.
  static const MaterialPtr stone = Material::Lit(kWhite);
  Node pillars("Pillars");
  for (int i = 0; i < 16; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      pillars.Add(MeshNode("Pillar", pillar, Mat(kSkylineMat))
                      .Tag(tag)
                      .At({side * (20 + Jitter(i, 11) * 30), kGroundY - 4, 30.0f * i})
                      .Scaled({1, 0.5f + Jitter(i, side > 0 ? 12 : 13), 1}));
    }
    // Arches stand halfway between two rows of pillars, at z = 15, 75, 135 and so on. They are 22
    // wide and the pillars begin at 18.5 from the middle, so the two don't meet.
    if (i % 2 == 0) pillars.Add(MeshNode("Arch", arch, stone).Tag(tag).At({0, kGroundY - 1.5f, 30.0f * i + 15}));
  }
  return pillars;
}

Node Palms(const std::string& tag) {
  MeshBuilder palm =
      Limb({0, 0, 0}, {1.2f, 9, 0}, 0.45f, 0.25f, 8).Gradient(Color::Hex(0x1A0E2E), Color::Hex(0x3B1E4A)).Emission(0);
  for (int leaf = 0; leaf < 7; ++leaf) {
    const float angle = leaf * 360.0f / 7;
    // The frond is turned while its root is at the origin and only then moved to the trunk's top;
    // the other way round it would swing away from the trunk. Odd leaves get 14 degrees more and
    // the tilt cycles through 0, 7 and 14, so leaf 1 points to about 65.4 degrees, tilted by 7.
    palm.Add(Frond().Turn({0, angle + (leaf % 2) * 14.0f, (leaf % 3) * 7.0f}).Move({1.2f, 9, 0}));
  }
  static const MeshPtr tree = palm.Build();
  Node palms("Palms");
  for (int i = 0; i < 12; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      // The trunk leans towards +x, so the palms on the right are turned half round and both rows
      // lean over the track.
      palms.Add(MeshNode("Palm", tree, Mat(kSkylineMat))
                    .Tag(tag)
                    .At({side * (9 + Jitter(i, side > 0 ? 14 : 15) * 20), kGroundY, 25.0f * i + Jitter(i, 16) * 9})
                    .Rotated({0, side > 0 ? 180.0f : 0.0f, 0})
                    .Scaled(1 + Jitter(i, 17) * 0.9f));
    }
  }
  return palms;
}

Node Pines(const std::string& tag) {
  MeshBuilder pine = Cylinder(0.35f, 2, 8).Tint(Color::Hex(0x2A1810)).Emission(0);
  for (int tier = 0; tier < 4; ++tier) {
    // The tiers shrink from 3.4 to 1.3 and rise by 2 each, less than a cone's height of 3.2, so
    // they overlap and leave no trunk showing between them.
    const float radius = 3.4f - tier * 0.7f;
    pine.Add(Cone(radius, 3.2f, 0, 10)
                 .Gradient(Color::Hex(0x0B3B2E), Color::Hex(0x1F7A55))
                 .Emission(0)
                 .Move({0, 1.6f + tier * 2.0f, 0}));
    for (int light = 0; light < 6; ++light) {
      // Six lights stand 60 degrees apart, and each tier is turned 25 degrees further so that they
      // don't form columns.
      const float angle = glm::radians(light * 60.0f + tier * 25);
      pine.Add(Sphere(0.18f, 6).Tint(kWhite).Emission(1).Move(
          {std::cos(angle) * radius * 0.8f, 1.8f + tier * 2.0f, std::sin(angle) * radius * 0.8f}));
    }
  }
  pine.Add(Extrude(Star(5, 0.8f, 0.35f), 0.2f).Glow(kGold, 2.4f).Move({0, 10.2f, 0}));
  static const MeshPtr tree = pine.Build();
  Node pines("Pines");
  for (int i = 0; i < 12; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      pines.Add(MeshNode("Pine", tree, Mat(kSkylineMat))
                    .Tag(tag)
                    .At({side * (8 + Jitter(i, side > 0 ? 18 : 19) * 24), kGroundY, 25.0f * i + Jitter(i, 20) * 10})
                    .Scaled(1 + Jitter(i, 22) * 0.8f));
    }
  }
  return pines;
}

Node Moon() {
  MeshBuilder moon =
      FacingDisc(1, 48).Gradient(Color::Hex(0xFFFFFF).Scaled(1.6f), kMagenta.Scaled(1.3f), {0.6f, -1, 0});
  // The dark disc lies slightly nearer the track and up to the right, so it covers the moon down
  // to a crescent at the lower left, about 0.54 of a radius at its thickest.
  moon.Add(FacingDisc(0.86f, 48).Tint(Color::Hex(0x1A1045)).Move({0.3f, 0.26f, -0.05f}));
  for (int tick = 0; tick < 72; ++tick) {
    // Ticks are 0.08 to 0.18 long, and every ninth gets 0.12 more, which makes eight long ones 45
    // degrees apart. Adding half the length to 1.25 keeps all the inner ends on one circle.
    const float length = 0.08f + 0.1f * std::abs(std::sin(tick * 0.7f)) + (tick % 9 == 0 ? 0.12f : 0);
    // The moon hangs far off and always faces the track, so a tick is only its face.
    moon.Add(Quad({0.025f, length})
                 .Tint(Color::Hex(0xB9F6FF).Scaled(1.2f))
                 .Move({0, 1.25f + length / 2, -0.005f})
                 .Turn({0, 0, tick * 5.0f}));
  }
  static const MeshPtr mesh = moon.Build();
  return MeshNode("Moon", mesh, Material::Unlit(kWhite)).At(InSky(0, 33, 1500)).Scaled(135);
}

Node Planet() {
  // About 120 pixels across: 32 sides keep its outline within a pixel of a circle, and its rings are flat bands, as
  // thin tubes squashed flat were.
  static const MeshPtr planet = Sphere(1, 32)
                                    .Gradient(Color::Hex(0x1B2C8F), Color::Hex(0x6EE7FF).Scaled(1.3f), {0.3f, 1, -0.4f})
                                    .Add(FlatBand(1.7f, 0.1f, 64).Tint(kMagenta.Scaled(1.6f)).Turn({-12, 0, 18}))
                                    .Add(FlatBand(1.95f, 0.05f, 64).Tint(kCyan.Scaled(1.4f)).Turn({-12, 0, 18}))
                                    .Build();
  // The bands face down, and from the track the planet is seen from below, so their lit side
  // shows. Both have the same turn, which keeps them in one plane.
  return MeshNode("Planet", planet, Material::Unlit(kWhite)).At(InSky(-17, 33, 1500)).Scaled(115);
}

// The rings start outside the unit disc, which leaves sky between them and it; scaled by 190, the
// outer one has a radius of about 295.
Node WhiteSun() {
  static const MeshPtr sun = FacingDisc(1, 64)
                                 .Tint(kWhite.Scaled(1.25f))
                                 .Add(FacingRing(1.3f, 0.024f, 64).Tint(kWhite.Scaled(0.9f)))
                                 .Add(FacingRing(1.55f, 0.012f, 64).Tint(kWhite.Scaled(0.6f)))
                                 .Build();
  return MeshNode("Sun", sun, Material::Unlit(kWhite)).At(InSky(0, 27, 1500)).Scaled(190);
}

Node StripedSun() {
  MeshBuilder sun;
  const auto at = [&](float x, float y, Color color) {
    sun.vertices.push_back({.position = {x, y, 0}, .normal = {0, 0, -1}, .color = color});
    return static_cast<uint32_t>(sun.vertices.size() - 1);
  };
  // The colour comes from the height and not from the slice, so the gradient runs on unbroken
  // across the gaps.
  const auto warm = [](float y) { return Mix(Color::Hex(0xFF2E88), Color::Hex(0xFFE45C), (y + 1) / 2).Scaled(1.5f); };
  // Half the sun's width at height `y`. The clamp keeps a rounding error near the top or bottom
  // from giving the root of a negative number.
  const auto half = [](float y) { return std::sqrt(std::max(0.0f, 1 - y * y)); };
  constexpr int kSlices = 36;
  for (int slice = 0; slice < kSlices; ++slice) {
    const float y0 = -1 + 2.0f * slice / kSlices, y1 = -1 + 2.0f * (slice + 1) / kSlices;
    // Below its middle the sun is cut by gaps that widen towards the horizon.
    const float top = y1 < 0 && slice % 3 == 2 ? y0 : y1 < 0 && slice % 3 == 1 ? y1 - (-y1) * 0.04f : y1;
    // A dropped slice has its top at `y0`. Slice 2 is dropped and slice 1 trimmed by 0.036, a gap
    // of 0.091; nearer the middle, slices 13 and 14 leave only 0.064.
    if (top <= y0) continue;
    // At the very bottom both lower corners meet in one point, and at the very top both upper ones
    // do, so one of the two triangles there has no area.
    const uint32_t a0 = at(-half(y0), y0, warm(y0)), b0 = at(half(y0), y0, warm(y0));
    const uint32_t a1 = at(-half(top), top, warm(top)), b1 = at(half(top), top, warm(top));
    sun.Triangle(a0, b0, b1);
    sun.Triangle(a0, b1, a1);
  }
  static const MeshPtr mesh = sun.Build();
  return MeshNode("Sun", mesh, Material::Unlit(kWhite)).At(InSky(0, 27, 1500)).Scaled(200);
}

// Hangs off to the right instead of over the track's end, at about (375, 882, 1154).
Node PaleMoon() {
  static const MeshPtr moon = FacingDisc(1, 48)
                                  .Gradient(Color::Hex(0xE8F6FF).Scaled(1.4f), Color::Hex(0x9CC9FF), {0.5f, -1, 0})
                                  .Add(FacingRing(1.25f, 0.02f, 64).Tint(Color::Hex(0x9CC9FF).Scaled(0.8f)))
                                  .Build();
  return MeshNode("Moon", moon, Material::Unlit(kWhite)).At(InSky(18, 36, 1500)).Scaled(120);
}

}  // namespace marvolune::scenery
