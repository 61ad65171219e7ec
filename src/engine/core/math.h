#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

// Space is left-handed: +x is screen right, +y up, +z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Channels run from 0 to 1 (beyond for light that glows), in sRGB and not multiplied by alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The same colour, brighter or darker.
  constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{0}, size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Centre() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b) {
  const Vec2 min = glm::min(a.min, b.min);
  return {min, glm::max(a.Max(), b.Max()) - min};
}
// What both cover; of no size where they don't meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `Mix` goes on past its ends; `Lerp` stops at them.
template <class T>
T Mix(const T& from, const T& to, float t) {
  return static_cast<T>(from + (to - from) * t);
}
inline Color Mix(const Color& from, const Color& to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
inline Quat Mix(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Turns about z, then x, then y. Euler({0, 90, 0}) turns forward into right.
Quat Euler(Vec3 degrees);
// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);

// These saturate at the ends of `int` and give 0 for a NaN. `RoundToInt` rounds ties to even: 2.5 gives 2.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int64_t TruncateToInt64(double value);

// A sum that stops at the ends of its type, for counts that come from outside and may already stand at one.
template <class Integer>
constexpr Integer AddSaturated(Integer value, Integer amount) {
  Integer sum;
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

}  // namespace engine
