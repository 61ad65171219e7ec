/*
 * Keeps listeners in a shared list and calls them in order with an untyped pointer to the
 * arguments. Adding and removing build a new list from the living listeners and swap it in, so a
 * `Raise` under way goes on with the one it holds.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace engine {

SignalBase::SignalBase(bool keepsRepeats) : _keepsRepeats(keepsRepeats) {}

SignalBase::~SignalBase() = default;

bool SignalBase::HasListeners() const { return !Living().empty(); }

// A `Raise` under way still calls the rest of its snapshot.
void SignalBase::RemoveAllListeners() { _listeners.reset(); }

void SignalBase::Raise(const void* arguments) const {
  // A listener may destroy this signal: touch nothing but the snapshot.
  const auto snapshot = _listeners;
  if (!snapshot) return;
  for (const auto& listener : *snapshot) {
    if (!listener->hold.life.Alive()) continue;
    // Emptied before the call, so that a nested `Raise` doesn't call a one-time listener again;
    // `spent` keeps what it held alive until the call returns.
    const OwnerHold spent = listener->once ? std::exchange(listener->hold, {}) : OwnerHold{};
    listener->call(arguments);
  }
}

void SignalBase::Add(Listener listener) {
  Listeners listeners = Living();
  const auto isSame = [&](const auto& other) { return other->owner == listener.owner && other->key == listener.key; };
  if (!_keepsRepeats && listener.key != Key{} && std::ranges::any_of(listeners, isSame)) return;
  listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  _listeners = std::make_shared<const Listeners>(std::move(listeners));
}

void SignalBase::Remove(const void* owner, const Key* key) {
  Listeners listeners = Living();
  std::erase_if(listeners,
                [&](const auto& listener) { return listener->owner == owner && (!key || listener->key == *key); });
  _listeners = std::make_shared<const Listeners>(std::move(listeners));
}

SignalBase::Listeners SignalBase::Living() const {
  Listeners living = _listeners ? *_listeners : Listeners{};
  std::erase_if(living, [](const auto& listener) { return !listener->hold.life.Alive(); });
  return living;
}

}  // namespace engine
