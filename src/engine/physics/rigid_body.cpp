#include "engine/physics/rigid_body.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

void RigidBody::AddForce(Vec3 force) { velocity += force * static_cast<float>(Time::kFixedStep); }

void RigidBody::CopyFrom(const RigidBody& source, const CopyMap&) {
  useGravity = source.useGravity;
  floorY = source.floorY;
}

// Stepped with the frames so that it looks smooth. The formula is exact, so the path is the same at any frame rate.
void RigidBody::Update() {
  if (!useGravity && velocity == Vec3(0) && angularVelocity == Vec3(0)) return;
  const float seconds = Time::Delta();
  const Vec3 gain = useGravity ? Engine::Get<Physics>().gravity * seconds : Vec3(0);
  Vec3 position = object.Position() + (velocity + gain * 0.5f) * seconds;
  velocity += gain;
  if (floorY && position.y < *floorY) {
    position.y = *floorY;
    velocity.y = 0;
  }
  object.SetPosition(position);

  if (const float spin = glm::length(angularVelocity); spin > 0) {
    const Quat turn = glm::angleAxis(std::min(spin, kFastestSpin) * seconds, angularVelocity / spin);
    object.SetRotation(glm::normalize(turn * object.Rotation()));
  }
}

}  // namespace engine
