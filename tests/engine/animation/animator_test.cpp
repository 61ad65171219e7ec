/*
 * Steps an Animator through frames of chosen length and checks the states it passes and where it
 * leaves the arm. The fixture installs a controller, then logs entries as "+" and exits as "-" in
 * one string, so one comparison covers both the states visited and their order.
 */
#include "engine/animation/animator.h"

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct AnimatorTest : EngineTest {
  void Use(AnimatorController controller) {
    animator->SetController(std::make_shared<AnimatorController>(std::move(controller)));
    animator->Listen(animator->stateEntered,
                     [this](std::string_view state, int) { calls += fmt::format("+{}", state); });
    animator->Listen(animator->stateExited,
                     [this](std::string_view state, int) { calls += fmt::format("-{}", state); });
  }
  float ArmX() const { return figure->Child(0).LocalPosition().x; }

  Ref<Object> figure = Node("figure", {Node("arm").At({1, 0, 0})}).With<Animator>().Instantiate();
  Ref<Animator> animator = figure->Get<Animator>();
  std::string calls;
};

TEST_F(AnimatorTest, ALongFramePassesThroughEveryStateAndATriggerWaitsForItsTurn) {
  float sampled = -1;
  Use({{{"Base",
         {{"Idle", 1, true},
          {"Turn", 0.05f, false, [&](Object&, float at) { sampled = at; }},
          {"Step", 0.05f},
          {"Run", 1, true},
          {"Dead", 2}},
         {{"Idle", "Turn", "Go"}, {"Turn", "Step"}, {"Step", "Run"}, {"Run", "Dead", "Die"}}}}});
  // No transition out of Idle asks for Die, so the trigger stays set until Run, whose exit needs
  // it.
  animator->SetTrigger("Die");
  RunFor(2);
  EXPECT_EQ(calls, "+Idle");

  animator->SetTrigger("Go");
  // One frame of 0.3 s outlasts Turn and Step (0.05 s each); Turn is still sampled at its very
  // end.
  Frames(1, 0.3);
  EXPECT_EQ(calls, "+Idle-Idle+Turn-Turn+Step-Step+Run-Run+Dead");
  EXPECT_EQ(sampled, 0.05f);
  EXPECT_EQ(animator->ClipLength("Dead"), 2);

  figure->SetActive(false);
  figure->SetActive(true);
  RunFor(1);
  EXPECT_EQ(animator->State(), "Idle");
}

TEST_F(AnimatorTest, LayersBlendByWeightAndWhatIsNotMovedReturnsToRest) {
  const AnimationClip reach = AnimationClip{"Reach", 1}.Move("arm", {{0, {0, 0, 0}}, {1, {8, 0, 0}, Ease::Linear}});
  const AnimationClip hold = AnimationClip{"Hold", 1, true}.Move("arm", {{0, {20, 0, 0}}});
  Use({{{"Base", {reach, {"Rest", 1}}, {{"Reach", "Rest", "", 0.5f}}}, {"Upper", {hold}, {}, 0}}});
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(ArmX(), 4);

  animator->speed = 0;
  animator->SetLayerWeight(1, 0.5f);
  // Speed 0 holds Reach at 4, yet the new weight counts: 4 + (20 - 4) * 0.5 = 12.
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(ArmX(), 12);

  animator->speed = 1;
  animator->SetLayerWeight(1, 0);
  // Reach ends after 1 s; 0.25 s into the 0.5 s fade the arm is halfway from 8 to its rest at 1.
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(ArmX(), 4.5f);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(ArmX(), 1);
}

}  // namespace
}  // namespace engine
