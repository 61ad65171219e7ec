/*
 * Plays the runner's animations, effects and outfits and checks the result in states, vertices,
 * shader programs and pixels. The fixture builds one runner and records the states that its base
 * layer enters, so a test can ask about a state that has passed as well as the current one.
 * Triggers set on the animator, or calls on a `PlayerView` added to the runner, take effect only
 * as frames run. The last test checks nothing and only takes pictures.
 */
#include "level/player/runner_avatar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/state/in_game_hash.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/gl/objects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "level/player/player_view.h"
#include "store/item_models.h"
#include "support/drawing_test.h"
#include "support/neon_backdrop.h"

namespace marvolune {
namespace {

namespace H = InGameHash;

class RunnerAvatarTest : public DrawingTest {
 protected:
  RunnerAvatarTest() {
    runner = RunnerAvatar().Instantiate();
    animator = runner->Get<Animator>();
    Listen();
  }

  // Follows the animator held at the time of the call. A test that swaps in another runner must
  // call this again before it uses `Entered`.
  void Listen() {
    struct Recorder : Owner {};
    recorder = std::make_unique<Recorder>();
    recorder->Listen(animator->stateEntered, [this](std::string_view state, int layer) {
      // The upper body's cuts play on layer 1 and are left out. The list is not cleared, so it
      // covers everything since the fixture was made.
      if (layer == 0) entered.emplace_back(state);
    });
  }

  bool Entered(std::string_view state) const { return std::ranges::find(entered, state) != entered.end(); }

