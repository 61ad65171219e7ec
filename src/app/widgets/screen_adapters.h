#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

// The game is laid out for a portrait phone. These fit it to screens of other shapes.
namespace marvolune {

inline constexpr Vec2 kReferenceScreen{750, 1334};

enum class ScreenMatch { Hight, Width };

// On a canvas: makes it keep its width or, on a tablet, its height.
class CanvasAdapter : public Component {
 public:
  // A screen is a tablet's if its long side is at most this many times its short one.
  static constexpr float trigger_ratio = 1.6f;
  static bool isPad();

  void CheckPad(bool isOn) { SetMatch(isOn && isPad() ? ScreenMatch::Hight : ScreenMatch::Width); }
  void SetMatch(ScreenMatch match);
  void SetWidth() { SetMatch(ScreenMatch::Width); }

  bool isAutoOn = true;

 private:
  void OnAwake() override { CheckPad(isAutoOn); }
};

// The run's fields of view on this screen, from those on the reference screen. In degrees.
namespace CameraAdpater {

float GetStartFov(float fov);
float GetEndFov(float fov);

}  // namespace CameraAdpater

// Shrinks its object on a tablet.
class Scaler : public Component {
 public:
  void SetScale();
  void CopyFrom(const Scaler& source, const CopyMap&) { scalar = source.scalar; }

  float scalar = 0.8f;

 private:
  void OnAwake() override { SetScale(); }
};

// Scales its object with the size of the screen in pixels.
class ScaleWith : public Component {
 public:
  void SetScale();

  float ScaleWithWidth = 1;  // the weight of the width; the rest goes to the height
  float curScale = 1;        // on a screen of `curSceen`
  Vec2 curSceen = kReferenceScreen;

 private:
  void OnAwake() override { SetScale(); }
};

}  // namespace marvolune
