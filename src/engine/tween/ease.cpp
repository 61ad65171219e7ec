#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // dips by a tenth of the way
  return t * t * ((kPull + 1) * t - kPull);
}

// Three hops, each twice as long as the last, and then half of a fourth that ends at its top.
float Bounce(float t) {
  constexpr float kLengthInHops = 11;
  const float x = t * kLengthInHops;
  float start = 0, length = 1;
  for (; length < 8 && x > start + length; length *= 2) start += length;
  return (x - start) * (start + length - x) / 16;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuint: return Quad(t) * Cubic(t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
  }
  return t;
}

}  // namespace engine
