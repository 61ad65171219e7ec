#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// The world's settings: `Engine::Get<Physics>()`.
struct Physics {
  Vec3 gravity{0, -9.81f, 0};
};

// Lets an object fly and spin freely, with a mass of 1. It meets nothing but its own floor.
class RigidBody : public Component {
 public:
  // Faster spins only flicker.
  static constexpr float kFastestSpin = 7;

  // A push that lasts for one fixed step: a force of 50 adds 1 unit a second.
  void AddForce(Vec3 force);

  void CopyFrom(const RigidBody& source, const CopyMap& copies);

  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // radians a second
  bool useGravity = true;
  // The height in the world at which a fall ends.
  std::optional<float> floorY;

 private:
  void Update() override;
};

}  // namespace engine
