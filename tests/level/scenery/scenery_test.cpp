/*
 * Stages a level scene with its scenery, drives it by signals, and checks what the views then show
 * in materials, fog, lasers, camera effects and draw calls. Stage() has to run before anything
 * else in a fixture test, because it fills the context, the camera, the view, the scene and the
 * music that the helpers read. From there a test dispatches moves, cues or state changes through
 * the scene's context and reads the view's fields and the shared materials straight back. Where a
 * change takes time to show, frames are run in between. The flat disc and ring shapes are checked
 * on their bare meshes, without a scene.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/state/run_model.h"
#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "data/config/config_model.h"
#include "data/config/file_kinds.h"
#include "data/config/packaged_config.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme_model.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "level/level_signals.h"
#include "level/scenery/camera_view.h"
#include "level/scenery/chrismas_scene_view.h"
#include "level/scenery/fog.h"
#include "level/scenery/saber_scene_view.h"
#include "level/scenery/scene_pieces.h"
#include "level/scenery/scene_props.h"
#include "level/scenery/scenery_measures.h"
#include "level/track/track_measures.h"
#include "popups/framework/pop_signals.h"
#include "support/game_test.h"
#include "support/sound_files.h"

namespace marvolune {
namespace {

using testing::Each;
using testing::Le;

constexpr float kFrame = 1.0f / 60;
// One budget holds for all the scenes and qualities tried, Ultra with its motes included.
constexpr int kMaxDrawCalls = 80;
// Where the runner's camera rides during a run, and how it looks down.
constexpr float kCameraAbove = 5.41f, kCameraBehind = 3.39f;
constexpr Vec3 kCameraTurn{38, 0, 0};
// Goes through HorizontalToVerticalFov with the current aspect before it is set, since the
// camera's fieldOfView takes the vertical angle.
constexpr float kCameraFov = 83;  // horizontal

// The level's scene with a run's scenery in it, as the loader leaves it, and a stand-in road to run along.
class SceneryTest : public GameTest {
 protected:
  // `piece` is what the loader found for the scene's key.
  void Stage(const std::string& key, RenderQuality quality = RenderQuality::High, std::string piece = {}) {
    BootRoot();
    // The theme, the scene key and the quality are put in the models before GameScene and the view
    // are made, so that a view which reads them as it comes up finds this run's values.
    Get<IConfigModel>().UseGlow = true;
    Get<IThemeModel>().Init(ConfigUsing::TextOf(RawConfigType::theme));
    Get<IRunModel>().SetRunModelScene(key);
    Get<IRunModel>().renderQuality = quality;
    Scenes::LoadNow("GameScene");
    Frames(1);
    camera = Object::FindInScene("Main Camera")->Add<CameraView>();
    const Ref<Object> background = Object::FindWithTag(track::kBackgroundTag);
    // The context is that of the nearest ContextView above the background object, so the signals
    // sent by the tests and those heard by the scene's views are the same ones.
    context = background->GetAbove<ContextView>()->GetContext();
    Road();
    music = background->Add<AudioSource>();
    music->clip = AudioClip::Decode(
        "Chord", WavFile([](double t) { return 0.3 * std::sin(t * 2400) + 0.3 * std::sin(t * 5200); }, 20));
    // An empty `piece` means that the loader found the key itself. Stage("42", High, "-1") loads
    // scene_-1 while the run model still holds 42.
    scene = Resources::Instantiate("Theme/Scene/Android/scene_" + (piece.empty() ? key : piece), background);
    view = background->Add<SaberSceneView>();
    Signal<Ref<AudioSource>>& source = context->Get<MusicAudioSoruceSignal>();
    // The view is already in place when the two signals go out, first the music source and then
    // the finished scene, which hands it the scenery it is to work on.
    source.Dispatch(music);
    context->Get<SceneLoadCompleteSignal>().Dispatch(scene);
  }

  // Takes a signal or a model from the scene's context, not from the root as the plain Get does.
  // The context is unset until Stage() has run.
  template <class S>
  S& Signals() {
    return context->Get<S>();
  }
  void SetState(GameState state) { context->Get<IGameStateModel>().SetState(state); }

  // The runner goes down the middle lane at its speed, and publishes each step; the camera rides behind it.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      // At 30 units a second each step is half a unit, so Run(2) carries the runner about 60
      // units. The move is published before the frame, so the frame shows the scenery and the
      // camera at the runner's new place.
      runner.z += track::kSpeed * kFrame;
      Signals<PlayerMoveSignal>().Dispatch(runner);
      camera->object.SetPosition(runner + Vec3(0, kCameraAbove, -kCameraBehind));
      Frames(1);
    }
  }

  AmbientModel Cue(std::vector<Color> colours, float intensity, std::vector<bool> lasers) {
    AmbientModel cue;
    cue.Ambient = std::move(colours);
    // The intensity is repeated once for each colour, so nine colours at 1.2 give nine entries of
    // 1.2. The size is read from cue.Ambient because `colours` has been moved from by now.
    cue.HDRIntensity.assign(cue.Ambient.size(), intensity);
    cue.LaserSwitch = std::move(lasers);
    return cue;
  }

  // These are the materials the views themselves tint, not copies, so a colour written here by a
  // test is also what the view finds there. `slot` is an index such as scenery::kNeonMat and isn't
  // checked.
  static MaterialPtr Mat(int slot) { return ResFinder::ambientMatUsing()->AmbientMatArr[slot]; }

  int Picture(const std::string& name) {
    // The screen is captured whether or not a folder is named, so that the count returned belongs
    // to a picture just drawn. The file is written only when the environment variable is set.
    CaptureScreen();
    if (const char* folder = std::getenv("MARVOLUNE_PICTURES"))
      drive::Driver(*host).Shot(std::filesystem::path(folder) / (name + ".png"));
    return Engine::Get<Renderer>().DrawCalls();
  }

  Ref<Context> context;
  Ref<CameraView> camera;
  Ref<SaberSceneView> view;
  Ref<Object> scene;
  Ref<AudioSource> music;
  // Stage() doesn't put this back to the start. In a test that stages several scenes, each run
  // goes on from where the last one ended.
  Vec3 runner = track::kStart;

 private:
  // The track's own pieces are not the scenery's: a plain deck shows where they lie.
  void Road() {
    const MeshPtr deck = shapes::Floor({track::kRoadWidth, 2000})
                             .Gradient(Color::Hex(0x6A55F0), Color::Hex(0x231A78), {0, 0, 1})
                             .Build();
    // Being 2000 long and centred on 990, the deck reaches from -10 to 1990, enough for the
    // fifteen runs of about 60 units that follow one another in the draw call test. The small drop
    // keeps it out of the plane of anything drawn at kRoadY itself.
    MeshNode("Road", deck, Material::Unlit(kWhite)).At({0, track::kRoadY - 0.01f, 990}).Instantiate();
  }
};

std::string QualityName(RenderQuality quality) {
  return quality == RenderQuality::Low ? "low" : quality == RenderQuality::High ? "high" : "ultra";
}

// The far things built flat, the stage's rings and the discs in the sky, must face the track, or the camera would see
// their backs and they would vanish; and they keep the size of the tubes and cylinders they stand for.
TEST(FlatSceneryTest, DiscsAndRingsFaceTheTrackAtTheirSize) {
  // Takes each triangle's normal from the order of its corners, not from the stored vertex
  // normals, as it is the winding that decides which side is culled. The result is the least and
  // the greatest cosine against the direction towards the viewer; equal values near 1 or -1 mean
  // that the shape is flat and turned one way throughout.
  const auto facing = [](const MeshBuilder& shape) {
    const Mesh mesh(shape.vertices, shape.indices);
    float least = 1, most = -1;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                 c = mesh.vertices[mesh.indices[i + 2]].position;
      const float turn = glm::dot(glm::normalize(glm::cross(b - a, c - a)), -kForward);
      least = std::min(least, turn);
      most = std::max(most, turn);
    }
    return std::pair(least, most);
  };
  // A quad faces -forward, as the track sees them: their triangles must turn the same way.
  const auto [quadTurn, quadTurnToo] = facing(shapes::Quad({1, 1}));
  // Only the size is checked here, not the sign: which sign counts as the front depends on the
  // winding convention, and the quad's own value serves as the reference for the other shapes.
  ASSERT_NEAR(std::abs(quadTurn), 1, 1e-4f);
  ASSERT_EQ(quadTurn, quadTurnToo);
  struct Case {
    const char* name;
    MeshBuilder shape;
    size_t triangles;
    float inner, outer;
  };
  // A disc of 48 segments is a fan of 48 triangles around a vertex at the centre, hence the inner
  // radius 0. A ring needs two triangles a segment, 64 * 2 = 128, and its width is shared out
  // evenly about its radius: 26 - 0.55 = 25.45 and 26 + 0.55 = 26.55.
  const Case cases[] = {{"disc", scenery::FacingDisc(2, 48), 48, 0, 2},
                        {"ring", scenery::FacingRing(26, 1.1f, 64), 128, 25.45f, 26.55f}};
  for (const Case& shape : cases) {
    EXPECT_EQ(shape.shape.indices.size(), shape.triangles * 3) << shape.name;
    const auto [least, most] = facing(shape.shape);
    // With the least and the greatest both at the quad's value, no single triangle can be turned
    // the other way.
    EXPECT_NEAR(least, quadTurn, 1e-3f) << shape.name;
    EXPECT_NEAR(most, quadTurn, 1e-3f) << shape.name;
    float inner = 1e9f, outer = 0;
    for (const MeshVertex& vertex : shape.shape.vertices) {
      // Since z is 0, the length of a position is its distance from the centre within the shape's
      // own plane, which the radii below rely on.
      EXPECT_NEAR(vertex.position.z, 0, 1e-4f) << shape.name;
      EXPECT_NEAR(glm::dot(vertex.normal, -kForward), 1, 1e-4f) << shape.name;
      inner = std::min(inner, glm::length(vertex.position));
      outer = std::max(outer, glm::length(vertex.position));
    }
    EXPECT_NEAR(inner, shape.inner, 1e-3f) << shape.name;
    EXPECT_NEAR(outer, shape.outer, 1e-3f) << shape.name;
  }
}

// Stages five scenes at three qualities, fifteen in all, and lets each one run for two seconds
// before it is measured, so that the count is taken with cues, lasers and moving scenery in play.
TEST_F(SceneryTest, EveryScenePieceShowsEachQualityWithinTheDrawCalls) {
  for (const std::string key : {"-1", "-2", "-3", "1", "8"}) {
    for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::High, RenderQuality::Ultra}) {
      Stage(key, quality);
      // The states are gone through one after another up to Running, with the run's start signal
      // in between, so that views which act on a change of state get each of them.
      SetState(GameState::LoadingFinish);
      SetState(GameState::InEquipment);
      SetState(GameState::LReady);
      Signals<StartRunSingle>().Dispatch();
      camera->object.SetLocalRotation(Euler(kCameraTurn));
      Camera::Main()->fieldOfView = HorizontalToVerticalFov(kCameraFov, Camera::Main()->Aspect());
      Signals<SkyCamPhysicalSignal>().Dispatch(33);
      music->Play();
      SetState(GameState::Running);
      Signals<InjectAmbientSignal>().Dispatch(Cue(
          {Color::Hex(0x33E6FF), Color::Hex(0xFF47CF), Color::Hex(0x33E6FF), Color::Hex(0xFF47CF), Color::Hex(0x8257FF),
           Color::Hex(0x33E6FF), Color::Hex(0xFF47CF), Color::Hex(0x8257FF), Color::Hex(0x33E6FF)},
          1.2f, {true, false, true, true, true, false, true}));
      Run(2);
      const int calls = Picture("scene" + key + "-" + QualityName(quality));
      EXPECT_LE(calls, kMaxDrawCalls) << key;
      // The qualities build on each other: Low has neither background fog nor glow, High has both,
      // and Ultra adds the colour fringe and the motes.
      EXPECT_EQ(view->_backgroundFogObjects.front()->ActiveSelf(), quality != RenderQuality::Low) << key;
      const ScreenEffects& effects = Camera::Main()->effects;
      EXPECT_EQ(effects.glow > 0, quality != RenderQuality::Low) << key;
      EXPECT_EQ(effects.colorFringe > 0, quality == RenderQuality::Ultra) << key;
      const std::vector<Ref<Fog>> motes = scene->GetAllBelow<Fog>();
      // The motes must be found at Low and High too, where they are switched off, so the search
      // has to return inactive objects. The assertion also guards front(), which is undefined on
      // an empty vector.
      ASSERT_FALSE(motes.empty()) << key;
      EXPECT_EQ(motes.front()->object.ActiveSelf(), quality == RenderQuality::Ultra) << key;
    }
  }
}

TEST_F(SceneryTest, AnUnknownSceneTakesTheFirstScenesLook) {
  Stage("42", RenderQuality::High, "-1");
  EXPECT_EQ(scenery::ScenePiece("42").Name(), "scene_-1");
  EXPECT_TRUE(view->_sceneObjDic.contains("Skyline"));
  EXPECT_EQ(view->_skyBoxCamera->sky, Resources::Load<Material>("Theme/SkyBox/Moonlight"));
}

TEST_F(SceneryTest, AmbientCuesTintTheSharedMaterialsInTheirOrder) {
  Stage("-1");
  // Nine different colours, so that a material taking the wrong index shows up. The table below
  // uses each index but 5, which goes to the volumetric fog checked after it.
  const std::vector<Color> first{Color::Hex(0x102030), Color::Hex(0x203040), Color::Hex(0x304050),
                                 Color::Hex(0x405060), Color::Hex(0x506070), Color::Hex(0x607080),
                                 Color::Hex(0x708090), Color::Hex(0x8090A0), Color::Hex(0x90A0B0)};
  Signals<InjectAmbientSignal>().Dispatch(Cue(first, 1.5f, {true, true}));
  // The material, the colour it takes, and whether that colour glows by the intensity.
  const std::tuple<int, int, bool> slots[] = {{scenery::kRunnerMat, 2, true},     {scenery::kNeonMat, 0, true},
                                              {scenery::kTrackLaserMat, 1, true}, {scenery::kSkylineMat, 6, true},
                                              {scenery::kBeamMat, 4, false},      {scenery::kGroundMat, 3, true},
                                              {scenery::kBarsMat, 8, false},      {scenery::kLightRowMat, 7, true}};
  for (const auto& [material, index, glows] : slots) {
    // A glowing colour is first scaled by the cue's intensity and lands in _EmissionColor; the
    // beams and the bars take theirs unscaled in _Color.
    const Color expected = glows ? ColorUtility::EmissionColor2(first[index], 1.5f) : first[index];
    const Color shown = glows ? Mat(material)->GetColor("_EmissionColor") : Mat(material)->GetColor("_Color");
    EXPECT_EQ(shown, expected) << material;
  }
  EXPECT_EQ(view->_volumetricFogArr.front()->color, ColorUtility::EmissionColor2(first[5], 1.5f));
  // A shorter laser list turns the rest off; a cue without one leaves them.
  for (int k = 0; k < SaberSceneView::FixedLaserCount; ++k)
    EXPECT_EQ(view->_laserParts->fixed[k]->ActiveSelf(), k < 2) << k;
  Signals<InjectAmbientSignal>().Dispatch(Cue(first, 1.5f, {}));
  // Laser 0 was on and laser 6 off before this cue, so the pair shows that an empty list neither
  // switches lasers off nor on.
  EXPECT_TRUE(view->_laserParts->fixed[0]->ActiveSelf());
  EXPECT_FALSE(view->_laserParts->fixed[6]->ActiveSelf());

  // An unchanged colour is not written again, so what else set the material stays.
  Mat(scenery::kNeonMat)->SetColor("_EmissionColor", kWhite);
  Signals<InjectAmbientSignal>().Dispatch(Cue(first, 1.5f, {}));
  EXPECT_EQ(Mat(scenery::kNeonMat)->GetColor("_EmissionColor"), kWhite);
  EXPECT_EQ(context->Get<IRunBeatAmbientModel>().Ambient, first);

  // With the changes switched off, only the first cue of the level shows.
  Get<IUsrDataModel>().usrSettingModel.ambientColorChangeable = false;
  // Black differs from all nine colours of the first cue, so a cue let through would show both in
  // the ground material and in the stored Ambient.
  Signals<InjectAmbientSignal>().Dispatch(Cue(std::vector<Color>(9, kBlack.WithAlpha(1)), 1, {true}));
  EXPECT_EQ(Mat(scenery::kGroundMat)->GetColor("_EmissionColor"), ColorUtility::EmissionColor2(first[3], 1.5f));
  EXPECT_EQ(context->Get<IRunBeatAmbientModel>().Ambient, first);
}

// Here the laser takes colour 4 and the track and road colour 3, in a separate array of materials.
// The shared track laser material follows colour 4 as well, where the ordinary scene gives it
// colour 1.
TEST_F(SceneryTest, TheSpecialSceneTintsItsOwnMaterials) {
  Stage("-3");
  const std::vector<Color> cue{kBlack, kBlack, kWhite, Color::Hex(0x404040), Color::Hex(0x808080)};
  Signals<InjectAmbientSignal>().Dispatch(Cue(cue, 0.4169f, {}));
  const std::vector<MaterialPtr>& other = ResFinder::ambientMatUsing()->_otherMatArr;
  EXPECT_EQ(other[scenery::kOtherLaserMat]->GetColor("_Color"), cue[4]);
  EXPECT_EQ(other[scenery::kOtherTrackMat]->GetColor("_Color"), cue[3]);
  EXPECT_EQ(other[scenery::kOtherRoadMat]->GetColor("_Color"), cue[3]);
  EXPECT_EQ(Mat(scenery::kTrackLaserMat)->GetColor("_EmissionColor"), cue[4]);
  EXPECT_EQ(view->sceneObjShowOffset, SaberSceneView::kSpecialShowOffset);
  const Ref<Object> trackLaser = view->_laserParts->trackLaser;
  // The tint reaches the screen only if the track laser's mesh wears this very material, so the
  // identity is checked and not just the colour.
  EXPECT_EQ(trackLaser->Child(0).GetBelow<MeshRenderer>()->material, other[scenery::kOtherLaserMat]);
}

TEST_F(SceneryTest, BackgroundAndFogLeapfrogAheadOfTheRunner) {
  Stage("-1");
  const Ref<Object> firstTower = view->_sceneObjDic["Skyline"].second.front();
  const float towerZ = firstTower->Position().z;
  // Copied, because the queue is reordered when the fog leaps; the copy keeps pointing at the same
  // fog object and marker. The heights along z are likewise taken before the first move.
  const FogItem firstFog = view->fogItemQueue.front();
  const float fogZ = firstFog.FogObj->Position().z, overZ = firstFog.overTF->Position().z;
  const Vec3 laserAt = view->_laser->Position();
  // Half a unit short of the fog's marker nothing may move yet.
  runner.z = overZ - 0.5f;
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_EQ(firstFog.FogObj->Position().z, fogZ);
  // Fog and tower have thresholds of their own, the marker and the tower's z plus the show offset.
  // Going half a unit past the farther one makes both leap in a single move.
  runner.z = std::max(overZ, towerZ + view->sceneObjShowOffset) + 0.5f;
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_FLOAT_EQ(firstFog.FogObj->Position().z, fogZ + view->_sceneFogLength);
  EXPECT_FLOAT_EQ(firstTower->Position().z, towerZ + 300);
  // The leaping piece goes to the back of the queue, which leaves the next one to be passed at the
  // front.
  EXPECT_EQ(view->fogItemQueue.back().FogObj, firstFog.FogObj);
  EXPECT_GT(view->_laser->Position().z, laserAt.z);
  // The stage keeps its distance, and grows from one to one and a half over the first thousand units.
  EXPECT_FLOAT_EQ(view->rhythm.rhythmThing->Position().z, runner.z + scenery::kRhythmAhead);
  // Far beyond the thousand units over which the stage grows, so this shows that the scale stops
  // at 1.5.
  runner.z = 5000;
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_FLOAT_EQ(view->rhythm.parts->stage->LocalScale().x, 1.5f);
  // At the end marker the fog goes.
  Signals<PlayerEndEntitySignal>().Dispatch();
  EXPECT_FALSE(view->fogItemQueue.front().FogObj->ActiveSelf());
}

TEST_F(SceneryTest, TheTrackFindsItsEdgeLightsAndTheirShakes) {
  // One ordinary scene and the special one, whose laser has materials of its own: both must offer
  // the lights under the same path below the background, with the same state names.
  for (const std::string key : {"-1", "-3"}) {
    Stage(key);
    const Ref<Object> background = Object::FindWithTag(track::kBackgroundTag);
    for (const auto& [light, shake] : {std::pair{"Laser/Track Laser/Bottom LightLeft", "LaserLeftShake"},
                                       std::pair{"Laser/Track Laser/Bottom LightRight", "LaserRightShake"}}) {
      const Ref<Animator> animator = background->Find<Animator>(light);
      ASSERT_TRUE(animator) << key << " " << light;
      animator->Play(shake);
      Frames(1);
      EXPECT_EQ(animator->State(), shake);
      EXPECT_GT(animator->object.Find("Bar")->LocalScale().x, 1);
      // Nothing asks for Idle here; the shake has to end by itself within the half second.
      RunFor(0.5);
      EXPECT_EQ(animator->State(), "Idle");
    }
  }
}

TEST_F(SceneryTest, TheChristmasPictureTravelsWithTheRunnerInItsPoses) {
  Stage("8");
  const Ref<ChrismasSceneView> christmas = scene->GetBelow<ChrismasSceneView>();
  ASSERT_TRUE(christmas);
  const Ref<Object> picture = christmas->_chrismasImg;
  ASSERT_TRUE(picture);
  EXPECT_EQ(Camera::Main()->farClip, ChrismasSceneView::kFarClip);
  const Vec3 first = picture->Position();
  runner.z = 40;
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_FLOAT_EQ(picture->Position().x, first.x);
  // Before the run starts the picture keeps its original lead on the runner: at z 40 it stands at
  // 40 plus its first offset, with x unchanged.
  EXPECT_FLOAT_EQ(picture->Position().z, 40 + christmas->_oriChrismasImgPos.z);

  Signals<StartRunSingle>().Dispatch();
  // The start signal changes the pose, and this move, to the same z as before, lets the picture
  // take its running place before it is checked.
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_EQ(picture->LocalScale(), SettingDatas::ChrismasStartScale);
  EXPECT_FLOAT_EQ(picture->Position().x, SettingDatas::ChrismasStartPos.x);
  EXPECT_FLOAT_EQ(picture->Position().y, SettingDatas::ChrismasStartPos.y);

  Signals<EndEntitySignal>().Dispatch();
  EXPECT_EQ(picture->LocalScale(), christmas->firstScale);
  EXPECT_FLOAT_EQ(picture->LocalPosition().y, SettingDatas::ChrismasEndPos.y);
  // A move after the finish puts it back on its running place.
  Signals<PlayerMoveSignal>().Dispatch(runner);
  EXPECT_FLOAT_EQ(picture->Position().y, SettingDatas::ChrismasStartPos.y);

  Signals<ChangeChrismasSceneColorSignal>().Dispatch(Color::Hex(0x203040));
  EXPECT_EQ(view->_skyBoxCamera->sky->GetColor("_Tint"), Color::Hex(0x203040));
}

// The sign of the one number chooses its meaning: 33 is a focal length, while -78 is a field of
// view of 78 and sets the focal length to 0, so the earlier 33 doesn't linger.
TEST_F(SceneryTest, TheSkyCameraTakesAFocalLengthOrAFieldOfView) {
  Stage("-2");
  Signals<SkyCamPhysicalSignal>().Dispatch(33);
  EXPECT_EQ(view->_skyBoxCamera->focalLength, 33);
  Signals<SkyCamPhysicalSignal>().Dispatch(-78);
  EXPECT_EQ(view->_skyBoxCamera->focalLength, 0);
  EXPECT_EQ(view->_skyBoxCamera->fieldOfView, 78);
}

TEST_F(SceneryTest, AHitJittersThePictureAndGivesItBack) {
  Stage("-1");
  // A hit jitters the picture from the first frame, by at most a level's worth, and gives it back at the end.
  Signals<PlayerShakeCameraSignal>().Dispatch(0.15f, 60, 3);
  Frames(1);
  const Vec2 shift = Camera::Main()->projectionShift;
  EXPECT_NE(shift, Vec2(0));
  // The range is lopsided, from -0.005 up to 0.01 on each axis, so the two ends are checked apart.
  EXPECT_THAT((std::vector<float>{shift.x, shift.y}), Each(Le(0.01f + 1e-6f)));
  EXPECT_GE(std::min(shift.x, shift.y), -0.005f - 1e-6f);
  RunFor(0.2);
  EXPECT_EQ(Camera::Main()->projectionShift, Vec2(0));
  // A new shake replaces the running one: a death's stronger jitter lasts its own half second.
  Signals<PlayerShakeCameraSignal>().Dispatch(0.15f, 60, 3);
  Frames(2);
  Signals<PlayerShakeCameraSignal>().Dispatch(0.5f, 60, 7);
  // By now the first shake's 0.15 seconds are long gone, so a shift can come only from the second.
  // Another 0.3 makes 0.6 seconds in all, past its half second.
  RunFor(0.3);
  EXPECT_NE(Camera::Main()->projectionShift, Vec2(0));
  RunFor(0.3);
  EXPECT_EQ(Camera::Main()->projectionShift, Vec2(0));
}

TEST_F(SceneryTest, RenderQualityFollowsTheSetting) {
  Stage("1", RenderQuality::High);
  Get<IRunModel>().renderQuality = RenderQuality::Low;
  // The signal carries no value, so the new quality must be in the run model before it is sent. It
  // is taken from the root, not from the scene's context.
  Get<UpdateRenderQualitySignal>().Dispatch();
  EXPECT_FALSE(view->_backgroundFogObjects.front()->ActiveSelf());
  EXPECT_EQ(Camera::Main()->effects, kLowEffects);
  Get<IRunModel>().renderQuality = RenderQuality::Ultra;
  Get<UpdateRenderQualitySignal>().Dispatch();
  EXPECT_TRUE(view->_backgroundFogObjects.front()->ActiveSelf());
  EXPECT_EQ(Camera::Main()->effects, kUltraEffects);
}

}  // namespace
}  // namespace marvolune
