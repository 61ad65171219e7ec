/*
 * Describes five particle effects and registers each under a weapon path and a decoration path. A
 * setup function fills in a particle system, `Effect` wraps it in a node, and the registered
 * closure ties the two together, so a new effect needs one function and one entry in the table.
 */
#include <functional>

#include "engine/render/particle_system.h"
#include "store/item_model_parts.h"

namespace marvolune {
namespace {

namespace c = kit::color;

// Particles along a blade, in the weapon's own space.
Node Effect(std::string name, std::function<void(ParticleSystem&)> setup) {
  // The lift sits on the child, so whoever places the root can set its position without losing it.
  return Node(std::move(name), {Node("Particles").At({0, 0.55f, 0}).With<ParticleSystem>(std::move(setup))});
}

// Gravity points up here, so the embers rise, and they shrink towards a fifth of their size.
void Embers(ParticleSystem& embers) {
  embers.rate = 26;
  embers.area = {0.1f, 0.8f, 0.05f};
  embers.inWorldSpace = true;
  embers.lifetime = {0.4f, 0.9f};
  embers.speed = {0.3f, 1.2f};
  embers.gravity = {0, 1.5f, 0};
  embers.size = {0.03f, 0.07f};
  embers.endScale = 0.2f;
  embers.startColor = Color::Hex(0xFF8A3C).Scaled(2.2f);
  embers.otherColor = Color::Hex(0xFFD23C).Scaled(2.2f);
}

// The slight downward pull makes the flakes sink, and the spin range spans zero, so they turn
// either way.
void Frost(ParticleSystem& frost) {
  frost.material = ParticleMaterial(ParticleShape::Sparkle);
  frost.rate = 14;
  frost.area = {0.12f, 0.8f, 0.06f};
  frost.inWorldSpace = true;
  frost.lifetime = {0.6f, 1.2f};
  frost.speed = {0.1f, 0.4f};
  frost.gravity = {0, -0.8f, 0};
  frost.size = {0.04f, 0.09f};
  frost.spin = {-90, 90};
  frost.startColor = kIce.Scaled(2);
}

// High rate but very short life: 30 times a mean of 0.14 leaves only about 4 sparks alive at once.
void Sparks(ParticleSystem& sparks) {
  sparks.material = ParticleMaterial(ParticleShape::Sparkle);
  sparks.rate = 30;
  sparks.area = {0.08f, 0.8f, 0.04f};
  sparks.lifetime = {0.08f, 0.2f};
  sparks.speed = {1, 3};
  sparks.size = {0.04f, 0.1f};
  sparks.stretch = 0.02f;
  sparks.startColor = kVolt.Scaled(2.4f);
  sparks.otherColor = kWhite.Scaled(2.4f);
}

// No gravity is set, and the start speeds are the lowest of the five, so the dust hardly leaves
// the blade.
void Stardust(ParticleSystem& dust) {
  dust.material = ParticleMaterial(ParticleShape::Sparkle);
  dust.rate = 18;
  dust.area = {0.1f, 0.8f, 0.05f};
  dust.inWorldSpace = true;
  dust.lifetime = {0.5f, 1};
  dust.speed = {0.05f, 0.3f};
  dust.size = {0.03f, 0.08f};
  dust.spin = {-120, 120};
  dust.startColor = c::kGold.Scaled(2.2f);
  dust.otherColor = c::kViolet.Scaled(2.2f);
}

// The one effect that asks for transparent blending, and its colours stay unscaled where the
// others multiply theirs.
void Petals(ParticleSystem& petals) {
  petals.material = ParticleMaterial(ParticleShape::Disc, Blend::Transparent);
  petals.rate = 8;
  petals.area = {0.15f, 0.4f, 0.1f};
  petals.inWorldSpace = true;
  petals.lifetime = {0.8f, 1.4f};
  petals.speed = {0.2f, 0.5f};
  petals.gravity = {0, -0.6f, 0};
  petals.size = {0.05f, 0.08f};
  petals.spin = {-180, 180};
  petals.startColor = Color::Hex(0xFF7FA8);
  petals.otherColor = Color::Hex(0xFFC2D6);
}

}  // namespace

void AddItemEffectTemplates() {
  const std::pair<const char*, void (*)(ParticleSystem&)> effects[] = {
      {"Embers", Embers}, {"Frost", Frost}, {"Sparks", Sparks}, {"Stardust", Stardust}, {"Petals", Petals}};
  for (const auto& [name, setup] : effects) {
    // The closure copies two pointers, to a literal and to a function. Both outlive the local
    // table, so it may run long after this returns.
    Resources::AddTemplate(std::string("Model/Weapon/Effect/") + name, [name, setup] { return Effect(name, setup); });
    Resources::AddTemplate(std::string("Model/Decoration/Effect/") + name,
                           [name, setup] { return Effect(name, setup); });
  }
}

}  // namespace marvolune
