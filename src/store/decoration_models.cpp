/*
 * Builds the head decorations as meshes from simple shapes and registers each under its model
 * path. The origin is the crown of the head, with y up and z to the front, so parts below the
 * crown have a negative y. Calls on a shape apply in the order written, which makes a turn before
 * a move differ from one after it. Parts off the middle are made for one side and mirrored.
 */
#include <vector>

#include "store/item_model_parts.h"

namespace marvolune {
namespace {

namespace c = kit::color;

// Decorations sit on the crown of the head, which is 0.24 across.
MeshBuilder Headphones() {
  MeshBuilder band = shapes::Tube({{-0.15f, -0.1f, 0},
                                   {-0.14f, 0.02f, 0},
                                   {-0.08f, 0.08f, 0},
                                   {0, 0.1f, 0},
                                   {0.08f, 0.08f, 0},
                                   {0.14f, 0.02f, 0},
                                   {0.15f, -0.1f, 0}},
                                  0.018f, 8)
                         .Tint(kDarkSteel);
  band.Add(shapes::Cylinder(0.06f, 0.05f, 18).Turn({0, 0, 90}).Tint(kBlackMetal).Move({0.15f, -0.12f, 0}).MirrorX());
  // The ear cup is 0.05 thick around x = 0.15, so its outer face lies at 0.175. The ring at 0.178
  // sits just proud of it and stays visible.
  band.Add(
      shapes::Torus(0.05f, 0.01f, 18, 4).Turn({0, 0, 90}).Glow(c::kCyan, 2.2f).Move({0.178f, -0.12f, 0}).MirrorX());
  return band;
}

MeshBuilder Halo() { return shapes::Torus(0.13f, 0.018f, 36, 8).Glow(c::kGold, 2.4f).Move({0, 0.14f, 0}); }

MeshBuilder SharkHat() {
  MeshBuilder hat = shapes::Sphere(0.14f, 18).Scale({1, 0.7f, 1.1f}).Tint(Color::Hex(0x5A78A8)).Move({0, -0.02f, 0});
  // The fin is drawn side-on, then turned so that its length runs from front to back. Its foot at
  // 0.07 sinks slightly into the cap, whose top is at 0.14 * 0.7 - 0.02 = 0.078, so no gap shows.
  hat.Add(shapes::Extrude({{-0.08f, 0}, {0.06f, 0}, {0.02f, 0.04f}, {-0.05f, 0.16f}}, 0.03f, 0.01f)
              .Turn({0, 90, 0})
              .Tint(Color::Hex(0x5A78A8))
              .Move({0, 0.07f, -0.02f}));
  // Teeth pointing down, in a row centred on the face: six at steps of 0.032 run from -0.08 to
  // -0.08 + 5 * 0.032 = 0.08.
  hat.Add(shapes::Cone(0.012f, 0.035f, 0, 4)
              .Turn({180, 0, 0})
              .Tint(kSnow)
              .Move({-0.08f, -0.03f, 0.13f})
              .Repeat(6, {0.032f, 0, 0}));
  hat.Add(shapes::Sphere(0.018f, 8).Glow(c::kCyan, 2).Move({0.1f, 0.02f, 0.1f}).MirrorX());
  return hat;
}

MeshBuilder Crown() {
  MeshBuilder crown = shapes::Cylinder(0.12f, 0.06f, 24).Tint(kGoldMetal).Move({0, 0.02f, 0});
  // Shapes are centred on their origin. The band reaches up to 0.02 + 0.03 = 0.05, and the points,
  // 0.08 high around 0.09, start there. They are moved out to the rim before being repeated around
  // the axis; on the axis the six would coincide.
  crown.Add(shapes::Cone(0.03f, 0.08f, 0, 4).Tint(kGoldMetal).Move({0, 0.09f, 0.12f}).RepeatAround(6));
  crown.Add(shapes::Sphere(0.018f, 6).Glow(c::kMagenta, 2.2f).Facet().Move({0, 0.02f, 0.122f}).RepeatAround(6));
  return crown;
}

MeshBuilder Visor() {
  MeshBuilder visor = shapes::Torus(0.135f, 0.012f, 32, 4).Tint(kDarkSteel).Move({0, -0.11f, 0});
  // As wide as the head, and set at the front of the ring at the same height.
  visor.Add(shapes::Box({0.24f, 0.06f, 0.05f}, 0.02f, 2).Glow(c::kCyan, 2.4f).Move({0, -0.11f, 0.12f}));
  return visor;
}

MeshBuilder Horns() {
  return shapes::Limb({0.07f, 0, 0.02f}, {0.14f, 0.14f, 0.06f}, 0.03f, 0.004f).Tint(Color::Hex(0xC8283C)).MirrorX();
}

MeshBuilder BatWings() {
  const std::vector<Vec2> outline{{0.05f, 0},     {0.45f, 0.25f}, {0.55f, 0.05f}, {0.4f, -0.05f},
                                  {0.32f, -0.2f}, {0.2f, -0.12f}, {0.1f, -0.22f}};
  MeshBuilder wings = shapes::Extrude(outline, 0.015f, 0.005f).Tint(Color::Hex(0x3A0E1E)).Turn({0, -20, 0});
  // The same outline, slightly larger and thinner, glows as an edge behind the dark wing. Both
  // need the same turn, or the edge would drift off the wing.
  wings.Add(
      shapes::Extrude(outline, 0.008f).Scale({1.03f, 1.03f, 1}).Glow(Color::Hex(0xFF3C50), 1.6f).Turn({0, -20, 0}));
  return wings.MirrorX();
}

MeshBuilder SantaHat() {
  // The cone stands on its base, in the fur trim, and droops backwards to the bobble at its point.
  constexpr float kHeight = 0.24f;
  // Raised by half its height before the tilt, so that it leans about its base and not its middle.
  MeshBuilder hat = shapes::Cone(0.13f, kHeight, 0.02f, 20)
                        .Tint(kRed)
                        .Move({0, kHeight / 2, 0})
                        .Turn({-25, 0, 0})
                        .Move({0, 0, -0.02f});
  hat.Add(shapes::Torus(0.13f, 0.03f, 24, 8).Tint(kSnow).Move({0, -0.01f, 0}));
  // Placed by hand at the tilted point: 0.24 * cos 25° is about 0.22 up, and 0.24 * sin 25° + 0.02
  // about 0.12 back. A new height or angle means moving it too.
  hat.Add(shapes::Sphere(0.04f, 12).Tint(kSnow).Move({0, 0.21f, -0.12f}));
  return hat;
}

MeshBuilder Antlers() {
  MeshBuilder antler = shapes::Limb({0.07f, 0, 0}, {0.16f, 0.2f, -0.02f}, 0.018f, 0.01f).Tint(kWood);
  // Both tines start on the main limb. At y = 0.09 the limb has gone 45% of its way, which puts x
  // at 0.07 + 0.45 * 0.09, about 0.11.
  antler.Add(shapes::Limb({0.11f, 0.09f, 0}, {0.2f, 0.12f, 0.03f}, 0.012f, 0.006f).Tint(kWood));
  antler.Add(shapes::Limb({0.14f, 0.16f, 0}, {0.1f, 0.26f, 0.02f}, 0.01f, 0.005f).Tint(kWood));
  antler.Add(shapes::Sphere(0.02f, 8).Glow(kRed, 2).Move({0.16f, 0.2f, -0.02f}));
  return antler.MirrorX();
}

MeshBuilder TopHat() {
  MeshBuilder hat = shapes::Cylinder(0.19f, 0.015f, 28).Tint(kBlackMetal).Move({0, -0.01f, 0});
  hat.Add(shapes::Cylinder(0.11f, 0.2f, 24).Tint(kBlackMetal).Move({0, 0.1f, 0}));
  // Only 0.003 wider than the hat's body, enough to keep the band from being buried in it.
  hat.Add(shapes::Cylinder(0.113f, 0.035f, 24).Glow(c::kMagenta, 1.8f).Move({0, 0.03f, 0}));
  return hat;
}

MeshBuilder WitchHat() {
  // A crooked pointed hat with a glowing band.
  MeshBuilder hat = shapes::Cylinder(0.2f, 0.015f, 28).Tint(Color::Hex(0x2A1A66)).Move({0, -0.01f, 0});
  // Turned before it is moved, so it leans about its middle, unlike the Santa hat.
  hat.Add(shapes::Cone(0.12f, 0.3f, 0.01f, 20).Tint(Color::Hex(0x2A1A66)).Turn({-18, 0, 0}).Move({0, 0.14f, -0.02f}));
  hat.Add(shapes::Cylinder(0.118f, 0.03f, 24).Glow(Color::Hex(0xB69CFF), 1.8f).Move({0, 0.02f, 0}));
  return hat;
}

}  // namespace

// The id serves as both the end of the path and the model's name, so `Crown` is found at
// `Model/Decoration/Crown`. A new hat made of one mesh needs just a row in the table; an empty or
// many-part model gets a template of its own, as the last two do.
void AddDecorationModelTemplates() {
  const std::pair<const char*, MeshBuilder (*)()> decorations[] = {
      {"Headphones", Headphones}, {"Halo", Halo},       {"SharkHat", SharkHat}, {"Crown", Crown},      {"Visor", Visor},
      {"SantaHat", SantaHat},     {"Antlers", Antlers}, {"TopHat", TopHat},     {"WitchHat", WitchHat}};
  // The root stands on the crown of the head.
  for (const auto& [id, make] : decorations) AddItemModel(std::string("Model/Decoration/") + id, id, make);
  // The bare head: it previews and wears nothing.
  Resources::AddTemplate("Model/Decoration/Null", [] { return Node("Null"); });
  // The devil's horns come with wings for the back: two parts below the root, which a preview fits as one.
  Resources::AddTemplate("Model/Decoration/DevilDec", [] {
    return Node("DevilDec", {Model("Horns", Horns()), Model("Wings", BatWings())});
  });
}

}  // namespace marvolune
