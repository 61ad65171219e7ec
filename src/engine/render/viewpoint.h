#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Material;

// The light that reaches everything a camera sees. The defaults are a studio's, kind to a model seen from -z.
struct Lighting {
  Vec3 towardsKey{-0.45f, 0.75f, -0.5f};
  Color key{0.72f, 0.68f, 0.66f};
  Color fromAbove{0.36f, 0.38f, 0.52f};
  Color fromBelow{0.2f, 0.14f, 0.28f};
};

// Things fade into this colour between two distances from the camera. Its alpha is how far they fade; 0 is no fog.
struct DistanceFog {
  Color color = kClear;
  float start = 20, end = 120;
};

// How the stairs along the edges of shapes are smoothed away.
enum class EdgeSmoothing : uint8_t {
  None,
  // In the finished picture, on its way to the screen: where it changes sharply, it is averaged along the edge.
  Blended,
  // Four samples to a pixel. Finer on thin lines, but each pixel of an edge is blended four times over.
  Multisampled,
};

// What is done to the screen once all cameras have drawn.
struct ScreenEffects {
  EdgeSmoothing smoothEdges = EdgeSmoothing::None;
  float glow = 0;         // The strength of the bloom around colours brighter than 1; 1 is usual.
  bool wideGlow = false;  // Adds a far-reaching haze to it.
  float colorFringe = 0;  // Pulls red and blue apart towards the corners, by this share of the screen; 0.003 is usual.
  float colorShift = 0;   // Pulls them apart sideways everywhere.

  bool operator==(const ScreenEffects&) const = default;
};

// The three render qualities.
inline constexpr ScreenEffects kLowEffects{};
inline constexpr ScreenEffects kHighEffects{.smoothEdges = EdgeSmoothing::Blended, .glow = 1};
inline constexpr ScreenEffects kUltraEffects{
    .smoothEdges = EdgeSmoothing::Multisampled, .glow = 1.15f, .wideGlow = true, .colorFringe = 0.003f};

struct PointLight {
  Vec3 position{0};
  float range = 0;
  Color color;
};

// One camera's look at the world, as the renderer needs it.
struct Viewpoint {
  static constexpr int kMaxLights = 4;

  Mat4 worldToView{1};
  Mat4 projection{1};
  Vec2 pixels{1};
  float seconds = 0;
  Lighting lighting;
  DistanceFog fog;
  const Material* sky = nullptr;
  std::array<PointLight, kMaxLights> lights;
  int lightCount = 0;
};

}  // namespace engine
