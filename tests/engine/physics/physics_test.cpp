/*
 * Checks which boxes a moving contact sensor reports and in what order, and where a thrown body
 * flies and lands. The fixture's sensor appends each touched object's name to one string, which
 * the tests compare after its moves. Touching "wall" stops the sweep from inside the callback.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct PhysicsTest : EngineTest {
  void SetUp() override {
    sensor->Listen(sensor->contactBegan, [this](Ref<BoxCollider> other) {
      touched += other->object.name + " ";
      if (other->object.name == "wall") sensor->StopSweep();
    });
  }
  static Ref<Object> Box(std::string name, Vec3 position) {
    return Node(name).At(position).With<BoxCollider>().Instantiate();
  }

  Ref<ContactSensor> sensor = Box("runner", {0, 0, 0})->Add<ContactSensor>();
  std::string touched;
};

TEST_F(PhysicsTest, ASweepReportsInOrderAlongThePathAndCanBeStopped) {
  Box("behind", {0, 0, 30});
  Box("wall", {0, 0, 20});
  Box("beside", {1, 0, 5});
  Box("off", {0, 0, 7})->Get<BoxCollider>()->SetEnabled(false);
  // At x 0.9 it overlaps the path by 0.1; at x 1 the faces only meet.
  Box("cube", {0.9f, 0, 10});

  sensor->SweepTo({0, 0, 40});
  Frames(5);
  EXPECT_EQ(touched, "cube wall ");
  EXPECT_FLOAT_EQ(sensor->object.Position().z, 19);

  sensor->SweepTo({0, 0, 40});
  EXPECT_EQ(touched, "cube wall behind ");
}

TEST_F(PhysicsTest, AJumpTouchesOnlyWhatIsAtItsEndAndOnlyOnce) {
  Box("passed", {0, 0, 5});
  const auto cube = Box("cube", {0, 0, 10});
  sensor->object.SetPosition({0, 0, 10});
  Frames(5);
  EXPECT_EQ(touched, "cube ");

  // Moving it away ends the contact, so the sweep reports it again.
  cube->SetPosition({0, 0, 15});
  sensor->SweepTo({0, 0, 20});
  EXPECT_EQ(touched, "cube cube ");
}

TEST_F(PhysicsTest, AThrownBodyTakesTheSamePathAtAnyFrameRateAndLands) {
  for (const int framesPerSecond : {10, 144}) {
    const auto body = Object::Create("half")->Add<RigidBody>();
    body->floorY = 0;
    body->AddForce({100, 500, 0});
    Frames(framesPerSecond, 1.0 / framesPerSecond);
    // After one second: 500 of force gives 10 up, less 9.81 / 2 of fall.
    EXPECT_LT(glm::distance(body->object.Position(), Vec3(2, 10 - 9.81f / 2, 0)), 1e-3f);
    RunFor(2);
    EXPECT_EQ(body->object.Position().y, 0);
  }
}

}  // namespace
}  // namespace engine
