#pragma once

#include <array>
#include <limits>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"
#include "engine/scene/node.h"

namespace engine {

enum class ParticleShape { Glow, Disc, Ring, Sparkle, Square };

// The shared material that draws particles of this shape. All systems with one material make one draw call.
MaterialPtr ParticleMaterial(ParticleShape shape, Blend blend = Blend::Additive);

// Each particle picks its own value between the two.
struct Spread {
  constexpr Spread(float value) : from(value), to(value) {}
  constexpr Spread(float from, float to) : from(from), to(to) {}

  float from, to;
};

// Times are in seconds, and lengths in the units of the system's object.
struct ParticleSettings {
  MaterialPtr material;  // Null is an additive glow.
  MeshPtr mesh;          // With one, particles are tumbling copies of it instead of flat pictures.

  bool playOnEnable = true;
  float delay = 0;
  int burst = 0;                                            // This many at once, and then
  float rate = 0;                                           // this many a second,
  float duration = std::numeric_limits<float>::infinity();  // for so long.
  bool prewarm = false;                                     // Starts as if it had been running for a lifetime.
  bool inWorldSpace = false;                                // Particles stay behind when the object moves on.

  Spread lifetime = 1;
  Vec3 area{0};      // They start anywhere in a box of this size,
  float radius = 0;  // and this far along their way.
  Vec3 direction = kUp;
  // How far from the direction they may fly, in degrees: 180 is everywhere, {90, 90} a flat ring.
  Spread angle = {0, 180};
  Spread speed = 0;
  float drag = 0;  // With 1, speed falls to a third in a second.
  Vec3 gravity{0};

  Spread size = 0.2f;
  float endScale = 1;           // What the size is multiplied by at the end; most of the change comes early.
  Spread spin = 0;              // Degrees a second. A particle that spins also starts at any angle.
  float stretch = 0;            // Draws it as a streak, as long as it flies in this time.
  bool facesDirection = false;  // Lies across `direction` instead of facing the camera: a ring on the floor.

  Color startColor;
  std::optional<Color> otherColor;   // Each particle takes a mix of the two.
  Color endTint;                     // What the colour is multiplied by at the end.
  float fadeIn = 0, fadeOut = 0.5f;  // Shares of the lifetime.
};

// Sparks, dust and shards. Nothing is simulated: where a particle is follows from its number and its age,
// so a system costs next to nothing until it is drawn, and a changed setting shows on the live particles too.
class ParticleSystem : public Visual, public ParticleSettings {
 public:
  // These three also reach the systems below this one. Playing again leaves earlier particles to live out their
  // time; an endless system that is already playing just goes on.
  void Play();
  void Stop();
  // Stops, and removes the live particles.
  void Clear();
  // Whether it has particles, or will have.
  bool IsPlaying() const;

  void Gather(RenderQueue& queue) const override;
  void CopyFrom(const ParticleSystem& source, const CopyMap&) { ParticleSettings::operator=(source); }

 private:
  struct Emission {
    double start = 0, end = -std::numeric_limits<double>::infinity();
    uint32_t seed = 0;
    Mat4 toWorld{1};
  };
  struct Waypoint {
    double time = 0;
    Vec3 position{0};
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  void End();
  void Forget() { _emissions = {}; }
  Vec3 PositionAt(double time) const;
  void GatherParticle(RenderQueue& queue, const Material& shown, const Mat4& toWorld, uint32_t seed, float age) const;

  std::array<Emission, 6> _emissions;  // The newest first.
  std::vector<Waypoint> _path;         // Where a stream in world space has been, the oldest first.
  bool _justBegun = false;
};

// The template of an object with a particle system. Name the settings in the order in which they are declared.
Node ParticleNode(std::string name, ParticleSettings settings);

}  // namespace engine
