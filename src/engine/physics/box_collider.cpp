/*
 * Finds which boxes a moving box comes to touch, and in what order. Colliders enter one shared
 * list when first enabled; a sensor's sweep tests its own box against that list, then moves its
 * object from contact to contact and tells the listeners. What it touches is remembered between
 * sweeps, so a contact isn't reported again until the boxes part or the other is disabled.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct Colliders {
  std::vector<Ref<BoxCollider>> all;
};

}  // namespace

BoxCollider::Bounds BoxCollider::WorldBounds() const {
  const Mat4& world = object.WorldMatrix();
  // The lengths of the axes give the scale without rotation or sign: a size of 2 under a scale of
  // -3 has a half size of 3.
  const Vec3 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])));
  return {object.ToWorld(centre), size * scale * 0.5f};
}

void BoxCollider::CopyFrom(const BoxCollider& source, const CopyMap&) {
  centre = source.centre;
  size = source.size;
}

void BoxCollider::OnEnable() {
  // Disabling takes nothing off the list, so a second enabling must not add the box again.
  if (std::exchange(_listed, true)) return;
  auto& all = Engine::Get<Colliders>().all;
  std::erase(all, nullptr);
  all.emplace_back(this);
}

void ContactSensor::SweepTo(Vec3 worldPosition) {
  const Vec3 start = Here();
  const Ref<BoxCollider> own = object.Get<BoxCollider>();
  _contacts.clear();
  if (own->IsActiveAndEnabled()) FindContacts(*own, worldPosition - start);

  _sweeping = true;
  for (size_t i = 0; i < _contacts.size() && _sweeping && Alive(); ++i) {
    // A copy, as a listener may sweep again and so refill `_contacts`. That inner sweep leaves
    // `_sweeping` false, which ends this one without its last move.
    const Contact contact = _contacts[i];
    if (!contact.other || !contact.other->IsActiveAndEnabled()) continue;
    if (contact.along > 0) object.SetPosition(Mix(start, worldPosition, contact.along));
    _touching.push_back(contact.other);
    Contain([&] { contactBegan.Dispatch(contact.other); });
  }
  if (std::exchange(_sweeping, false) && worldPosition != start) object.SetPosition(worldPosition);
}

Vec3 ContactSensor::Here() const { return object.Position(); }

void ContactSensor::FindContacts(const BoxCollider& own, Vec3 move) {
  const BoxCollider::Bounds bounds = own.WorldBounds();
  // A sweep that was stopped rests right on the edge of what it met, which must still count as touching.
  constexpr float kSkin = 0.01f;
  const BoxCollider::Bounds padded{bounds.centre, bounds.halfSize + kSkin};
  std::erase_if(_touching, [&](const Ref<BoxCollider>& other) {
    return !other || !other->IsActiveAndEnabled() || !FirstOverlap(padded, Vec3(0), other->WorldBounds());
  });

  for (const Ref<BoxCollider>& other : Engine::Get<Colliders>().all) {
    if (!other || other.Get() == &own || !other->IsActiveAndEnabled()) continue;
    const std::optional<float> along = FirstOverlap(bounds, move, other->WorldBounds());
    if (along && std::ranges::find(_touching, other) == _touching.end()) {
      _contacts.push_back({*along, _contacts.size(), other});
    }
  }
  // The order breaks ties, since this sort doesn't keep equal elements in place.
  std::ranges::sort(_contacts, {}, [](const Contact& contact) { return std::pair(contact.along, contact.order); });
}

// Intersects the spans of the move in which the boxes overlap on each axis. With half sizes of
// 0.5, a gap of 3 and a move of 4 along x, the span is 0.5 to 1, so the answer is 0.5. A move of 2
// just reaches the edge, 1 to 1, and gives none.
std::optional<float> FirstOverlap(BoxCollider::Bounds moving, Vec3 move, BoxCollider::Bounds other) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float gap = other.centre[axis] - moving.centre[axis], reach = other.halfSize[axis] + moving.halfSize[axis];
    if (move[axis] == 0) {
      if (std::abs(gap) >= reach) return std::nullopt;
      continue;
    }
    const float near = (gap - reach) / move[axis], far = (gap + reach) / move[axis];
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
  }
  return enter < leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
