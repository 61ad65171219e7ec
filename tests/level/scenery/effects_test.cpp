/*
 * Exercises the scenery's effects: meshes cut into closed wedges, a sting that bursts into flying
 * pieces, and the moving lights, music bars and floating hearts. The cutter is tested on bare mesh
 * data. The other tests instantiate nodes in a test engine, call the component under test, then
 * step time with Frames or RunFor and read the result back from the scene's objects. Several
 * checks depend on that stepping, because lists, positions and removals are settled over frames
 * and not by the call alone.
 */
#include <gmock/gmock.h>

#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "level/scenery/audio_visualization.h"
#include "level/scenery/floating_effects.h"
#include "level/scenery/light_move.h"
#include "level/scenery/mesh_cutter.h"
#include "level/track/sting_destruction.h"
#include "support/engine_test.h"
#include "support/sound_files.h"

namespace marvolune {
namespace {

using namespace mesh_cutter;

// The volume that a closed mesh holds, whichever way its triangles turn.
float Volume(const MeshBuilder& mesh) {
  float sum = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    // Signed volume of the tetrahedron between the origin and this triangle. Over a closed mesh
    // the parts outside the solid cancel out, wherever the origin lies; reversed winding only
    // flips the sign of the sum, which the absolute value removes.
    sum += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return std::abs(sum);
}

TEST(MeshCutterTest, FourWedgesShareTheWholeAndCloseTheirCuts) {
  const Bounds box{{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
  // Both shapes look the same after a quarter turn about their upright axis (the cone has 12
  // sides), which is why a fair cut must give each wedge a quarter of the volume.
  for (const MeshPtr& mesh : {shapes::Box(box.Size()).Build(), shapes::Cone(0.5f, 2, 0, 12).Build()}) {
    const float whole = Volume(MeshBuilder{mesh->vertices, mesh->indices});
    const std::array<Plane, 2> planes = CrossPlanes(mesh->bounds, {});
    const std::vector<MeshBuilder> pieces = Split(*mesh, planes);
    ASSERT_EQ(pieces.size(), 4u);
    float sum = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      // (+,+), (+,-), (-,+), (-,-): each keeps to its own side of both planes.
      const bool sides[2] = {i < 2, i % 2 == 0};
      for (const MeshVertex& vertex : pieces[i].vertices) {
        // The sign turns each plane so that the piece's own side counts as positive; the small
        // negative allowance is for vertices lying on the cut itself, where rounding can put them
        // just across.
        for (int k = 0; k < 2; ++k) EXPECT_GE((sides[k] ? 1 : -1) * planes[k].SideOf(vertex.position), -1e-4f) << i;
      }
      // A piece whose cut were left open would hold a wrong volume.
      EXPECT_NEAR(Volume(pieces[i]), whole / 4, whole * 0.02f) << i;
      sum += Volume(pieces[i]);
    }
    // Tighter than the check on single pieces: a cut slightly off centre may shift volume between
    // wedges, but the sum must not lose or gain any.
    EXPECT_NEAR(sum, whole, whole * 1e-3f);
  }
}

class StingBreakTest : public EngineTest {
 protected:
  StingBreakTest() { host.Provide<Package>(std::make_unique<Package>()); }

  Ref<Object> Sting() {
    const MaterialPtr material = Material::Lit();
    // Two meshes, so a cut into four wedges each makes the eight pieces the tests count.
    return Node("sting", {MeshNode("pCone", shapes::Cone(0.3f, 1).Build(), material).At({0, 0.5f, 0}),
                          MeshNode("pSphere1", shapes::Sphere(0.2f, 10).Build(), material).At({0, 1.1f, 0})})
        .At({1, 0.4f, 50})
        .With<MeshDestroy>()
        .Instantiate();
  }
  // The flying pieces, newest first.
  static std::vector<Ref<RigidBody>> AllBodies() {
    std::vector<Ref<RigidBody>> bodies;
    for (const auto& root : Engine::Get<World>().Roots()) {
      // Only roots are searched, so a piece still parented to the sting would not be counted.
      if (const Ref<RigidBody> body = root->Get<RigidBody>(); body) bodies.push_back(body);
    }
    std::ranges::reverse(bodies);
    return bodies;
  }
};

TEST_F(StingBreakTest, ACutBreaksBothMeshesIntoWedgesThatFlyOffAndGoNewestFirst) {
  const Ref<Object> sting = Sting();
  sting->Get<MeshDestroy>()->DestroyCube();
  std::vector<Ref<RigidBody>> bodies = AllBodies();
  ASSERT_EQ(bodies.size(), 8u);
  for (const Ref<RigidBody>& body : bodies) {
    EXPECT_TRUE(body->object.Parent() == nullptr);
    // The sting stands at x = 1, so the pieces start at about 0.7 or 1.3, to either side of it.
    EXPECT_NEAR(std::abs(body->object.Position().x - 1), 0.3f, 1e-4f);
  }
  // Hiding the sting leaves its pieces flying forward.
  sting->SetActive(false);
  RunFor(0.3);
  for (const Ref<RigidBody>& body : bodies) EXPECT_GT(body->object.Position().z, 55);
  // The last piece made is the first to go, whichever lifetime it drew.
  const Ref<Object> newest = &bodies.front()->object;
  while (AllBodies().size() == 8) Frames(1);
  EXPECT_FALSE(newest) << "the newest piece outlived the first removal";
  RunFor(0.3);
  EXPECT_TRUE(AllBodies().empty());

  // A later cut of the same sting throws anew.
  sting->SetActive(true);
  sting->Get<MeshDestroy>()->DestroyCube();
  // Exactly eight again, because the pieces of the first cut were all gone by now.
  EXPECT_EQ(AllBodies().size(), 8u);
}

TEST_F(StingBreakTest, OnlyTheFirstCrushPoolPlaysAndOnlySoundsThatArrived) {
  const Ref<Object> first = Node("StingDestoryPool").With<DestoryParticalPool>().Instantiate();
  const Ref<DestoryParticalPool> pool = first->Get<DestoryParticalPool>();
  pool->PlayCutStingAudio(0.5f);  // nothing has arrived: no sound, no fault
  const Ref<Object> second = Node("StingDestoryPool").With<DestoryParticalPool>().Instantiate();
  // These frames let the second pool remove itself and the sounds arrive; the first pool must
  // remain the shared instance.
  Frames(5);
  EXPECT_FALSE(second);
  EXPECT_EQ(DestoryParticalPool::Instance.Get(), pool.Get());
  ASSERT_EQ(pool->StingCrushSounds.size(), 3u);
  pool->PlayCutStingAudio(0.25f);
  const Ref<AudioSource> source = first->Get<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0.25f);
}

class SceneryEffectsTest : public EngineTest {};

TEST_F(SceneryEffectsTest, LightsStreamBackAndJumpToTheFront) {
  const Ref<LightMove> lights =
      Node("LightMove").With<LightMove>([](LightMove& move) { move.Speed = 6; }).Instantiate()->Get<LightMove>();
  Frames(1);
  ASSERT_EQ(lights->rightList.size(), 10u);
  // Ten lights spaced 75 apart put the last one 9 * 75 = 675 beyond the first.
  EXPECT_EQ(lights->rightList[9]->LocalPosition(), lights->rightOriPos + Vec3(0, 0, 675));
  EXPECT_EQ(lights->leftList[0]->name, "left_0");
  Frames(5);
  EXPECT_EQ(lights->rightList[0]->LocalPosition().z, -75) << "still until the run moves";
  lights->isMove = true;
  Frames(1);
  // The first light stepped below the start of its row, and stands at the row's end in the same frame.
  EXPECT_EQ(lights->rightList[0]->LocalPosition(), lights->rightEndPos);
  // The second light began at -75 + 75 = 0, so any step backwards leaves it below zero.
  EXPECT_LT(lights->rightList[1]->LocalPosition().z, 0);
  lights->SetPos({3, 4, 100});
  // The row is placed 25 ahead of the position it is given: 100 becomes 125.
  EXPECT_EQ(lights->object.Position().z, 125);
}

TEST_F(SceneryEffectsTest, BarsRiseWithTheMusicAndHoldWhileItPauses) {
  const auto make = [](int bars) {
    return Node("Bars")
        .With<AudioVisualization>([bars](AudioVisualization& visualization) {
          visualization.halfPoleLenght = bars;
          visualization._uiDistance = 2;
          visualization.lRXDistanse = 4;
          visualization.barTemplate = Node("Bar").Scaled({1, 0.01f, 1});
        })
        .Instantiate()
        ->Get<AudioVisualization>();
  };
  const Ref<AudioSource> music = Node("Music").With<AudioSource>().Instantiate()->Get<AudioSource>();
  // Ten seconds of tone outlast the test, so the bars never stop for want of music.
  music->clip = AudioClip::Decode("Tones", WavFile([](double t) { return 0.4 * std::sin(t * 2 * 3.14159 * 430); }, 10));

  const Ref<AudioVisualization> none = make(0);
  none->Play(music);
  EXPECT_EQ(none->object.ChildCount(), 0);

  const Ref<AudioVisualization> bars = make(4);
  bars->Play(music);
  ASSERT_EQ(bars->_leftCubeList.size(), 4u);
  EXPECT_EQ(bars->_leftCubeList[1]->name, "Sample_Left_[2]");
  // Bars stand 2 apart, mirrored about the centre: index 1 on the left is at -4, index 3 on the
  // right at 8.
  EXPECT_EQ(bars->_leftCubeList[1]->LocalPosition().x, -4);
  EXPECT_EQ(bars->_rightCubeList[3]->LocalPosition().x, 8);
  RunFor(0.3);
  EXPECT_EQ(bars->_leftCubeList[0]->LocalScale().y, 0.01f) << "still until the music plays";
  music->Play();
  RunFor(1);
  float tallest = 0;
  // The tallest bar is taken because a single tone need not lift all of them.
  for (const Ref<Object>& bar : bars->_leftCubeList) tallest = std::max(tallest, bar->LocalScale().y);
  EXPECT_GT(tallest, 0.05f);
  EXPECT_LE(tallest, bars->max);
  music->Pause();
  const float held = bars->_leftCubeList[0]->LocalScale().y;
  RunFor(0.5);
  // Exact equality: a paused bar must neither sink nor drift.
  EXPECT_EQ(bars->_leftCubeList[0]->LocalScale().y, held);
  EXPECT_EQ(bars->TargetHeight(3, 1), bars->max);
  EXPECT_EQ(bars->RightBin(0), 3 + 2 * 4);
}

TEST_F(SceneryEffectsTest, ElevenHeartsFlyAtATimeAndAllLandWhenThePoolIsRefilled) {
  const Ref<Object> pool =
      Node("HeartPool", {Node("Heart").With<Image>().Size(40, 40)}).With<HeartFloat>().Instantiate();
  const Ref<HeartFloat> floating = pool->Get<HeartFloat>();
  floating->InitHeartPool();
  ASSERT_EQ(floating->heartList.size(), 11u);
  const auto flying = [&] {
    return std::ranges::count_if(floating->heartList, [](const Ref<Object>& heart) { return heart->ActiveSelf(); });
  };
  // All eleven hearts leave the pool, and the extra push must neither fail nor create another.
  for (int i = 0; i < 12; ++i) floating->PushHeart();  // the twelfth finds none free
  EXPECT_TRUE(floating->heartPool.empty());
  EXPECT_EQ(flying(), 11);
  RunFor(0.9);
  for (const Ref<Object>& heart : floating->heartList) EXPECT_GE(heart->Rectangle().AnchoredPosition().y, 50);

  // Hidden mid-flight, as the live panel hides: every heart is down and free, and none comes back twice later.
  floating->RefreshHeartPool();
  EXPECT_EQ(flying(), 0);
  // Long enough for the interrupted flights to have ended. If one still returned its heart, the
  // pool would hold more than eleven.
  RunFor(2.5);
  EXPECT_EQ(floating->heartPool.size(), 11u);
  EXPECT_EQ(flying(), 0);
  floating->PushHeart();
  RunFor(2.5);
  // The pool still works after the refill: the pushed heart flew, landed and came back once.
  EXPECT_EQ(floating->heartPool.size(), 11u);
}

}  // namespace
}  // namespace marvolune
