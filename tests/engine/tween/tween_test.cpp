/*
 * Checks that easing curves have no jumps and that tweens on one object chain, swing, finish and
 * die as asked. Time is stepped by Frames(count, seconds), so four frames of 0.25 make one second
 * and positions can be worked out by hand.
 */
#include "engine/tween/tween.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct TweenTest : EngineTest {
  float X() const { return object->LocalPosition().x; }

  Ref<Object> object = Object::Create("mover");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [&](int i) { return Eased(static_cast<Ease>(ease), i / 1000.0f); };
      ASSERT_NEAR(at(step), at(step + 1), 0.01f) << "ease " << ease << " at " << step;
    }
  }
}

TEST_F(TweenTest, ADelayedTweenFollowsOnFromTheOneBefore) {
  tween::LocalMoveX(*object, 8, 1).OnComplete(count);
  // Starts from where the object is when the delay ends. At 1.5 s it is halfway from 8 to 4, so at
  // 6; starting from 0 it would be at 2.
  tween::LocalMoveX(*object, 4, 1).Eased(Ease::Linear).Delayed(1).OnComplete(count);
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(X(), 6);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(X(), 6);
  EXPECT_EQ(completions, 1);
  Frames(9, 0.25);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, BackAndForthEndsWhereItBegan) {
  const Tween swing = tween::LocalMoveX(*object, 4, 1).Eased(Ease::Linear).BackAndForth(2);
  // One second out to 4, then a quarter of the way back: 3.
  Frames(5, 0.25);
  EXPECT_FLOAT_EQ(X(), 3);
  swing.Finish();
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
  tween::LocalMoveX(*object, 8, 1).OnComplete(count);
  Frames(2, 0.25);
  tween::KillAll(*object);
  tween::Scale(*object, 2, 1).OnComplete(count);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(X(), 6);
  object->Destroy();
  // Two seconds, longer than either tween had left to run.
  Frames(8, 0.25);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
