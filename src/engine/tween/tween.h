#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
struct RunningTween;

// A value on its way to another. It ends with its target, but goes on while the target is inactive.
// Dropping the handle leaves it running.
//
//   tween::Scale(object, 1.2f, 0.1f).Eased(Ease::OutBack).OnComplete(Bind(&Star::Settle));
//
// The start value is read when the tween begins to move, so delayed tweens follow on from one another.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // `apply` gets the eased progress, from 0 to 1, once a frame.
  Tween(const Tracked& target, float seconds, std::function<void(float)> apply);

  // `OutQuad` unless set.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween Looped(int passes) const;
  // Every second pass runs backwards.
  Tween BackAndForth(int passes) const;
  // Ignores the time scale.
  Tween Unscaled() const;
  // Not called for a tween that is killed, or whose target goes first.
  Tween OnComplete(Action action) const;

  bool Running() const;
  // Stops it where it is.
  void Kill() const;
  // Jumps to its end and completes it.
  void Finish() const;

 private:
  std::weak_ptr<RunningTween> _tween;
};

namespace tween {

// Stops the tweens whose target this is. Those of an object's place, scale and rectangle have the object as target.
void KillAll(const Tracked& target);

// For anything else: `tween::Value(*this, 0.0f, 1.0f, 0.3f, [this](float fill) { ... })`.
template <class T, class Set>
Tween Value(const Tracked& target, T from, T to, float seconds, Set set) {
  return Tween(target, seconds, [=](float t) { set(Mix(from, to, t)); });
}

// From the present value: `tween::To(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.2f)`.
template <class Target, class Get, class Set, class T>
Tween To(Target& target, Get get, Set set, T to, float seconds) {
  return Tween(target, seconds, [=, &target, from = std::optional<T>()](float t) mutable {
    if (!from) from = std::invoke(get, target);
    std::invoke(set, target, Mix(*from, to, t));
  });
}

// The same for a data member: `tween::To(*image, &Image::fillAmount, 1.0f, 0.2f)`.
template <class Target, class Class, class T>
Tween To(Target& target, T Class::*member, std::type_identity_t<T> to, float seconds) {
  return To(
      target, member, [member](Target& self, T value) { self.*member = value; }, to, seconds);
}

Tween Move(Object& object, Vec3 worldPosition, float seconds);
Tween LocalMoveX(Object& object, float x, float seconds);
Tween AnchoredMove(Object& object, Vec2 position, float seconds);
Tween AnchoredMoveX(Object& object, float x, float seconds);
Tween Scale(Object& object, Vec3 scale, float seconds);
Tween Scale(Object& object, float scale, float seconds);

}  // namespace tween
}  // namespace engine
