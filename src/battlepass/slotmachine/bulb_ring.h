#pragma once

#include <vector>

#include "battlepass/slotmachine/slot_rules.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Image;
}

namespace marvolune {

// The light bulbs round a lucky draw, its children in order round the ring. At rest they alternate; during a spin a
// comet chases round them, slowing as the spin does; after it they flash together, then rest again.
class BulbRing : public Component {
 public:
  static constexpr int kLooks = 5;  // from the brightest to unlit

  float shineFreequence = 0.3f;  // seconds a step, at rest and in the flash
  float ShineTime = 1.6f;        // seconds of the flash

  void Alternate();
  void Chase();
  // Ends a chase with the flash, which leads back to rest.
  void Flash();
  // The whole ring lit for `seconds`, then the flash.
  void AllLight(float seconds);
  // Ends what runs, and the bulbs keep the looks they have.
  void Hold() { _running.Stop(); }

 private:
  void OnAwake() override;
  void OnEnable() override { Alternate(); }
  void Show(const std::vector<int>& looks);
  void Run(Routine routine);
  Routine Alternating();
  Routine Chasing();
  // Plays the steps, then rests.
  Routine Playing(std::vector<LookStep> steps);

  std::vector<Ref<Image>> _bulbs;
  std::vector<SpritePtr> _looks;
  RoutineHandle _running;
};

// `count` bulbs spaced evenly round the edge of a rectangle, clockwise from its top left corner.
Node BulbRingTemplate(std::string name, int count, Vec2 size);

}  // namespace marvolune
