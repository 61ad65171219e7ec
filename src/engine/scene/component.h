#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/owner.h"

namespace engine {

class Object;
class RectTransform;
class CopyMap;

// One ability of an object. Made by `Object::Add` or a template's `With`; owned by the object.
//
// When an object is copied, each component starts fresh. One that has settings to carry over declares a public
// `void CopyFrom(const Self& source, const CopyMap& copies)`; one that must stay behind sets `kCopied` to false.
class Component : public Owner {
 public:
  static constexpr bool kCopied = true;

  Component();

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Awake, enabled, and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _running; }

  // Shorthands for the object's.
  void SetActive(bool active);
  RectTransform& Rectangle() const;

  // Removes this component alone, at the end of the frame.
  void Destroy();
  void DestroyNow();

  Object& object;

 protected:
  // Once, when the object is first active. The whole template exists by then, but parents wake before children.
  virtual void OnAwake() {}
  virtual void OnEnable() {}
  // Once, right after everything at or below the object has woken.
  virtual void OnReady() {}
  // Once, later, before the first per-frame step.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only if it ever woke. Whatever is destroyed along with it can still be reached.
  virtual void OnDestroy() {}

  // The object or one above it was moved to another parent.
  virtual void OnParentChanged() {}
  // A child came, went, changed its place in the order or was switched on or off.
  virtual void OnChildrenChanged() {}
  // The object's rectangle changed its size or pivot.
  virtual void OnRectChanged() {}

  bool CanRunRoutines() const override;

 private:
  friend class Object;
  friend class World;
  enum class Stage : uint8_t { Asleep, Waking, Awake, Dying };
  enum StepKind : uint8_t { kFixedStep, kUpdateStep, kLateStep, kStepKinds };

  // The per-frame steps. A component that doesn't override one is taken off its list after the first call.
  virtual void FixedUpdate() { _skips[kFixedStep] = true; }
  virtual void Update() { _skips[kUpdateStep] = true; }
  virtual void LateUpdate() { _skips[kLateStep] = true; }
  // Leaves `Start` free for the classes derived from one of the engine's.
  virtual void BeforeStart() {}

  void Wake();
  void RefreshRunning();
  void AnnounceReady();
  void AnnounceDestruction();

  Component* (*_addTwin)(Object&) = nullptr;
  void (*_copySettings)(Component& copy, const Component& source, const CopyMap&) = nullptr;
  Stage _stage = Stage::Asleep;
  bool _enabled = true, _running = false, _ready = false, _startQueued = false;
  bool _skips[kStepKinds] = {};
};

// Leads from the parts of a copied object to their copies.
class CopyMap {
 public:
  // The copy of `source`, or `source` itself if it lies outside what was copied.
  template <class T>
  Ref<T> operator()(const Ref<T>& source) const {
    const auto found = _copies.find(source.template As<Tracked>().Get());
    return found == _copies.end() ? source : Ref<Tracked>(found->second).As<T>();
  }

 private:
  friend class Object;
  std::unordered_map<const Tracked*, Tracked*> _copies;
};

}  // namespace engine
