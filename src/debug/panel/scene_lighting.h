#pragma once

#include "engine/core/json.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
struct Lighting;
}  // namespace engine

namespace marvolune {

// The lighting of the scene's cameras, for the developers to look at and to try without the light from around.
struct SceneLighting {
  static Json ToJson(const engine::Lighting& lighting);
  // Takes away the camera's light from above and below, or gives back what it had; true while that light is on.
  static bool SwitchEnvironment(engine::Camera& camera);
};

}  // namespace marvolune
