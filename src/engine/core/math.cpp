/*
 * Converts between Euler angles and quaternions, and from doubles to integers without the
 * undefined behaviour of an out-of-range cast. The `int` roundings all end in `TruncateToInt`,
 * which handles NaN and the limits.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace engine {

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where `asin` would give NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
  const bool vertical = std::abs(sinPitch) > 0.99999f;
  const Vec3 angles{std::asin(sinPitch), vertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                    vertical ? 0 : std::atan2(m[0][1], m[1][1])};
  // `atan2` gives -180 to 180; -90 becomes 270 here.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // INT64_MAX has no exact double and would round up to 2^63, so the upper end is tested and not
  // clamped.
  return value >= 0x1p63 ? INT64_MAX : static_cast<int64_t>(std::max(value, -0x1p63));
}

}  // namespace engine
