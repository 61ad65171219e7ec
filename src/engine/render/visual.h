#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Light;
class RenderQueue;
class Visual;

// Everything that is switched on and matters to a picture, so that drawing never walks the scene tree.
struct RenderScene {
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Visual*> visuals;  // In no order.
  // Looks have their own chance: an added sparkle must not change the course of a seeded game.
  uint32_t nextSeed = 0;
};

// Something that cameras see, if its object's layer is in their mask.
class Visual : public Component {
 public:
  // Called for each camera, and only when a picture is really drawn.
  virtual void Gather(RenderQueue& queue) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  size_t _place = 0;
};

}  // namespace engine
