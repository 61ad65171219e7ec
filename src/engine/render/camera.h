#pragma once

#include <cstdint>

#include "engine/render/material.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr uint32_t kAllLayers = ~0u;
constexpr uint32_t LayerBit(int layer) { return 1u << (layer & 31); }

// Between the two fields of view of a picture whose width is `aspect` times its height. In degrees.
float HorizontalToVerticalFov(float horizontal, float aspect);
float VerticalToHorizontalFov(float vertical, float aspect);

struct CameraSettings {
  // Cameras draw from the lowest depth to the highest; those with a target before those without.
  float depth = 0;
  uint32_t cullingMask = kAllLayers;
  // Null is the screen.
  std::shared_ptr<RenderTexture> target;

  // Behind everything lies the sky or, without one, the background; unless the camera keeps what earlier ones drew.
  MaterialPtr sky;
  Color background = kClear;
  bool keepsBackground = false;

  float fieldOfView = 60;  // Vertical, in degrees.
  // Above 0 it overrides the field of view: millimetres, for a 36 mm film that spans the picture's width.
  float focalLength = 0;
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height of what it sees.
  float nearClip = 0.3f, farClip = 1000;
  // Slides the picture without moving the camera; the screen is 2 wide and 2 high.
  Vec2 projectionShift{0};

  // Onto a picture whose width is `aspect` times its height.
  Mat4 ProjectionFor(float aspect) const;

  Lighting lighting;
  DistanceFog fog;
  // Those of the last camera that draws to the screen hold for all of them.
  ScreenEffects effects = kHighEffects;
};

// The settings that draw only `part` of the picture that `whole` draws on `wholeSize` pixels (`part` in pixels from the
// lower left corner), into a target of the part's size: each thing stands where it stands in the whole picture, pixel
// for pixel. A small target then serves a model that covers only a corner of the screen.
CameraSettings PartOfPicture(CameraSettings whole, Vec2 wholeSize, Rect part);

// Looks along its object's +z.
class Camera : public Component, public CameraSettings {
 public:
  // The first running camera whose object is tagged "MainCamera", or none.
  static Ref<Camera> Main();

  // Of its target, or of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;

  // A screen point is pixels from the lower left corner, with the distance in front of the camera as z.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;

  Mat4 WorldToView() const;
  Mat4 Projection() const;

  void CopyFrom(const Camera& source, const CopyMap&) { CameraSettings::operator=(source); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Shines in all directions, on the lit materials seen by cameras whose mask has its layer. Each camera uses the
// nearest four, and each costs time for every lit pixel: they are for flashes, not for lighting a scene.
class Light : public Component {
 public:
  void CopyFrom(const Light& source, const CopyMap&);

  Color color;
  float intensity = 1;
  float range = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
