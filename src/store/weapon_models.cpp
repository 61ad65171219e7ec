/*
 * Builds the weapon models in code from simple shapes and registers each under its id. A weapon
 * function starts with a blade or shaft, adds its ornaments and, unless the body itself serves as
 * the handle, ends with `Grip`. All share one frame: y runs along the weapon and the origin lies
 * in the hand, so heights can be compared between parts. Shapes are centred on their own origin,
 * so a part of height h moved to y spans y - h/2 to y + h/2. The steps of a chain apply in order,
 * so a turn before a move spins the part in place.
 */
#include <cmath>
#include <vector>

#include "store/item_model_parts.h"

namespace marvolune {
namespace {

namespace c = kit::color;

// Every weapon has a wrapped grip with a pommel; the rest is its own.
MeshBuilder Grip(float length, Color pommel) {
  // The offset puts the lower end at -0.06 whatever the length, so the hand stays in the same
  // place. A length of 0.22 reaches up to 0.16, which overlaps a blade that starts at 0.12 and
  // leaves no gap.
  MeshBuilder grip = shapes::Cylinder(0.032f, length, 12).Tint(kGrip).Move({0, length / 2 - 0.06f, 0});
  // Three rings, at 0.02, 0.07 and 0.12. Their heights are fixed and don't follow the length.
  grip.Add(shapes::Torus(0.034f, 0.008f, 12, 4).Tint(kGoldMetal).Move({0, 0.02f, 0}).Repeat(3, {0, 0.05f, 0}));
  grip.Add(shapes::Sphere(0.045f, 12).Tint(pommel).Move({0, -0.07f, 0}));
  return grip;
}

// A flat blade from its outline in the xy plane, with a glowing edge along its spine.
MeshBuilder Blade(std::vector<Vec2> outline, float thickness, Color metal, Color edge, float glow = 1.6f) {
  // The outline is copied here because the next line moves it away; swapping the two would leave
  // this one with nothing to extrude.
  MeshBuilder blade = shapes::Extrude(outline, thickness, thickness * 0.6f).Tint(metal);
  // The rim is thinner than the metal but slightly larger in outline, so it shows around the edge
  // and not on the faces. It scales from the origin, not from the blade's middle: a corner at x
  // 0.07, y 1.05 goes to about 0.074 and 1.06. An outline far off the axis is therefore shifted as
  // well as widened.
  MeshBuilder rim = shapes::Extrude(std::move(outline), thickness * 0.4f).Scale({1.06f, 1.01f, 1}).Glow(edge, glow);
  blade.Add(rim);
  return blade.Facet();
}

MeshBuilder Moonblade() {
  // A slender curved blade: the edge bows forward and the tip sweeps back.
  std::vector<Vec2> outline;
  constexpr int kSteps = 12;
  // One edge is laid going up and the other coming down, so that the points run once around the
  // blade; two upward passes would make the outline cross itself. At mid-height the edges stand at
  // x 0.09 and 0.035.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, y = 0.12f + t * 0.95f;
    outline.push_back({0.035f + 0.06f * std::sin(t * kPi) - t * t * 0.02f, y});
  }
  for (int i = kSteps; i >= 0; --i) {
    // The last point of the back edge is lowered by 0.08, which cuts the tip at a slant: the front
    // ends at 1.07 and the back at 0.99.
    const float t = static_cast<float>(i) / kSteps, y = 0.12f + t * 0.95f - (i == kSteps ? 0.08f : 0);
    outline.push_back({-0.01f + 0.06f * std::sin(t * kPi) - t * t * 0.06f, y});
  }
  MeshBuilder sword = Blade(outline, 0.018f, kSteel, c::kCyan, 2);
  sword.Add(shapes::Box({0.16f, 0.025f, 0.06f}, 0.01f).Tint(kGoldMetal).Move({0, 0.11f, 0}));
  return sword.Add(Grip(0.22f, c::kCyan));
}

MeshBuilder Ember() {
  MeshBuilder sword = Blade({{-0.07f, 0.12f}, {0.07f, 0.12f}, {0.08f, 0.85f}, {0, 1.05f}, {-0.08f, 0.85f}}, 0.03f,
                            Color::Hex(0x4A1A14), kEmber, 2.4f);
  // A glowing core from 0.15 to 0.85. It is a little deeper than the thickness given to the blade,
  // 0.034 against 0.03, as equal depths would put their faces in the same plane.
  sword.Add(shapes::Box({0.03f, 0.7f, 0.034f}).Glow(kEmber, 2.6f).Move({0, 0.5f, 0}));
  sword.Add(shapes::Extrude(shapes::Star(4, 0.12f, 0.05f), 0.05f, 0.015f).Tint(kBlackMetal).Move({0, 0.11f, 0}));
  return sword.Add(Grip(0.22f, kEmber));
}

MeshBuilder Frostbite() {
  // Shards of ice grown along a core that rises from the guard.
  constexpr float kCore = 0.95f;
  // Half the length is added to the guard's height, so the core stands on 0.12 and ends at 1.07.
  MeshBuilder sword = shapes::Cone(0.05f, kCore, 0, 5).Tint(kIce).Move({0, 0.12f + kCore / 2, 0}).Facet();
  // The shards climb from 0.25 to 0.85 in steps of 0.15, alternate right and left, and shrink from
  // 0.22 to 0.14. The sign of the turn follows the side, so each one leans outwards.
  for (int i = 0; i < 5; ++i) {
    const float y = 0.25f + i * 0.15f, side = i % 2 == 0 ? 1.0f : -1.0f;
    sword.Add(shapes::Cone(0.025f, 0.22f - i * 0.02f, 0, 4)
                  .Glow(c::kCyan, 1.5f)
                  .Turn({0, 0, -side * 40})
                  .Move({side * 0.03f, y, 0})
                  .Facet());
  }
  sword.Add(shapes::Box({0.14f, 0.03f, 0.05f}, 0.012f).Tint(Color::Hex(0x8FD8F5)).Move({0, 0.11f, 0}));
  return sword.Add(Grip(0.22f, kIce));
}

MeshBuilder Volt() {
  // The outline climbs the right edge and returns down the left. The sudden changes of x, such as
  // 0.09 to 0.02 between heights 0.4 and 0.45, are the steps of the lightning bolt.
  MeshBuilder sword = Blade({{-0.04f, 0.12f},
                             {0.05f, 0.12f},
                             {0.09f, 0.4f},
                             {0.02f, 0.45f},
                             {0.08f, 0.75f},
                             {0.01f, 0.78f},
                             {0.03f, 1.08f},
                             {-0.06f, 0.7f},
                             {0.0f, 0.67f},
                             {-0.07f, 0.38f},
                             {-0.01f, 0.35f}},
                            0.022f, Color::Hex(0x2B2A10), kVolt, 2.6f);
  sword.Add(shapes::Box({0.15f, 0.03f, 0.05f}, 0.01f).Glow(kVolt, 1.4f).Move({0, 0.11f, 0}));
  return sword.Add(Grip(0.22f, kVolt));
}

MeshBuilder Sunflare() {
  MeshBuilder sword = Blade({{-0.05f, 0.16f}, {0.05f, 0.16f}, {0.045f, 0.9f}, {0, 1.05f}, {-0.045f, 0.9f}}, 0.024f,
                            Color::Hex(0xFFF0C0), kGoldMetal, 1.8f);
  // The guard is a sun.
  sword.Add(shapes::Cylinder(0.09f, 0.04f, 20).Turn({90, 0, 0}).Glow(c::kGold, 2.2f).Move({0, 0.13f, 0}));
  // The ray is moved out from the centre, copied eight times in a circle and only then lifted to
  // the guard. Lifting it before the copies would swing them around the origin in a far wider
  // circle. Each ray spans 0.045 to 0.135 from the centre, so its inner half is sunk in the disc
  // of radius 0.09.
  sword.Add(shapes::Cone(0.025f, 0.09f, 0, 4)
                .Tint(kGoldMetal)
                .Move({0, 0.09f, 0})
                .Turn({0, 0, 0})
                .RepeatAround(8, kForward)
                .Move({0, 0.13f, 0}));
  return sword.Add(Grip(0.22f, c::kGold));
}

MeshBuilder Starfall() {
  // The outline ends flat at 0.88 instead of in a point, because the star takes the place of the
  // tip.
  MeshBuilder sword =
      Blade({{-0.04f, 0.12f}, {0.04f, 0.12f}, {0.035f, 0.88f}, {-0.035f, 0.88f}}, 0.02f, kBlackMetal, c::kViolet, 2.2f);
  sword.Add(shapes::Extrude(shapes::Star(5, 0.12f, 0.05f), 0.04f, 0.015f).Glow(c::kGold, 2.4f).Move({0, 0.98f, 0}));
  sword.Add(shapes::Box({0.16f, 0.03f, 0.05f}, 0.012f).Tint(c::kViolet).Move({0, 0.11f, 0}));
  return sword.Add(Grip(0.22f, c::kViolet));
}

MeshBuilder Comet() {
  // A spear whose head is a burning star with its tail.
  MeshBuilder spear = shapes::Cylinder(0.025f, 1.0f, 10).Tint(kDarkSteel).Move({0, 0.4f, 0});
  spear.Add(shapes::Sphere(0.085f, 16).Glow(c::kCyan, 2.6f).Move({0, 1.0f, 0}));
  // Turned over, the cone has its wide end inside the star and its point down the shaft at 0.705.
  // It also covers the small gap between the shaft's end at 0.9 and the star's lowest point at
  // 0.915.
  spear.Add(shapes::Cone(0.08f, 0.35f, 0, 16).Glow(Color::Hex(0x3C7BFF), 1.6f).Turn({180, 0, 0}).Move({0, 0.88f, 0}));
  // The ring's inner radius of 0.098 clears the star's 0.085, so it circles the head without
  // touching it.
  spear.Add(shapes::Torus(0.11f, 0.012f, 24, 4).Glow(c::kMagenta, 2).Turn({70, 0, 0}).Move({0, 1.0f, 0}));
  return spear.Add(Grip(0.2f, c::kCyan));
}

MeshBuilder Eclipse() {
  // A scythe: a black crescent with a golden rim.
  std::vector<Vec2> outline;
  constexpr int kSteps = 14;
  // Both arcs sweep from 18 to 162 degrees, one out and one back, to close the crescent. Their
  // centres and radii differ, which makes it thick in the middle, from 1.04 to 1.2, and narrow at
  // the ends. `0.8f * i` comes before the division to keep it in floats; `i / kSteps` alone would
  // be 0 until the last step.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi * (0.1f + 0.8f * i / kSteps);
    outline.push_back({0.45f * std::cos(a) - 0.05f, 0.9f + 0.3f * std::sin(a)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float a = kPi * (0.1f + 0.8f * i / kSteps);
    outline.push_back({0.36f * std::cos(a) + 0.02f, 0.86f + 0.18f * std::sin(a)});
  }
  MeshBuilder scythe = Blade(outline, 0.02f, kBlackMetal, c::kGold, 2.2f);
  scythe.Add(shapes::Cylinder(0.026f, 1.0f, 10).Tint(kBlackMetal).Move({0, 0.5f, 0}));
  // Joins the parts: the shaft stops at 1.0, below the crescent's inner edge at 1.04, and the ball
  // spans 0.97 to 1.07.
  scythe.Add(shapes::Sphere(0.05f, 12).Glow(c::kGold, 2).Move({0, 1.02f, 0}));
  return scythe.Add(Grip(0.2f, c::kGold));
}

MeshBuilder Jackpot() {
  // A golden hammer with a gem on each face.
  MeshBuilder hammer = shapes::Cylinder(0.03f, 0.75f, 10).Tint(kGoldMetal).Move({0, 0.4f, 0});
  hammer.Add(shapes::Box({0.36f, 0.2f, 0.2f}, 0.04f, 2).Tint(kGoldMetal).Move({0, 0.82f, 0}));
  // The head ends at x 0.18, so a gem centred at 0.19 is sunk almost halfway. The mirroring
  // applies to the gem alone, before it joins the hammer.
  hammer.Add(shapes::Sphere(0.06f, 4).Glow(c::kMagenta, 2.2f).Facet().Move({0.19f, 0.82f, 0}).MirrorX());
  // Slightly wider and deeper than the head, so the band stands out from its sides.
  hammer.Add(shapes::Box({0.38f, 0.03f, 0.21f}).Glow(c::kCyan, 1.8f).Move({0, 0.9f, 0}));
  return hammer.Add(Grip(0.2f, c::kMagenta));
}

MeshBuilder Dawn() {
  // A rapier of rose gold with a swept basket; the blade narrows from the guard to its point.
  constexpr float kBlade = 1.0f;
  MeshBuilder rapier =
      shapes::Cone(0.022f, kBlade, 0.006f, 6).Tint(Color::Hex(0xFFD6E0)).Move({0, 0.12f + kBlade / 2, 0}).Facet();
  // The strip keeps its depth of 0.015 to either side while the blade's radius falls from 0.022 to
  // 0.006, so it breaks through the surface only further up.
  rapier.Add(shapes::Box({0.012f, 0.9f, 0.03f}).Glow(c::kMagenta, 1.8f).Move({0, 0.55f, 0}));
  rapier.Add(shapes::Torus(0.08f, 0.012f, 20, 5).Tint(Color::Hex(0xF2A7B8)).Turn({90, 0, 0}).Move({0, 0.1f, 0}));
  rapier.Add(shapes::Sphere(0.075f, 14).Scale({1, 0.45f, 1}).Tint(Color::Hex(0xF2A7B8)).Move({0, 0.1f, 0}));
  return rapier.Add(Grip(0.2f, c::kMagenta));
}

MeshBuilder Pencil() {
  // The body is its own handle, so no `Grip` is added. Wood and lead have six sides like the body,
  // to keep the edges in line.
  MeshBuilder pencil = shapes::Cylinder(0.06f, 0.85f, 6).Tint(Color::Hex(0xFFC93C)).Move({0, 0.5f, 0}).Facet();
  pencil.Add(shapes::Cone(0.06f, 0.16f, 0.012f, 6).Tint(kWood).Move({0, 0.93f, 0}).Facet());
  // The lead sits on the cut end of the wood, which reaches 1.01.
  pencil.Add(shapes::Cone(0.013f, 0.04f, 0, 6).Tint(kBlackMetal).Move({0, 1.03f, 0}));
  // The metal band spans 0.04 to 0.1 and overlaps the body, which starts at 0.075. The eraser
  // fills the space from there down to -0.04.
  pencil.Add(shapes::Cylinder(0.062f, 0.06f, 12).Tint(kSteel).Move({0, 0.07f, 0}));
  pencil.Add(shapes::Cylinder(0.06f, 0.08f, 12).Tint(Color::Hex(0xFF8FB0)).Move({0, 0.0f, 0}));
  return pencil;
}

MeshBuilder RainbowFlag() {
  // The pole reaches down to -0.075, past the hand, and so needs no separate grip.
  MeshBuilder flag = shapes::Cylinder(0.022f, 1.15f, 10).Tint(kSteel).Move({0, 0.5f, 0});
  flag.Add(shapes::Sphere(0.04f, 10).Tint(kGoldMetal).Move({0, 1.09f, 0}));
  constexpr std::array<uint32_t, 6> kStripes{0xFF3C3C, 0xFF9A3C, 0xFFE83C, 0x3CCB6A, 0x3C7BFF, 0x8257FF};
  for (size_t i = 0; i < kStripes.size(); ++i) {
    // The step equals a stripe's height, so the stripes meet without a gap, from 1.045 down to
    // 0.745 in the order of the array. Change both together.
    const float y = 1.02f - static_cast<float>(i) * 0.05f;
    flag.Add(shapes::Box({0.5f, 0.05f, 0.012f}).Glow(Color::Hex(kStripes[i]), 1.3f).Move({0.27f, y, 0}));
  }
  return flag;
}

MeshBuilder ValentinesFlower() {
  MeshBuilder flower =
      shapes::Tube({{0, 0, 0}, {0.02f, 0.35f, 0}, {-0.02f, 0.7f, 0}, {0, 0.95f, 0}}, 0.018f, 8).Tint(kLeaf);
  flower.Add(shapes::Sphere(0.06f, 10).Scale({1.6f, 0.35f, 0.8f}).Tint(kLeaf).Turn({0, 0, 30}).Move({0.07f, 0.45f, 0}));
  // Each ring outwards is wider, fuller, lower and brighter: 5 petals at radius 0.05 and height
  // 1.0, then 6 at 0.085 and 0.98, then 7 at 0.12 and 0.96. A petal is moved out before it is
  // repeated and lifted after, so that the ring forms around the stem.
  for (int ring = 0; ring < 3; ++ring) {
    const float radius = 0.05f + ring * 0.035f;
    flower.Add(shapes::Sphere(0.06f, 10)
                   .Scale({1, 1.2f, 0.5f})
                   .Glow(kRose, 1.2f + ring * 0.2f)
                   .Move({0, 0, radius})
                   .RepeatAround(5 + ring)
                   .Move({0, 1.0f + ring * -0.02f, 0}));
  }
  flower.Add(shapes::Sphere(0.05f, 12).Glow(kRose, 1.8f).Move({0, 1.03f, 0}));
  return flower.Add(Grip(0.16f, kLeaf));
}

MeshBuilder TurkeyFork() {
  MeshBuilder fork = shapes::Cylinder(0.028f, 0.7f, 10).Tint(kSteel).Move({0, 0.42f, 0});
  fork.Add(shapes::Box({0.24f, 0.05f, 0.03f}, 0.02f).Tint(kSteel).Move({0, 0.78f, 0}));
  // One tine at the left, repeated to x -0.1, 0 and 0.1. They start at 0.8, just inside the
  // crossbar, whose top is at 0.805.
  fork.Add(shapes::Cone(0.02f, 0.34f, 0.008f, 8).Tint(kSteel).Move({-0.1f, 0.97f, 0}).Repeat(3, {0.1f, 0, 0}));
  // A little larger than the crossbar and set at its top edge, so it hides the joint with the
  // tines.
  fork.Add(shapes::Box({0.25f, 0.012f, 0.032f}).Glow(c::kGold, 1.6f).Move({0, 0.81f, 0}));
  return fork.Add(Grip(0.22f, kWood));
}

MeshBuilder Xueren() {
  // A snowman on a staff.
  MeshBuilder staff = shapes::Cylinder(0.025f, 0.75f, 10).Tint(kWood).Move({0, 0.38f, 0});
  staff.Add(shapes::Sphere(0.14f, 18).Tint(kSnow).Move({0, 0.86f, 0}));
  staff.Add(shapes::Sphere(0.1f, 18).Tint(kSnow).Move({0, 1.06f, 0}));
  // The turn points the cone forward. Centred on the head's surface, it is half sunk and sticks
  // out by 0.045.
  staff.Add(shapes::Cone(0.018f, 0.09f, 0, 8).Tint(Color::Hex(0xFF8A2A)).Turn({90, 0, 0}).Move({0, 1.06f, 0.1f}));
  // The offset from the head's centre is about 0.1 long, the head's radius, so the eyes sit on its
  // surface. Move them together with the head.
  staff.Add(shapes::Sphere(0.015f, 8).Tint(kBlackMetal).Move({0.035f, 1.1f, 0.085f}).MirrorX());
  // The scarf covers the seam where the two balls overlap, between 0.96 and 1.0.
  staff.Add(shapes::Torus(0.1f, 0.022f, 18, 6).Glow(kRed, 1.4f).Move({0, 0.97f, 0}));
  return staff.Add(Grip(0.2f, kRed));
}

MeshBuilder Tidecaller() {
  // A trident of sea glass: three prongs over a shell-shaped guard.
  MeshBuilder trident = shapes::Cylinder(0.022f, 0.9f, 10).Tint(Color::Hex(0x2A6F8F)).Move({0, 0.45f, 0});
  for (const float x : {-0.09f, 0.0f, 0.09f}) {
    // The exact comparison holds because the middle x is the literal 0 from the list, not a
    // computed value. Half the length is added below, so all prongs start at 0.9; the middle one
    // ends at 1.2 and the others at 1.12.
    const float length = x == 0 ? 0.3f : 0.22f;
    trident.Add(shapes::Cone(0.022f, length, 0, 6).Glow(Color::Hex(0x6DF6FF), 1.8f).Move({x, 0.9f + length / 2, 0}));
  }
  trident.Add(shapes::Box({0.22f, 0.03f, 0.04f}, 0.012f).Tint(Color::Hex(0xFFB347)).Move({0, 0.9f, 0}));
  trident.Add(shapes::Sphere(0.06f, 14).Glow(Color::Hex(0xFFB347), 1.6f).Move({0, 0.13f, 0}));
  return trident.Add(Grip(0.2f, Color::Hex(0x6DF6FF)));
}

MeshBuilder Hollowreap() {
  // A short scythe whose blade is carved like a lantern's grin.
  std::vector<Vec2> outline;
  constexpr int kSteps = 12;
  // The same crescent method as in `Eclipse`, with a shorter sweep of 27 to 153 degrees. The
  // middle is 0.13 thick, from 0.99 to 1.12.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi * (0.15f + 0.7f * i / kSteps);
    outline.push_back({0.38f * std::cos(a), 0.86f + 0.26f * std::sin(a)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float a = kPi * (0.15f + 0.7f * i / kSteps);
    outline.push_back({0.3f * std::cos(a) + 0.03f, 0.84f + 0.15f * std::sin(a)});
  }
  MeshBuilder scythe = Blade(outline, 0.02f, Color::Hex(0x3A1455), Color::Hex(0xFF8A2B), 2.4f);
  scythe.Add(shapes::Cylinder(0.025f, 0.95f, 10).Tint(kWood).Move({0, 0.47f, 0}));
  // The lantern spans 0.89 to 1.03 and so bridges the pole's end at 0.945 and the blade's inner
  // edge at 0.99.
  scythe.Add(shapes::Sphere(0.07f, 14).Glow(Color::Hex(0xFF8A2B), 2).Scale({1.2f, 1, 1}).Move({0, 0.96f, 0}));
  return scythe.Add(Grip(0.2f, Color::Hex(0xFF8A2B)));
}

MeshBuilder Gloomfang() {
  // A jagged violet blade that glows along its teeth.
  MeshBuilder sword = Blade({{-0.05f, 0.14f},
                             {0.05f, 0.14f},
                             {0.07f, 0.4f},
                             {0.04f, 0.5f},
                             {0.07f, 0.7f},
                             {0.02f, 1.0f},
                             {-0.04f, 0.82f},
                             {-0.06f, 0.5f}},
                            0.022f, kBlackMetal, Color::Hex(0xB69CFF), 2.4f);
  sword.Add(shapes::Box({0.18f, 0.035f, 0.05f}, 0.012f).Tint(Color::Hex(0x2A1A66)).Move({0, 0.12f, 0}));
  return sword.Add(Grip(0.22f, Color::Hex(0xB69CFF)));
}

MeshBuilder Wispdagger() {
  // A small blade with a ghost light at its tip.
  MeshBuilder dagger = Blade({{-0.035f, 0.1f}, {0.035f, 0.1f}, {0.025f, 0.55f}, {0, 0.65f}, {-0.025f, 0.55f}}, 0.018f,
                             Color::Hex(0xD0D8FF), Color::Hex(0x8FFFE0), 2);
  // The ball's lowest point is at 0.65, exactly the blade's tip; the glowing rim, which is 1%
  // taller, reaches into it.
  dagger.Add(shapes::Sphere(0.05f, 12).Glow(Color::Hex(0x8FFFE0), 2.6f).Move({0, 0.7f, 0}));
  dagger.Add(shapes::Box({0.12f, 0.025f, 0.04f}, 0.01f).Tint(kBlackMetal).Move({0, 0.09f, 0}));
  return dagger.Add(Grip(0.16f, Color::Hex(0x8FFFE0)));
}

MeshBuilder Hollyspire() {
  // A blade of frosted ice with a sprig of holly at its guard: two dark leaves and three glowing berries.
  MeshBuilder sword = Blade({{-0.045f, 0.14f}, {0.045f, 0.14f}, {0.03f, 0.85f}, {0, 1.02f}, {-0.03f, 0.85f}}, 0.02f,
                            kSnow, Color::Hex(0x9CFFD8), 2.2f);
  sword.Add(shapes::Box({0.17f, 0.03f, 0.05f}, 0.012f).Tint(Color::Hex(0x1F6B45)).Move({0, 0.12f, 0}));
  // One leaf, turned in place and moved to the right, with its mirror image on the left.
  sword.Add(shapes::Box({0.09f, 0.035f, 0.012f}, 0.012f)
                .Tint(Color::Hex(0x2E8A57))
                .Turn({0, 0, 30})
                .Move({0.06f, 0.16f, 0.03f})
                .MirrorX());
  for (const float x : {-0.025f, 0.0f, 0.025f}) {
    // The middle berry sits 0.02 higher, so the three form a small triangle. They stand in front
    // of the leaves, at z 0.04 against 0.03.
    sword.Add(shapes::Sphere(0.02f, 10).Glow(kRed, 1.6f).Move({x, 0.15f + (x == 0 ? 0.02f : 0), 0.04f}));
  }
  return sword.Add(Grip(0.2f, kRed));
}

}  // namespace

void AddWeaponModelTemplates() {
  // A new weapon needs a function above and a row here. The id also ends the template's path, so
  // its spelling and capitals count: `rainbowflag` is written just as the store's language filter
  // has it. The table holds the functions themselves, not finished meshes.
  const std::pair<const char*, MeshBuilder (*)()> weapons[] = {{"Moonblade", Moonblade},
                                                               {"Ember", Ember},
                                                               {"Frostbite", Frostbite},
                                                               {"Volt", Volt},
                                                               {"Sunflare", Sunflare},
                                                               {"Starfall", Starfall},
                                                               {"Comet", Comet},
                                                               {"Eclipse", Eclipse},
                                                               {"Jackpot", Jackpot},
                                                               {"Dawn", Dawn},
                                                               {"Pencil", Pencil},
                                                               {"rainbowflag", RainbowFlag},
                                                               {"ValentinesFlower", ValentinesFlower},
                                                               {"turkeyFork", TurkeyFork},
                                                               {"xueren", Xueren},
                                                               {"Tidecaller", Tidecaller},
                                                               {"Hollowreap", Hollowreap},
                                                               {"Gloomfang", Gloomfang},
                                                               {"Wispdagger", Wispdagger},
                                                               {"Hollyspire", Hollyspire}};
  // The root stands at the grip.
  for (const auto& [id, make] : weapons) AddItemModel(std::string("Model/Weapon/") + id, id, make);
}

}  // namespace marvolune
