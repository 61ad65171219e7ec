/*
 * Takes a component through its stages: asleep, waking, awake, dying. `RefreshRunning` turns the
 * stage, the enabled flag and the object's activity into `OnEnable` or `OnDisable`, so waking,
 * switching and destruction all go through it.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Object& ReceivingObject() {
  Object* object = Object::Receiving();
  if (!object) throw std::logic_error("A component is made by Object::Add");
  return *object;
}

}  // namespace

Component::Component() : object(ReceivingObject()) {}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
  AnnounceReady();
}

void Component::SetActive(bool active) { object.SetActive(active); }

RectTransform& Component::Rectangle() const { return object.Rectangle(); }

void Component::Destroy() { Engine::Get<World>().DestroyLater(*this); }

void Component::DestroyNow() {
  if (_stage == Stage::Dying) return;
  AnnounceDestruction();
  Expire();
  object.Release(*this);
}

bool Component::CanRunRoutines() const { return object.ActiveInHierarchy(); }

void Component::Wake() {
  if (_stage == Stage::Asleep && object.ActiveInHierarchy()) {
    _stage = Stage::Waking;
    Contain([&] { OnAwake(); });
    // `OnAwake` may have destroyed the component, and a dying one must not become awake again.
    if (_stage == Stage::Waking) _stage = Stage::Awake;
  }
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = _stage == Stage::Awake && _enabled && object.ActiveInHierarchy();
  // The flag changes before the callback runs, so a nested call finds no difference and doesn't
  // repeat it.
  if (running == std::exchange(_running, running)) return;
  if (running && !std::exchange(_startQueued, true)) Engine::Get<World>().QueueStart(*this);
  Contain([&] { running ? OnEnable() : OnDisable(); });
}

void Component::AnnounceReady() {
  if (_running && !std::exchange(_ready, true)) Contain([&] { OnReady(); });
}

void Component::AnnounceDestruction() {
  // The dying stage makes `RefreshRunning` switch the component off, so `OnDisable` comes before
  // `OnDestroy`.
  const Stage stage = std::exchange(_stage, Stage::Dying);
  if (stage == Stage::Asleep || stage == Stage::Dying) return;
  RefreshRunning();
  Contain([&] { OnDestroy(); });
}

}  // namespace engine
