#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

// The game is laid out for a portrait phone. These fit it to screens of other shapes.
namespace marvolune {

inline constexpr Vec2 kReferenceScreen{750, 1334};

// Which side of the reference screen a canvas keeps when the screen's shape differs.
enum class ScreenMatch { Hight, Width };

// On a canvas: makes it keep its width or, on a tablet and while `isAutoOn`, its height.
class CanvasAdapter : public Component {
 public:
  // A screen is a tablet's if its long side is at most this many times its short one.
  static constexpr float trigger_ratio = 1.6f;
  static bool isPad();

  void CheckPad(bool isOn) { SetMatch(isOn && isPad() ? ScreenMatch::Hight : ScreenMatch::Width); }
  void SetMatch(ScreenMatch match);
  void SetHight() { SetMatch(ScreenMatch::Hight); }
  void SetWidth() { SetMatch(ScreenMatch::Width); }
  void CopyFrom(const CanvasAdapter& source, const CopyMap&) { isAutoOn = source.isAutoOn; }

  bool isAutoOn = true;

 private:
  void OnAwake() override { CheckPad(isAutoOn); }
};

// The run's fields of view on this screen, from those on the reference screen. In degrees.
namespace CameraAdpater {

float GetStartFov(float fov);
float GetEndFov(float fov);

}  // namespace CameraAdpater

// Shrinks its object to `scalar` on a tablet, once, when it wakes; elsewhere leaves it be.
class Scaler : public Component {
 public:
  void SetScale();
  void CopyFrom(const Scaler& source, const CopyMap&) { scalar = source.scalar; }

  float scalar = 0.8f;

 private:
  void OnAwake() override { SetScale(); }
};

// The same for an element that is moved about the screen.
class UIMover : public Scaler {};

// Scales its object with the size of the screen in pixels: `curScale` on a screen of `curSceen`, following its width
// by the weight `ScaleWithWidth` and its height by the rest. With the defaults, 1080 x 1920 gives 1.44.
class ScaleWith : public Component {
 public:
  void SetScale();
  void CopyFrom(const ScaleWith& source, const CopyMap&) {
    ScaleWithWidth = source.ScaleWithWidth;
    curScale = source.curScale;
    curSceen = source.curSceen;
  }

  float ScaleWithWidth = 1;
  float curScale = 1;
  Vec2 curSceen = kReferenceScreen;

 private:
  void OnAwake() override { SetScale(); }
};

}  // namespace marvolune
