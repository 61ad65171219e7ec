/*
 * Works out what a camera sees and converts points between the world and its picture. A world
 * point goes through the view, then the projection, then the division by w, and comes out in
 * pixels; the way back undoes these steps at a given depth. Cameras and lights stand in the render
 * scene's lists while enabled, and register their fields and methods for inspection.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/type_registry.h"
#include "engine/render/renderer.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFilmWidthMm = 36;

// The constant is there for its initialiser, which registers the types when the program's statics
// are set up.
const bool kInspected = TypeRegistry::AddEngineTypes([](TypeRegistry& types) {
  types.Add<Camera>("engine.Camera")
      .Fields([](Camera& camera) {
        return std::vector{Named("depth", camera.depth),
                           Named("cullingMask", camera.cullingMask),
                           Named("keepsBackground", camera.keepsBackground),
                           Named("fieldOfView", camera.fieldOfView),
                           Named("focalLength", camera.focalLength),
                           Named("orthographic", camera.orthographic),
                           Named("orthographicSize", camera.orthographicSize),
                           Named("nearClip", camera.nearClip),
                           Named("farClip", camera.farClip)};
      })
      .Method("Name", [](Camera& camera) { return camera.object.name; })
      .Method("Enabled", &Camera::Enabled)
      .Live([] { return Engine::Get<World>().All<Camera>(); });
  types.Add<Light>("engine.Light")
      .Fields([](Light& light) {
        return std::vector{Named("intensity", light.intensity), Named("range", light.range)};
      })
      .Method("Name", [](Light& light) { return light.object.name; })
      .Method("Enabled", &Light::Enabled)
      .Live([] { return Engine::Get<World>().All<Light>(); });
});

}  // namespace

// `aspect` is width over height. The tangent of half the angle scales with it, not the angle: 90
// degrees at an aspect of 2 gives about 127, not 180.
float VerticalToHorizontalFov(float vertical, float aspect) {
  return glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * aspect));
}

float HorizontalToVerticalFov(float horizontal, float aspect) {
  return VerticalToHorizontalFov(horizontal, 1 / aspect);
}

// Disabled cameras aren't in the list, so this is the first enabled one with the tag, or null.
Ref<Camera> Camera::Main() {
  for (Camera* camera : Engine::Get<RenderScene>().cameras) {
    if (camera->object.tag == "MainCamera") return camera;
  }
  return nullptr;
}

// The screen counts as at least one pixel each way, which keeps `Aspect` from dividing by zero.
Vec2 Camera::PixelSize() const { return target ? target->Size() : glm::max(ScreenSize(), 1.0f); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// The object's scale is left out, so that distances stay those of the world.
Mat4 Camera::WorldToView() const {
  // The translation is applied to a point first, then the inverse rotation.
  return glm::translate(glm::mat4_cast(glm::inverse(object.Rotation())), -object.Position());
}

Mat4 CameraSettings::ProjectionFor(float aspect) const {
  // Multiplied in from the left, the shift grows with w, so after the division it moves near and
  // far points alike.
  const Mat4 shift = glm::translate(Mat4(1), Vec3(projectionShift, 0));
  if (orthographic) {
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return shift * glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  }
  // A focal length overrides the field of view. It fixes the width seen, so the aspect gives the
  // height: 18 mm is 90 degrees across, and about 53 vertically at an aspect of 2.
  const float vertical = focalLength > 0 ? 2 * std::atan(kFilmWidthMm / 2 / focalLength / aspect)
                                         : glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
  return shift * glm::perspectiveLH_NO(vertical, aspect, nearClip, farClip);
}

Mat4 Camera::Projection() const { return ProjectionFor(Aspect()); }

// Gives the settings that draw one part of a larger picture over a whole target. For a part of 500
// by 500 centred at (750, 250) in a picture of 1000 by 500, the zoom is (2, 1), the centre (0.5,
// 0), and an unshifted camera gets a shift of (-1, 0).
CameraSettings PartOfPicture(CameraSettings whole, Vec2 wholeSize, Rect part) {
  wholeSize = glm::max(wholeSize, 1.0f);
  part.size = glm::max(part.size, 1.0f);
  // The part spans the whole target: what falls in it is drawn larger by `zoom`, about the part's centre.
  const Vec2 zoom = wholeSize / part.size, centre = part.Centre() / wholeSize * 2.0f - 1.0f;
  if (whole.focalLength > 0) {
    // This needs the whole picture's aspect. Left as a focal length, it would later be read with
    // the part's aspect and give another angle.
    whole.fieldOfView = glm::degrees(2 * std::atan(kFilmWidthMm / 2 / whole.focalLength * wholeSize.y / wholeSize.x));
    whole.focalLength = 0;
  }
  // The height seen shrinks with the part's; its width follows from the target's aspect, which is the part's.
  whole.fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(whole.fieldOfView) / 2) / zoom.y));
  whole.orthographicSize /= zoom.y;
  whole.projectionShift = (whole.projectionShift - centre) * zoom;
  return whole;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 seen = WorldToView() * Vec4(world, 1), clip = Projection() * seen;
  // In perspective, w is the depth, and a point level with the camera has no place on the screen.
  if (clip.w == 0) return Vec3(0);
  // The z is the depth in world units, not the clip depth. In perspective a point behind the
  // camera still gets a pixel position, so check that z is positive.
  return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * PixelSize(), seen.z};
}

// `screen.z` is the depth that `WorldToScreen` returns. With a 90 degree view of 100 by 100 pixels
// and no shift, (100, 50) at depth 10 lies 10 to the camera's right and 10 ahead. An orthographic
// view spreads no wider with depth, hence the factor of 1.
Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Mat4 projection = Projection();
  const Vec2 onScreen = Vec2(screen) / PixelSize() * 2.0f - 1.0f - projectionShift;
  const Vec2 across = onScreen / Vec2(projection[0][0], projection[1][1]) * (orthographic ? 1 : screen.z);
  return object.Position() + object.Rotation() * Vec3(across, screen.z);
}

void Camera::OnEnable() {
  Engine::Get<RenderScene>().cameras.push_back(this);
  Engine::Get<Renderer>();
}

// The list holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { std::erase(Engine::Get<RenderScene>().cameras, this); }

void Light::CopyFrom(const Light& source, const CopyMap&) {
  color = source.color;
  intensity = source.intensity;
  range = source.range;
}

void Light::OnEnable() { Engine::Get<RenderScene>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Engine::Get<RenderScene>().lights, this); }

}  // namespace engine
