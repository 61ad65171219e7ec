#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A box that can be touched and stops nothing. It follows its object's place and scale, but stays upright.
class BoxCollider : public Component {
 public:
  struct Bounds {
    Vec3 centre, halfSize;
  };
  Bounds WorldBounds() const;

  void CopyFrom(const BoxCollider& source, const CopyMap& copies);

  Vec3 centre{0}, size{1};

 private:
  void OnEnable() override;

  bool _listed = false;
};

// Reports the colliders that its object's own `BoxCollider` comes to touch: at each fixed step, and along a sweep.
class ContactSensor : public Component {
 public:
  // Moves the object in a straight line, halting at each collider on the way, nearest first, to report it.
  // Any other move is a jump, and touches only what is there at its end.
  void SweepTo(Vec3 worldPosition);
  // For a listener: ends the sweep where the contact began.
  void StopSweep() { _sweeping = false; }

  Signal<Ref<BoxCollider>> contactBegan;

 private:
  struct Contact {
    float along;  // from 0 to 1
    size_t order;
    Ref<BoxCollider> other;
  };

  void FixedUpdate() override { SweepTo(Here()); }
  Vec3 Here() const;
  void FindContacts(const BoxCollider& own, Vec3 move);

  std::vector<Ref<BoxCollider>> _touching;
  std::vector<Contact> _contacts;
  bool _sweeping = false;
};

// How far along `move`, from 0 to 1, the moving box first overlaps the other. Boxes that only graze don't.
std::optional<float> FirstOverlap(BoxCollider::Bounds moving, Vec3 move, BoxCollider::Bounds other);

}  // namespace engine
