/*
 * Checks the axis conventions of rotations and the edge cases of casting floating-point values to
 * int.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndAnglesComeBack) {
  EXPECT_LT(glm::distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // The second set lies outside -180 to 180, so 340 has to come back as 340 and not as the
  // equivalent -20.
  for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(340, 200, 95)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 1e-2f);
  }
}

TEST(Math, CastsRoundTiesToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(FloorToInt(-1e30), INT_MIN);
  EXPECT_EQ(CeilToInt(INFINITY), INT_MAX);
  EXPECT_EQ(TruncateToInt(NAN), 0);
}

}  // namespace
}  // namespace engine
