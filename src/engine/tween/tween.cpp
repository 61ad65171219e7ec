/*
 * Moves values over time. The `Tween` constructor adds a shared `RunningTween` to the list of the
 * `Tweener` system, and the handle keeps only a weak pointer to it, so its setters do nothing once
 * the tween has left the list. `Step` advances the listed tweens and then drops those that are
 * over or have lost their target. The functions in `tween` all come down to `To`, with a getter
 * and a setter for the property.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

struct RunningTween {
  Ref<const Tracked> target;
  double seconds;
  std::function<void(float)> apply;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  double elapsed = 0;  // negative during the delay
  int passes = 1;
  bool backAndForth = false, unscaled = false, over = false;

  bool Running() const { return !over && target; }

  // With `seconds` 0.5 and 0.7 elapsed, `pass` is 1 and `t` 0.4; back and forth, that odd pass
  // eases 0.6 instead.
  void Advance() {
    // Frame times add up with rounding errors; without the slack a sum just short of the end would
    // cost another frame.
    constexpr double kSlackSeconds = 1e-6;
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < 0) return;
    // A length of 0 must finish here, before the divisions below, even if the tween is to run
    // forever.
    if (seconds <= 0 || (passes != Tween::kForever && elapsed + kSlackSeconds >= seconds * passes)) return Finish();
    const double pass = std::floor(elapsed / seconds);
    const float t = static_cast<float>(elapsed / seconds - pass);
    apply(Eased(ease, backAndForth && std::fmod(pass, 2) == 1 ? 1 - t : t));
  }

  void Finish() {
    // Set before the callbacks, so that a `Finish` on the handle from within them does nothing.
    over = true;
    // An even number of passes there and back ends at the start: 2 give 0, 3 give 1.
    apply(backAndForth && passes % 2 == 0 ? 0 : 1);
    // `apply` may have destroyed the target, so it is checked again.
    if (onComplete && target) onComplete();
  }
};

namespace {

struct Tweener : System {
  Tweener() : System({Phase::Tweens}) {}

  void Step(Phase) override {
    // Callbacks may start tweens, which grows the list: hence the index, and a count taken
    // beforehand that leaves new ones for the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      RunningTween& tween = *tweens[i];
      try {
        if (tween.Running()) tween.Advance();
      } catch (...) {
        // A tween that throws ends without completing, and the others go on.
        tween.over = true;
        LogCurrentException();
      }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Running(); });
  }
  void Shutdown() override { tweens.clear(); }

  std::vector<std::shared_ptr<RunningTween>> tweens;
};

Tween LocalMoveAlong(int axis, Object& object, float to, float seconds) {
  // Reads the whole position anew at each step and changes one axis, so tweens along different
  // axes can run together.
  const auto set = [axis](Object& self, float value) {
    Vec3 position = self.LocalPosition();
    position[axis] = value;
    self.SetLocalPosition(position);
  };
  return tween::To(
      object, [axis](Object& self) { return self.LocalPosition()[axis]; }, set, to, seconds);
}

Tween AnchoredMoveAlong(int axis, Object& object, float to, float seconds) {
  const auto set = [axis](Object& self, float value) {
    Vec2 position = self.Rectangle().AnchoredPosition();
    position[axis] = value;
    self.Rectangle().SetAnchoredPosition(position);
  };
  return tween::To(
      object, [axis](Object& self) { return self.Rectangle().AnchoredPosition()[axis]; }, set, to, seconds);
}

Tween OfRectangle(Object& object, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 to,
                  float seconds) {
  return tween::To(
      object, [get](Object& self) { return (self.Rectangle().*get)(); },
      [set](Object& self, Vec2 value) { (self.Rectangle().*set)(value); }, to, seconds);
}

}  // namespace

Tween::Tween(const Tracked& target, float seconds, std::function<void(float)> apply)
    : _tween(Engine::Get<Tweener>().tweens.emplace_back(
          std::make_shared<RunningTween>(Ref<const Tracked>(target), seconds, std::move(apply)))) {}

Tween Tween::Eased(Ease ease) const {
  if (const auto tween = _tween.lock()) tween->ease = ease;
  return *this;
}

// Sets the clock back to before 0, so on a tween already under way it also starts the movement
// over.
Tween Tween::Delayed(float seconds) const {
  if (const auto tween = _tween.lock()) tween->elapsed = -seconds;
  return *this;
}

// Counts all passes, not the repeats: 1 plays it once.
Tween Tween::Looped(int passes) const {
  if (const auto tween = _tween.lock()) tween->passes = passes;
  return *this;
}

Tween Tween::BackAndForth(int passes) const {
  if (const auto tween = _tween.lock()) tween->backAndForth = true;
  return Looped(passes);
}

Tween Tween::Unscaled() const {
  if (const auto tween = _tween.lock()) tween->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto tween = _tween.lock()) tween->onComplete = std::move(action);
  return *this;
}

bool Tween::Running() const {
  const auto tween = _tween.lock();
  return tween && tween->Running();
}

void Tween::Kill() const {
  if (const auto tween = _tween.lock()) tween->over = true;
}

// Works during the delay too, and ends a tween that runs forever at 1.
void Tween::Finish() const {
  if (Running()) _tween.lock()->Finish();
}

namespace tween {

void KillAll(const Tracked& target) {
  // Only marks them and leaves the list as it is, so a callback may call this while `Step` walks
  // it.
  for (const auto& tween : Engine::Get<Tweener>().tweens) {
    if (tween->target.Get() == &target) tween->over = true;
  }
}

Tween Move(Object& object, Vec3 worldPosition, float seconds) {
  return To(object, &Object::Position, &Object::SetPosition, worldPosition, seconds);
}

Tween LocalMoveX(Object& object, float x, float seconds) { return LocalMoveAlong(0, object, x, seconds); }

Tween AnchoredMove(Object& object, Vec2 position, float seconds) {
  return OfRectangle(object, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween AnchoredMoveX(Object& object, float x, float seconds) { return AnchoredMoveAlong(0, object, x, seconds); }

Tween Scale(Object& object, Vec3 scale, float seconds) {
  return To(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween Scale(Object& object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }

}  // namespace tween
}  // namespace engine
