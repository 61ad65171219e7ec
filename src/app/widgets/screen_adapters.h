#pragma once

#include "engine/core/math.h"
#include "kit/prelude.h"

// The game is laid out for a portrait phone. These fit it to screens of other shapes.
namespace marvolune {

inline constexpr Vec2 kReferenceScreen{750, 1334};

// Whether the screen is a tablet's.
struct CanvasAdapter {
  // A screen is a tablet's if its long side is at most this many times its short one.
  static constexpr float trigger_ratio = 1.6f;
  static bool isPad();
};

// The run's fields of view on this screen, from those on the reference screen. In degrees.
namespace CameraAdpater {

float GetStartFov(float fov);
float GetEndFov(float fov);

}  // namespace CameraAdpater

}  // namespace marvolune