  Ref<Object> runner;
  Ref<Animator> animator;
  std::unique_ptr<Owner> recorder;
  std::vector<std::string> entered;
};

TEST_F(RunnerAvatarTest, GoesFromTheFallThroughTheTurnToTheRun) {
  Frames(2);
  EXPECT_EQ(animator->State(), "BornFall");
  animator->SetTrigger(H::TransitionPreviewWeapon);
  RunFor(0.5);
  EXPECT_EQ(animator->State(), "WeaponPreview");

  animator->SetTrigger(H::TransitionWeaponPreviewToIdle);
  RunFor(1);
  // These two states come and go within the second, so they are looked up in the record. The first
  // shares its name with the trigger that leads to it.
  EXPECT_TRUE(Entered(H::TransitionWeaponPreviewToIdle));
  EXPECT_TRUE(Entered(H::StateWeaponPreviewIdleToRun));
  animator->SetTrigger(H::TransitionRun);
  Frames(2);
  EXPECT_EQ(animator->State(), H::StateRun);
}

TEST_F(RunnerAvatarTest, HasADeathOfSomeLengthAndAVictoryPoseForEveryWeapon) {
  // The names of the deaths serve both as triggers and as clip names.
  for (const auto dead : H::TransitionDead) EXPECT_GT(animator->ClipLength(dead), 0.5f) << dead;
  Frames(2);
  // The three tables run in step: entry `pose` of each belongs to the same victory. Each trigger
  // after the first is set from the pose before, so every pose must be reachable from its
  // predecessor.
  for (size_t pose = 0; pose < H::TransitionPossShow.size(); ++pose) {
    animator->SetTrigger(H::TransitionPossShow[pose]);
    RunFor(1.2);
    EXPECT_TRUE(Entered(H::StatePossShowTurn[pose]));
    EXPECT_EQ(animator->State(), H::StatePossShowFightIdle[pose]);
  }
}

// However it falls, the fallen runner lies on the track in sight: its head, chest and hips are not sunk into it.
TEST_F(RunnerAvatarTest, EveryDeathLeavesTheFigureOnTheTrack) {
  for (const auto dead : H::TransitionDead) {
    // A runner that has died stays down, so each death gets a fresh one.
    runner = RunnerAvatar().Instantiate();
    animator = runner->Get<Animator>();
    Frames(2);
    animator->SetTrigger(dead);
    // The extra 0.3 seconds go past the clip's end. The state must still be the death, held in its
    // last pose, for the vertices to mean anything.
    RunFor(animator->ClipLength(dead) + 0.3);
    ASSERT_EQ(animator->State(), dead);

    for (const std::string_view name : {"HeadShape", "Torso", "Pelvis"}) {
      const Ref<Object> part = runner->FindBelow(name);
      ASSERT_TRUE(part) << name;
      float lowest = 1e9f;
      for (const MeshVertex& vertex : part->Get<MeshRenderer>()->mesh->vertices)
        lowest = std::min(lowest, part->ToWorld(vertex.position).y - runner->Position().y);
      // Heights are measured from the runner's own base, with 5 cm allowed: a lowest point at
      // -0.03 passes, one at -0.06 fails.
      EXPECT_GT(lowest, -0.05f) << dead << ": the " << name << " sinks into the track";
    }
  }
}

TEST_F(RunnerAvatarTest, RevivesByFallingAndLandingReadyToRun) {
  Frames(2);
  animator->SetTrigger(H::TransitionDead[1]);
  RunFor(1.5);
  // A death holds until the revive's trigger; 1.5 seconds don't lead out of it.
  EXPECT_EQ(animator->State(), H::TransitionDead[1]);
  animator->SetTrigger(H::TransitionFalling);
  Frames(3);
  animator->SetTrigger(H::TransitionFallToGround);
  RunFor(1);
  EXPECT_EQ(animator->State(), H::StateIdle);
  animator->SetTrigger(H::TransitionRun);
  Frames(2);
  EXPECT_EQ(animator->State(), H::StateRun);
}

// The revive's burst and a sting crush's ring glow in their meshes' colours with the program that the run's particles
// draw with: none is made for them when they first show, at the flash, and none is held for them after.
TEST_F(RunnerAvatarTest, ItsGlowsShowWithTheProgramOfTheRunsParticles) {
  const Ref<Camera> camera = Node("Camera").At({0, 1, -10}).With<Camera>().Instantiate()->Get<Camera>();
  camera->orthographic = true;
  camera->effects = kLowEffects;
  // This quad uses the particles' glow material, so drawing it creates the program that the two
  // effects are expected to share.
  MeshNode("Sparks", shapes::Quad({1, 1}).Build(), ParticleMaterial(ParticleShape::Glow)).At({3, 1, 0}).Instantiate();
  Frames(2);
  CaptureScreen();
  // As at the offer of a revive: the lit figure's variant for the burst's light is made ahead.
  Engine::Get<Renderer>().PrepareLights();
  const Bitmap before = CaptureScreen();
  // Read after the capture above, because drawing can itself create programs, and those must not
  // be blamed on the effects.
  const int made = gl::ProgramCount();
  runner->Find("ReviveFX/LevelUpFX_B")->SetActive(true);
  runner->Find("GetStingCrushFX")->SetActive(true);
  const Bitmap after = CaptureScreen();
  EXPECT_EQ(gl::ProgramCount(), made);
  // Without this the count would also hold if the effects were out of view and nothing had been
  // drawn.
  EXPECT_NE(after.bytes, before.bytes) << "the spiral and the ring show";
}

// Each press of the chain follows from the cut before it, and a rest starts it again.
TEST_F(RunnerAvatarTest, CutsFollowOneAnotherOnTheUpperBody) {
  const Ref<PlayerView> view = runner->Add<PlayerView>();
  view->Init();
  Frames(2);
  view->PlayAttackAnimation();
  EXPECT_EQ(view->_lastChopTrigger, H::TransitionAttack2);
  Frames(3);
  EXPECT_EQ(animator->State(1), H::StateUpperBodyAttack2);
  view->PlayAttackAnimation();
  // Pressed during a cut, the view takes one of two short links, and either is right.
  EXPECT_TRUE(view->_lastChopTrigger == H::TransitionAttack2To1Short ||
              view->_lastChopTrigger == H::TransitionAttack2To3Short);
  // Long enough for the cut to end and the upper body to return to its idle state.
  RunFor(1);
  EXPECT_EQ(animator->State(1), H::StateUpperBodyIdle);
  view->PlayAttackAnimation();
  EXPECT_EQ(view->_lastChopTrigger, H::TransitionAttack2) << "a rest after a short cut starts with the long one";

  // No frame has run since the last press, so the upper body is still at rest. From rest, a long
  // Attack2 is followed by another long cut, not by the short links it gave in mid-swing.
  view->_lastChopTrigger = H::TransitionAttack2;
  view->PlayAttackAnimation();
  EXPECT_TRUE(view->_lastChopTrigger == H::TransitionAttack1 || view->_lastChopTrigger == H::TransitionAttack3);
}

// A decoration's own offset moves it from the top of the head, where its bone rests, and never puts it at the neck.
TEST_F(RunnerAvatarTest, WearsTheHeadDecorationOnTopOfTheHead) {
  AddItemModelTemplates();
  const Ref<PlayerView> view = runner->Add<PlayerView>();
  view->Init();
  const Ref<Object> model = Resources::Load<Node>("Model/Decoration/Crown")->Instantiate();
  const Ref<MeshRenderer> hat = model->GetBelow<MeshRenderer>();
  // The look is taken before the model is destroyed; only the mesh and material are needed.
  const PlayerView::Look crown{hat->mesh, hat->material};
  model->DestroyNow();
  const Ref<Object> head = runner->FindBelow("Head");
  const Ref<Object> worn = runner->FindBelow("HeadDecoration");
  const float restOnHead = runner->FindBelow("HeadDecoration_Bone")->LocalPosition().y;
  // The position in the head's own space, so that the tilt of the head in the current pose doesn't
  // matter. The 1 in the fourth place makes the matrix apply its translation too.
  const auto onHead = [&] { return Vec3(glm::inverse(head->WorldMatrix()) * glm::vec4(worn->Position(), 1)); };
  for (const Vec3 offset : {Vec3(0), Vec3(0, 0.03f, 0.01f)}) {
    SCOPED_TRACE(offset.y);
    // Put on twice, to show that the offset is set and not added: with 0.03 a sum would end 0.03
    // too high.
    for (int again = 0; again < 2; ++again) view->SwitchHeadDecoration(true, crown, offset);
    Frames(1);
    const Vec3 place = onHead();
    EXPECT_NEAR(place.y, restOnHead + offset.y, 1e-4f);
    EXPECT_NEAR(place.z, offset.z, 1e-4f);
    EXPECT_GT(worn->Position().y, head->Position().y + 0.2f);
  }
}

// No part of a decoration floats apart from the rest, as a bobble above the point of its hat: read from the bottom
// up, the heights that its parts cover run on without a gap.
TEST_F(RunnerAvatarTest, DecorationsHoldTogetherFromTheBottomUp) {
  AddItemModelTemplates();
  constexpr float kLargestGap = 0.01f;  // metres
  for (const char* decoration :
       {"Headphones", "Halo", "SharkHat", "Crown", "Visor", "SantaHat", "Antlers", "TopHat", "WitchHat", "DevilDec"}) {
    SCOPED_TRACE(decoration);
    const Ref<Object> made = Resources::Load<Node>(std::string("Model/Decoration/") + decoration)->Instantiate();
    for (const Ref<MeshRenderer>& part : made->GetAllBelow<MeshRenderer>()) {
      // The span of heights of each triangle, swept from the lowest up.
      const Mesh& mesh = *part->mesh;
      std::vector<std::pair<float, float>> spans;
      // Three indices make a triangle. Heights are in the mesh's own space, and each mesh is swept
      // by itself.
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // With a braced list std::minmax returns values; its two-argument form would return
        // references.
        const auto [low, high] =
            std::minmax({mesh.vertices[mesh.indices[i]].position.y, mesh.vertices[mesh.indices[i + 1]].position.y,
                         mesh.vertices[mesh.indices[i + 2]].position.y});
        spans.emplace_back(low, high);
      }
      // Pairs sort by their low end first, which is the order the sweep needs.
      std::ranges::sort(spans);
      ASSERT_FALSE(spans.empty());
      // The highest point covered so far. With spans 0 to 0.10, 0.05 to 0.08 and 0.12 to 0.20, the
      // third fails, as 0.12 is above 0.10 + 0.01.
      float reached = spans.front().second;
      for (const auto& [low, high] : spans) {
        EXPECT_LE(low, reached + kLargestGap) << part->object.name << ": nothing between " << reached << " and " << low;
        // The maximum keeps a short triangle beside a tall one from pulling the mark back down:
        // after 0.05 to 0.08 it stays at 0.10. It also moves past a gap, so that each gap is
        // reported once.
        reached = std::max(reached, high);
      }
    }
    made->DestroyNow();
  }
}

// Pictures of the runner with each weapon and decoration, to look at.
TEST_F(RunnerAvatarTest, Pictures) {
  if (!KeepsPictures()) GTEST_SKIP() << "only when pictures are kept";
  AddItemModelTemplates();
  NeonBackdrop().Instantiate();
  Node("Main Camera")
      .Tag("MainCamera")
      .At({0, 1.3f, -3.2f})
      .Rotated({8, 0, 0})
      .With<Camera>([](Camera& camera) {
        camera.fieldOfView = 40;
        camera.depth = 1;
      })
      .Instantiate();
  const Ref<PlayerView> view = runner->Add<PlayerView>();
  view->Init();
  // Borrows mesh and material from a template's renderer number `index`, then destroys the made
  // object. `at` throws if the model has too few renderers.
  const auto look = [](const std::string& path, size_t index = 0) {
    const Ref<Object> made = Resources::Load<Node>(path)->Instantiate();
    const auto renderers = made->GetAllBelow<MeshRenderer>();
    PlayerView::Look found{renderers.at(index)->mesh, renderers.at(index)->material};
    made->DestroyNow();
    return found;
  };
  for (const char* weapon : {"Moonblade", "Ember", "Frostbite", "Volt", "Sunflare", "Starfall", "Comet", "Eclipse",
                             "Jackpot", "Dawn", "Pencil", "rainbowflag", "ValentinesFlower", "turkeyFork", "xueren"}) {
    view->SwitchWeapon(look(std::string("Model/Weapon/") + weapon), nullptr, true, Vec3(0), 1, 1, Vec3(0), Vec3(0),
                       Vec3(0), Vec3(0), Vec3(1));
    // Goes straight to the state without a trigger, so each weapon is shown in the same pose
    // whatever came before.
    animator->Play("WeaponPreview");
    RunFor(0.4);
    Shot(std::string("runner_weapon_") + weapon);
  }
  for (const char* decoration : {"Headphones", "Halo", "SharkHat", "Crown", "Visor", "SantaHat", "Antlers", "TopHat"}) {
    view->SwitchHeadDecoration(true, look(std::string("Model/Decoration/") + decoration));
    RunFor(0.1);
    Shot(std::string("runner_decoration_") + decoration);
  }
  view->SwitchHeadDecoration(true, look("Model/Decoration/DevilDec"));
  // The same model gives both looks: its first renderer for the head, its second for the wings.
  view->SwitchWingDecoration(true, look("Model/Decoration/DevilDec", 1));
  animator->Play(H::StateRun);
  RunFor(0.3);
  Shot("runner_run_devil");
  view->PlayAttackAnimation();
  view->PlayAttackEffect();
  Frames(5);
  Shot("runner_cut");
  // Half a turn about the vertical axis shows the other side to the same camera.
  runner->SetRotation(Euler({0, 180, 0}));
  RunFor(0.1);
  Shot("runner_run_back");
}

}  // namespace
}  // namespace marvolune
