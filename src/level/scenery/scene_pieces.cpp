/*
 * Builds the scenery of a run as node trees: a scene key picks a look (colours, light and fog) and
 * a list of props, and one assembler joins them with the sky, ground, lasers and fog banks. Colour
 * travels apart from shape. Meshes point at one shared set of materials, and the look is written
 * onto that set when a scene's root is set up, so the scene set up last decides the colours.
 * Scenes, skies and materials are registered with Resources as builder functions under path names.
 * Meshes kept in function statics are built once and shared between scenes.
 */
#include "level/scenery/scene_pieces.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "app/state/settings.h"
#include "app/util/res_finder.h"
#include "data/config/prefabs_paths.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "level/scenery/audio_visualization.h"
#include "level/scenery/chrismas_scene_view.h"
#include "level/scenery/fog.h"
#include "level/scenery/light_move.h"
#include "level/scenery/saber_scene_view.h"
#include "level/scenery/scene_props.h"
#include "level/scenery/scenery_measures.h"
#include "level/track/track_measures.h"

namespace marvolune {

// Copies the mood onto the main camera once, so changing these fields later has no effect on the
// camera. Without a main camera the mood is dropped quietly.
void SceneMood::OnReady() {
  if (const Ref<Camera> main = Camera::Main()) {
    main->lighting = lighting;
    main->fog = fog;
  }
}

namespace scenery {
namespace {

using namespace shapes;

constexpr Color kInkBlue = Color::Hex(0x07051A), kIndigo = Color::Hex(0x170F4A), kDusk = Color::Hex(0x41188C);
constexpr Color kViolet = Color::Hex(0x8257FF);

// Where the sky camera stands: far from the track, so that nothing of the run comes near what it sees.
constexpr Vec3 kSkyEye{0, -4000, 0};
// A tile moves on once the runner is 40 past its middle, so it must end before the camera's feet by then.
constexpr int kGroundTiles = 12;
// Half a tile is 25, so when the runner is 40 past its middle the tile has ended 15 behind the
// runner. A tile longer than 80 would move on while part of it still lay under the runner.
constexpr float kGroundTile = 50;
constexpr int kFogPieces = 4;
constexpr float kFogSpacing = 150;
// Past this the streaming lamps are a few pixels wide, and four sides look as round as six.
constexpr float kLampFarFrom = 60;
// The edge lights sit 0.15 outside the road's half width, so they frame the road without covering
// it.
constexpr float kTrackEdgeX = track::kRoadWidth / 2 + 0.15f;

// Everything here draws from this one set, so a colour written to a material shows on whatever
// else uses that slot.
AmbientMatUsing& Mats() { return *ResFinder::ambientMatUsing(); }
const MaterialPtr& Mat(int slot) { return Mats().AmbientMatArr.at(slot); }

// A scene's look: what tints its shared materials before the level's first cue.
struct Look {
  // The first four colours and the stars reach only the sky material. The haze goes to the fog
  // banks, the lighting and fog to the mood, and the rest to the shared materials through Dress.
  // The looks below use designated initialisers, which must follow the order of these members.
  Color zenith, horizon, groundSky, nebula;
  float stars = 1;
  Color floor, grid, neon, trackLaser, beam, skyline, bars, lights, haze, stage;
  float cellSize = 4;
  Lighting lighting;
  DistanceFog fog;
};

// One white material serves the fog banks of all scenes. The scene's own tint is given to the
// FogBeam on each piece, so this material must stay neutral.
MaterialPtr Haze() {
  static const MaterialPtr haze = Material::Beam(kWhite.WithAlpha(0.4f));
  return haze;
}

// Dresses the shared materials for this scene; the level's cues take over from the first beat.
std::function<void()> Dress(const Look& look) {
  // The look is captured by value because the function runs long after the caller's Look, often a
  // temporary, is gone. The material set is looked up when the function runs, not when it is made.
  // It writes the same eight slots whatever the scene contains, so no slot among them keeps the
  // colour of the scene before.
  return [look] {
    AmbientMatUsing& mats = Mats();
    mats.AmbientMatArr[kNeonMat]->SetColor("_EmissionColor", look.neon);
    mats.AmbientMatArr[kTrackLaserMat]->SetColor("_EmissionColor", look.trackLaser);
    mats.AmbientMatArr[kBeamMat]->SetColor("_Color", look.beam);
    mats.AmbientMatArr[kGroundMat]->SetColor("_Color", look.floor);
    mats.AmbientMatArr[kGroundMat]->SetColor("_EmissionColor", look.grid);
    mats.AmbientMatArr[kGroundMat]->SetFloat("_CellSize", look.cellSize);
    mats.AmbientMatArr[kSkylineMat]->SetColor("_EmissionColor", look.skyline);
    mats.AmbientMatArr[kBarsMat]->SetColor("_Color", look.bars);
    mats.AmbientMatArr[kLightRowMat]->SetColor("_EmissionColor", look.lights);
    mats.AmbientMatArr[kStageMat]->SetColor("_EmissionColor", look.stage);
  };
}

Node Mood(const Look& look) {
  return Node("Mood").With<SceneMood>([look](SceneMood& mood) {
    mood.lighting = look.lighting;
    mood.fog = look.fog;
  });
}

// The sky camera and what stands in its sky.
Node SkyCamera(const MaterialPtr& sky, std::vector<Node> far) {
  // The camera and the sky's objects share one origin and one layer. The mask limits this camera
  // to that layer, so the track cannot appear in the sky picture.
  Node eye = Node("SkyBoxCamera").At(kSkyEye).With<Camera>([sky](Camera& camera) {
    camera.depth = -1;
    camera.sky = sky;
    camera.cullingMask = LayerBit(kSkyLayer);
    camera.fieldOfView = SettingDatas::SkyBoxCamReadyFov;
    camera.nearClip = 1;
    camera.farClip = 6000;
  });
  // Placed at the same point as the eye, so the positions of the far objects can be read as
  // offsets from the sky camera. Moving one of the two without the other would shift the whole
  // sky.
  Node skyThings("SkyThings", std::move(far));
  return Node("Sky", {eye, skyThings.At(kSkyEye).Layer(kSkyLayer)});
}

Node Ground(const std::string& tag) {
  // Half a unit longer than the spacing, so neighbouring tiles overlap and no seam opens between
  // them.
  static const MeshPtr tile = Floor({900, kGroundTile + 0.5f}).Build();
  Node ground("Ground");
  for (int i = 0; i < kGroundTiles; ++i) {
    // The middles run from 5 for the first tile (50 * 0.5 - 20) to 555 for the twelfth, so the
    // ground begins 20 behind the start and reaches about 580 ahead.
    ground.Add(MeshNode("Tile", tile, Mat(kGroundMat)).Tag(tag).At({0, kGroundY, kGroundTile * (i + 0.5f) - 20}));
  }
  return ground;
}

// The lights along both edges of the track, and the seven beams far ahead.
Node Lasers(bool special, std::vector<Node> riders) {
  // The mesh is pushed 190 forward and its node stands at -20, so the middle of the bar lies 170
  // ahead and the near end stays behind the runner.
  static const MeshPtr bar = Box({0.2f, 0.1f, 420}, 0.04f).Tint(kWhite).Emission(1).Move({0, 0, 190}).Build();
  // A special scene takes its bars' material from the second set. Dress writes only to the first,
  // so the look's track laser colour does not reach these bars.
  const MaterialPtr& barMat = special ? Mats()._otherMatArr[kOtherLaserMat] : Mat(kTrackLaserMat);

  // The two edges differ in the sign of `side` and in the name of their jolt clip, which lets one
  // side be shaken without the other.
  const auto edge = [&](const char* name, float side, const char* shake) {
    AnimatorController controller;
    AnimationClip idle{"Idle", 1, true};
    AnimationClip jolt{shake, 0.36f, false};
    // The bar swells to 5 times its width and 4 times its height at 0.06, then settles by 0.36.
    // The z scale stays 1, so its length holds. The push is multiplied by `side`, so the left bar
    // moves to -0.15 and the right one to 0.15, both away from the road.
    jolt.Scale("Bar", {{0, {1, 1, 1}}, {0.06f, {5, 4, 1}}, {0.36f, {1, 1, 1}}})
        .Move("Bar", {{0, {0, 0, 0}}, {0.06f, {side * 0.15f, 0.05f, 0}}, {0.36f, {0, 0, 0}}});
    // The jolt does not loop, and this transition blends it back into the looping Idle. Both names
    // must match the clips above.
    controller.layers.push_back({.name = "Base", .states = {idle, jolt}, .transitions = {{shake, "Idle", "", 0.05f}}});
    // The finished controller is shared as const, so copies of the node's setup function refer to
    // one controller rather than holding their own.
    auto shared = std::make_shared<const AnimatorController>(std::move(controller));
    return Node(name, {MeshNode("Bar", bar, barMat)})
        .At({side * kTrackEdgeX, track::kRoadY + 0.02f, -20})
        .With<Animator>([shared](Animator& animator) { animator.SetController(shared); });
  };
  // SceneLaserParts binds this node and the numbered beams below by name, so a rename here needs
  // the same change in its BIND_VIEW paths.
  Node trackLaser("Track Laser",
                  {edge("Bottom LightLeft", -1, "LaserLeftShake"), edge("Bottom LightRight", 1, "LaserRightShake")});

  static const MeshPtr shaft = Lathe({{0.25f, 0}, {4.5f, 170}}, 18).Gradient(kWhite, kWhite.WithAlpha(0)).Build();
  Node fixed("FixedLaser");
  for (int k = 0; k < SaberSceneView::FixedLaserCount; ++k) {
    // Runs from -3 to 3, which fans the beams about the middle one. The first stands at x -66 and
    // z 194 with a roll of 33, the fourth at x 0 and z 230 with no roll. The outer beams are thus
    // nearer and lean outwards. The -3 fits a count of seven: another count would need another
    // middle.
    const float spread = static_cast<float>(k - 3);
    fixed.Add(MeshNode(Format("FixedLaser{0}", k + 1), shaft, Mat(kBeamMat))
                  .At({spread * 22, -6, 230 - std::abs(spread) * 12})
                  .Rotated({-8, 0, -spread * 11}));
  }
  Node laser("Laser", {trackLaser, fixed});
  // As children of the laser node the riders move with it, and need no following code of their
  // own.
  laser.Add(std::move(riders));
  return laser;
}

// Soft banks of coloured air on both sides, in pieces that leapfrog ahead.
Node FogBanks(Color color) {
  static const MeshPtr bank = Sphere(1, 18).Scale({26, 4.5f, 80}).Build();
  Node banks("Fog");
  for (int i = 0; i < kFogPieces; ++i) {
    // The pieces start at 40, 190, 340 and 490. The marker sits 70 further on, so the first piece
    // can move on only once the runner has passed 110.
    const float z = kFogSpacing * i + 40;
    // The runner's progress is measured against the child named "FogOver", so the name and its
    // place in the piece matter although it draws nothing.
    banks.Add(Node("BGFog", {MeshNode("Left", bank, Haze()).At({-34, 1, 0}),
                             MeshNode("Right", bank, Haze()).At({34, 1, 0}), Node("FogOver").At({0, 0, 70})})
                  .Tag("BGFog")
                  .At({0, 0, z})
                  .With<FogBeam>([color](FogBeam& beam) {
                    // The colour has to be set before the call that follows, or the beam would be
                    // told of a change while still holding its default white.
                    beam.color = color;
                    beam.UpdateAfterPropertyChange();
                  }));
  }
  return banks;
}

// Motes in the air about the camera: only the ultra quality has them.
Node Motes(Color color, unsigned count = 60000) {
  return Node("Motes").At({0, 14, 0}).With<Fog>([color, count](Fog& fog) {
    fog.maxPos = {150, 14, 150};
    fog.numeberOfQuads = count;
    fog.quadSize = 0.1f;
    fog.color = color;
  });
}

// The stage far ahead: a ring, a bar and a triangle, with particles, the spectrum bars and the streaming lights.
Node RhythmThing(float ringY, float barWidth) {
  const MaterialPtr& stageMat = Mat(kStageMat);
  // It stays some 280 ahead of the runner, where its bands are a pixel or two across: flat ones look the same.
  static const MeshPtr ring = FacingRing(26, 1.1f, 64)
                                  .Tint(kWhite)
                                  .Emission(1)
                                  .Add(FacingRing(21, 0.5f, 64).Tint(kWhite).Emission(0.7f))
                                  .Build();
  std::vector<Vec3> corners;
  for (Vec2 corner : Polygon(3, 9)) corners.push_back({corner.x, corner.y, 0});
  // The tube follows the listed points and does not close by itself, so repeating the first corner
  // draws the third side.
  corners.push_back(corners.front());
  static const MeshPtr triangle = Tube(corners, 0.35f).Tint(kWhite).Emission(1).Build();
  // Not static, unlike its neighbours: the width depends on the caller, 80 for one scene and 70
  // for another, and a static would keep the width of the first call.
  const MeshPtr bar = Box({barWidth, 0.35f, 0.35f}).Tint(kWhite).Emission(1).Build();
  // Raised by half its height so that its foot is at zero. Scaling y then makes the column grow
  // upwards from the ground instead of from its middle.
  static const MeshPtr column =
      Box({2.6f, 80, 1.2f}).Gradient(kWhite.Scaled(0.55f), kWhite.Scaled(2.6f)).Move({0, 40, 0}).Build();
  // The pole has a dark tint and no emission, so the light row's emission colour shows only on the
  // capsule at its top. The number of sides is the one difference between the near and the far
  // lamp, which keeps their size and place equal when one replaces the other.
  const auto lamp = [](int sides) {
    return Cylinder(0.25f, 18, sides)
        .Tint(Color::Hex(0x141033))
        .Emission(0)
        .Move({0, -9, 0})
        .Add(Capsule(0.7f, 5, sides).Tint(kWhite).Emission(1).Move({0, 2.5f, 0}))
        .Build();
  };
  static const MeshPtr nearLamp = lamp(6), farLamp = lamp(4);

  const ParticleSettings sparks{.material = ParticleMaterial(ParticleShape::Sparkle),
                                .rate = 26,
                                .prewarm = true,
                                .lifetime = {2, 3.5f},
                                .area = {50, 4, 6},
                                .direction = kUp,
                                .angle = {0, 25},
                                .speed = {3, 7},
                                .size = {0.6f, 1.4f},
                                .startColor = kCyan.Scaled(2),
                                .fadeIn = 0.2f};
  const ParticleSettings glows{.material = ParticleMaterial(ParticleShape::Glow),
                               .rate = 5,
                               .prewarm = true,
                               .lifetime = {3, 5},
                               .area = {40, 30, 2},
                               .speed = {0.2f, 0.8f},
                               .size = {3, 7},
                               .startColor = kMagenta.Scaled(0.9f),
                               .fadeIn = 0.3f};
  Node stage("Stage", {MeshNode("Ring", ring, stageMat),
                       ParticleNode("partical1", sparks).Add(ParticleNode("partical2", glows))});
  Node spectrum =
      Node("AudioVisualization").At({0, kGroundY, 24}).With<AudioVisualization>([](AudioVisualization& bars) {
        // At rest the column is scaled to 0.02 of its 80 units, a stub 1.6 high. The mesh is a
        // function static, so the lambda can use it without capturing it.
        bars.barTemplate = MeshNode("Bar", column, Mat(kBarsMat)).Scaled({1, 0.02f, 1});
        bars.halfPoleLenght = 22;
        bars._uiDistance = 4.4f;
        bars.lRXDistanse = 22;
        bars.symmetry = true;
      });
  // The renderer changes to the four-sided lamp beyond the set distance. Both meshes are statics
  // and outlive this call.
  const Node light = MeshNode("Light", nearLamp, Mat(kLightRowMat)).With<MeshRenderer>([](MeshRenderer& renderer) {
    renderer.farMesh = farLamp;
    renderer.farFrom = kLampFarFrom;
  });
  Node lights = Node("LightMove").With<LightMove>([light](LightMove& move) {
    move.rightLightOri = light;
    move.leftLightOri = light;
    move.Speed = 6;
  });
  // The ring and triangle share a centre, and the bar hangs 30 below it: a ringY of 34 puts the
  // bar at height 4, and 36 puts it at 6. A ringY under 30 would place the bar below zero.
  return Node("RhythmThing",
              {stage.At({0, ringY, 40}), MeshNode("RhythmBar", bar, Mat(kNeonMat)).At({0, ringY - 30, 40}),
               MeshNode("Triangle", triangle, Mat(kNeonMat)).At({0, ringY, 40}), spectrum, lights})
      .At({0, 0, kRhythmAhead});
}

// The looks pass only colours, so the key light comes from the same direction in all five scenes.
Lighting MoodLight(Color key, Color above, Color below) {
  return {.towardsKey = {-0.35f, 0.8f, -0.5f}, .key = key, .fromAbove = above, .fromBelow = below};
}

// `riders` keep level with the runner, along with the lasers.
Node Scene(const std::string& key, const Look& look, const MaterialPtr& sky, std::vector<Node> far,
           std::vector<Node> parts, bool special = false, std::vector<Node> riders = {}) {
  // Joins the parts that every scene has, in the same order and under the same names. What differs
  // comes in through the arguments.
  Node root("scene_" + key, {Mood(look), SkyCamera(sky, std::move(far)), Ground("Ground"),
                             Lasers(special, std::move(riders)), FogBanks(look.haze)});
  root.Add(std::move(parts));
  // Dress is called at once to copy the look, but the dressing runs only when an object is set up
  // from this tree. Building a tree therefore leaves the colours of a scene already on show alone.
  root.Setup([dress = Dress(look)](Object&) { dress(); });
  return root;
}

// Declared ahead because the scene builders below call it, while its body needs their looks.
MaterialPtr NamedSky(const std::string& name);

Look MoonlightLook() {
  return Look{.zenith = kInkBlue,
              .horizon = Color::Hex(0xC02FB4),
              .groundSky = kInkBlue,
              .nebula = Color::Hex(0x3B1C9A),
              .floor = Color::Hex(0x0C0826),
              .grid = kMagenta.Scaled(1.1f),
              .neon = kCyan.Scaled(2.2f),
              .trackLaser = kCyan.Scaled(2.4f),
              .beam = kCyan.WithAlpha(0.5f),
              .skyline = kCyan.Scaled(1.6f),
              .bars = Color::Hex(0x8A6BFF),
              .lights = kMagenta.Scaled(2),
              .haze = kViolet.Scaled(0.45f),
              .stage = kMagenta.Scaled(2.2f),
              .cellSize = 4,
              .lighting = MoodLight(Color::Hex(0x8E7BD6), Color::Hex(0x3A2E7A), Color::Hex(0x2A0E3A)),
              .fog = {Color::Hex(0x3A1466), 60, 300}};
}

// Also the fallback: ScenePiece returns this scene for "-1" and for a key it does not know.
Node Moonlight() {
  return Scene("-1", MoonlightLook(), NamedSky("Moonlight"), {Moon()},
               {Skyline("Skyline"), RhythmThing(34, 80), Motes(kCyan.Scaled(0.9f))});
}

Look ClassicLook() {
  return Look{.zenith = Color::Hex(0x020414),
              .horizon = Color::Hex(0x123A8C),
              .groundSky = Color::Hex(0x020414),
              .nebula = Color::Hex(0x1C3FA0),
              .floor = Color::Hex(0x050A1E),
              .grid = kCyan.Scaled(0.9f),
              .neon = kMagenta.Scaled(2.2f),
              .trackLaser = kCyan.Scaled(2.4f),
              .beam = kViolet.WithAlpha(0.5f),
              .skyline = kMagenta.Scaled(1.2f),
              .bars = kCyan,
              .lights = kCyan.Scaled(2),
              .haze = Color::Hex(0x1E5BFF).Scaled(0.4f),
              .stage = kCyan.Scaled(2),
              .cellSize = 6,
              .lighting = MoodLight(Color::Hex(0x7FA8E8), Color::Hex(0x24407A), Color::Hex(0x140C30)),
              .fog = {Color::Hex(0x0E2A66), 60, 300}};
}

// This scene has no RhythmThing, yet its look fills in the stage, bars and lights, since Dress
// writes those slots in any case.
Node Classic() {
  return Scene("-2", ClassicLook(), NamedSky("Classic"), {Planet()},
               {Gates("Gate", 6, 50, 6, 7.5f), Crystals("Crystal"), Motes(Color::Hex(0x7FD8FF).Scaled(0.8f))});
}

Look MonochromeLook() {
  return Look{.zenith = Color::Hex(0x050505),
              .horizon = Color::Hex(0x5A5A62),
              .groundSky = Color::Hex(0x050505),
              .nebula = Color::Hex(0x202024),
              .stars = 0.6f,
              .floor = Color::Hex(0x0A0A0C),
              .grid = kWhite.Scaled(0.7f),
              .neon = kWhite.Scaled(2),
              .trackLaser = kWhite.Scaled(2.2f),
              .beam = kWhite.WithAlpha(0.35f),
              .skyline = kWhite.Scaled(1.4f),
              .bars = kWhite,
              .lights = kWhite.Scaled(2),
              .haze = kWhite.Scaled(0.25f),
              .stage = kWhite.Scaled(2),
              .cellSize = 5,
              .lighting = MoodLight(Color::Hex(0xC8C8D0), Color::Hex(0x55555C), Color::Hex(0x18181C)),
              .fog = {Color::Hex(0x2E2E34), 60, 300}};
}

// The closing `true` marks the scene as special, which picks the laser material from the second
// set. The motes are halved from the default 60000 to 30000.
Node Monochrome() {
  return Scene("-3", MonochromeLook(), NamedSky("Monochrome"), {WhiteSun()},
               {Pillars("Pillar"), Motes(kWhite.Scaled(0.6f), 30000)}, true);
}

Look SummerLook() {
  return Look{.zenith = Color::Hex(0x1A0B3D),
              .horizon = Color::Hex(0xFF6A5C),
              .groundSky = Color::Hex(0x1A0B3D),
              .nebula = Color::Hex(0x6B1F7A),
              .stars = 0.4f,
              .floor = Color::Hex(0x140A2A),
              .grid = Color::Hex(0xFF4FA0).Scaled(1.1f),
              .neon = kGold.Scaled(2),
              .trackLaser = Color::Hex(0xFF7A45).Scaled(2.3f),
              .beam = Color::Hex(0xFFB25C).WithAlpha(0.45f),
              .skyline = Color::Hex(0xFF4FA0).Scaled(1.8f),
              .bars = Color::Hex(0xFF9A5C),
              .lights = kGold.Scaled(2),
              .haze = Color::Hex(0xFF5C8A).Scaled(0.35f),
              .stage = Color::Hex(0xFF7A45).Scaled(2),
              .cellSize = 4,
              .lighting = MoodLight(Color::Hex(0xFFB08A), Color::Hex(0x5A2A6A), Color::Hex(0x3A1030)),
              .fog = {Color::Hex(0x7A2A5C), 60, 300}};
}

Node Summer() {
  return Scene("1", SummerLook(), NamedSky("Summer"), {StripedSun()},
               {Palms("Palm"), RhythmThing(36, 70), Motes(kGold.Scaled(0.7f))});
}

Look ChristmasLook() {
  return Look{.zenith = Color::Hex(0x02040F),
              .horizon = Color::Hex(0x1B3A6B),
              .groundSky = Color::Hex(0x02040F),
              .nebula = Color::Hex(0x14305A),
              .floor = Color::Hex(0x0C1424),
              .grid = Color::Hex(0x9CD8FF).Scaled(0.8f),
              .neon = Color::Hex(0xFF4B5C).Scaled(2),
              .trackLaser = Color::Hex(0x9CE8FF).Scaled(2.4f),
              .beam = Color::Hex(0xBFE8FF).WithAlpha(0.4f),
              .skyline = kGold.Scaled(2.2f),
              .bars = kWhite,
              .lights = kGold.Scaled(2),
              .haze = Color::Hex(0x6FA8FF).Scaled(0.35f),
              .stage = kGold.Scaled(2),
              .cellSize = 5,
              .lighting = MoodLight(Color::Hex(0xB8D4FF), Color::Hex(0x2A4A7A), Color::Hex(0x101A30)),
              .fog = {Color::Hex(0x16305A), 60, 300}};
}

Node Christmas() {
  // Flakes live in world space, so those already falling stay where they are while the emitter
  // moves on with the runner. At 220 a second and a life of 4 to 6 seconds, about 1100 are in the
  // air at once, and prewarming fills the air from the first frame.
  Node snow = ParticleNode("Snow", {.material = ParticleMaterial(ParticleShape::Glow),
                                    .rate = 220,
                                    .prewarm = true,
                                    .inWorldSpace = true,
                                    .lifetime = {4, 6},
                                    .area = {60, 26, 110},
                                    .direction = {0, -1, 0},
                                    .angle = {0, 25},
                                    .speed = {1.5f, 3},
                                    .size = {0.2f, 0.45f},
                                    .startColor = kWhite.Scaled(1.4f),
                                    .fadeIn = 0.15f})
                  .At({0, 14, 50});
  // The sky is made anew for this tree rather than shared. The snow goes in as a rider, and
  // `false` is spelled out only because `riders` comes after `special` in the parameter list.
  return Scene("8", ChristmasLook(), SixSidedSky(), {PaleMoon()},
               {Pines("Pine"), Motes(kWhite.Scaled(0.7f), 40000), Node("Dress").With<ChrismasSceneView>()}, false,
               {snow});
}

// Makes a new material on each call. Sharing is left to the caller, as NamedSky does with its map.
MaterialPtr SkyOf(const Look& look) {
  return Material::Sky(look.zenith, look.horizon, look.groundSky, look.nebula, look.stars);
}

// The sky of a scene's look, shared by every instance of the scene. Christmas tints its own, so each gets a new one.
MaterialPtr NamedSky(const std::string& name) {
  // Checked before the map is consulted, so the Christmas sky never enters it and one instance's
  // tint cannot reach another.
  if (name == "Christmas") return SixSidedSky();
  static std::map<std::string, MaterialPtr> skies;
  if (const auto found = skies.find(name); found != skies.end()) return found->second;
  // Stays empty for a name that matches none below. The function then returns null and stores
  // nothing, so an unknown name adds no entry to the map.
  std::optional<Look> look;
  if (name == "Moonlight")
    look = MoonlightLook();
  else if (name == "Classic")
    look = ClassicLook();
  else if (name == "Monochrome")
    look = MonochromeLook();
  else if (name == "Summer")
    look = SummerLook();
  if (!look) return nullptr;
  // Stores the new sky and returns it in one step, so the next call with this name gets the same
  // material, along with any change made to it since.
  return skies[name] = SkyOf(*look);
}

}  // namespace

MaterialPtr SixSidedSky() { return SkyOf(ChristmasLook()); }

Node ChrismasPicture() {
  // A tree of light with its star, drawn as neon tubes; about one unit wide, hung low in front of its pivot.
  MeshBuilder picture;
  // The outline is mirrored about x 0, and the last point repeats the first to close the tree
  // along its base.
  const std::vector<Vec3> tree{{-0.42f, -0.3f, 0}, {-0.12f, 0.02f, 0}, {-0.28f, 0.02f, 0}, {-0.06f, 0.2f, 0},
                               {-0.17f, 0.2f, 0},  {0, 0.36f, 0},      {0.17f, 0.2f, 0},   {0.06f, 0.2f, 0},
                               {0.28f, 0.02f, 0},  {0.12f, 0.02f, 0},  {0.42f, -0.3f, 0},  {-0.42f, -0.3f, 0}};
  picture.Add(Tube(tree, 0.006f, 6).Tint(Color::Hex(0x5CFFB0).Scaled(2.2f)));
  picture.Add(Extrude(Star(5, 0.06f, 0.026f), 0.01f).Tint(kGold.Scaled(2.5f)).Move({0, 0.4f, 0}));
  for (int bauble = 0; bauble < 14; ++bauble) {
    // Heights climb from -0.25 to 0.335, just under the tip at 0.36, so the spread shrinks from
    // about 0.46 to 0.02 and never turns negative. More baubles at this step would pass the tip
    // and swap sides.
    const float y = -0.25f + 0.045f * bauble, spread = (0.36f - y) * 0.75f;
    // Odd baubles go to the right and even ones to the left. Jitter is given the index, so
    // neighbours sit at different depths into the branches.
    const float x = (bauble % 2 ? 1 : -1) * spread * (0.3f + 0.5f * Jitter(bauble, 30));
    const Color color = bauble % 3 == 0 ? Color::Hex(0xFF4B5C) : bauble % 3 == 1 ? kGold : kCyan;
    picture.Add(Sphere(0.014f, 8).Tint(color.Scaled(2.4f)).Move({x, y, -0.005f}));
  }
  // This shift is part of the mesh, so the node's scale multiplies it too. The node is at height
  // 150 and scaled by 72, so the picture's origin ends up at 150 - 1.13 * 72, about 69 high, and
  // at 300 + 2.3 * 72, about 466 ahead.
  picture.Move({0, -1.13f, 2.3f});
  static const MeshPtr mesh = picture.Build();
  static const MaterialPtr light = [] {
    MaterialPtr unlit = Material::Unlit(kWhite);
    unlit->fog = false;  // it hangs far beyond where the air fades the track
    return unlit;
  }();
  return Node("Chrismas", {MeshNode("Picture", mesh, light)}).At({0, 150, 300}).Scaled({120, 72, 72});
}

// Keys are compared as text. A key without a scene yields Moonlight, whose root is named
// "scene_-1" whatever key was asked for.
Node ScenePiece(const std::string& key) {
  if (key == "-2") return Classic();
  if (key == "-3") return Monochrome();
  if (key == "1") return Summer();
  if (key == "8") return Christmas();
  return Moonlight();
}

namespace {

std::shared_ptr<AmbientMatUsing> BuiltInAmbientMats() {
  auto mats = std::make_shared<AmbientMatUsing>();
  const Color body = Color::Hex(0x0B0820);
  // The position in this list is the slot number, so the order must agree with the slot constants
  // such as kNeonMat and kGroundMat. Inserting an entry in the middle would shift the later ones
  // onto the wrong meshes. Slots that Dress does not write, such as the runner and the revive
  // effects, start a scene without being reset by its look.
  mats->AmbientMatArr = {
      Material::Lit(body, kCyan.Scaled(2)),       // neon
      Material::Lit(body, kMagenta.Scaled(2)),    // accent
      Material::Lit(kWhite, kCyan.Scaled(1.5f)),  // runner
      Material::Beam(kCyan.WithAlpha(0.5f)),      // beams
      Material::Custom("grid"),                   // ground
      Material::Unlit(kWhite, Blend::Additive),   // far glows
      Material::Lit(kWhite, kCyan.Scaled(1.5f)),  // skyline
      Material::Unlit(kWhite),                    // bars
      Material::Lit(body, kMagenta.Scaled(2)),    // light rows
      Material::Lit(body, kCyan.Scaled(2.4f)),    // track lasers
      Material::Unlit(kWhite, Blend::Additive),   // revive flash
      Material::Lit(body, kMagenta.Scaled(2)),    // stage
      Material::Unlit(kWhite, Blend::Additive),   // specks
      Material::Unlit(kWhite, Blend::Additive),   // revive ring
  };
  // A reference into the list just assigned, so it must be taken after the assignment, and the
  // list must not be replaced while it is in use.
  MaterialPtr& ground = mats->AmbientMatArr[kGroundMat];
  ground->SetColor("_Color", Color::Hex(0x0C0826));
  ground->SetColor("_EmissionColor", kMagenta);
  ground->SetFloat("_CellSize", 4);
  // The ground goes after the solid things that stand on it, which hide their part of it before it is shaded: drawn
  // among them from near to far, its nearest tile would come first and be shaded under the runner, the cubes and the
  // buildings too. Where they meet it at the same depth, they keep the pixel.
  ground->order = 1;
  // The beams get the same order as the ground, so they too come after the solid things.
  mats->AmbientMatArr[kBeamMat]->order = 1;
  mats->_otherMatArr = {Material::Unlit(kWhite.Scaled(2)), Material::Unlit(kWhite.Scaled(2)),
                        Material::Unlit(Color::Hex(0x1A1A1E))};
  return mats;
}

}  // namespace

void AddScenePieces() {
  Resources::Add<AmbientMatUsing>(AmbientMatUsing::kPath, BuiltInAmbientMats);
  for (const std::string& key : kSceneKeys) {
    // A scene is registered under the running platform's name and under "iOS", so either path
    // finds it: key "8" gives "Theme/Scene/iOS/scene_8" as one of the two. The lambda keeps its
    // own copy of the key.
    for (const char* os : {PlatformSetting::Os, "iOS"}) {
      Resources::AddTemplate(Format("Theme/Scene/{0}/scene_{1}", os, key), [key] { return ScenePiece(key); });
    }
  }
  for (const char* sky : {"Moonlight", "Classic", "Monochrome", "Summer", "Christmas"}) {
    // The name is copied into a string for the lambda. Loading through these paths follows the
    // rule of NamedSky: four skies are shared, while "Christmas" yields a new material whenever
    // the function runs.
    Resources::Add<Material>(Format("Theme/SkyBox/{0}", sky), [name = std::string(sky)] { return NamedSky(name); });
  }
  Resources::AddTemplate(PrefabsPaths::ChrismasSprite, ChrismasPicture);
}

}  // namespace scenery
}  // namespace marvolune
