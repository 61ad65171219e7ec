#pragma once

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// What a callback keeps of its owner: whether it still exists and, for a command, the command itself.
struct OwnerHold {
  Life life;
  std::shared_ptr<void> keepAlive;
};

// The part of a signal that doesn't depend on its arguments. Listeners are added through `Owner::Listen`.
class SignalBase {
 public:
  SignalBase(const SignalBase&) = delete;
  SignalBase& operator=(const SignalBase&) = delete;

  bool HasListeners() const;
  void RemoveAllListeners();

 protected:
  explicit SignalBase(bool keepsRepeats);
  ~SignalBase();
  void Raise(const void* arguments) const;

 private:
  friend class Owner;

  // The bytes of a method pointer. All zero for a lambda, which equals nothing.
  using Key = std::array<std::byte, 2 * sizeof(void*)>;
  struct Listener {
    const void* owner;
    OwnerHold hold;
    Key key;
    bool once;
    std::function<void(const void*)> call;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void Add(Listener listener);
  // Without a key, removes all of the owner's listeners.
  void Remove(const void* owner, const Key* key);
  Listeners Living() const;

  // Replaced, never changed, so that a dispatch can hold on to its snapshot without allocating.
  std::shared_ptr<const Listeners> _listeners;
  bool _keepsRepeats;
};

// Calls its listeners at once, in the order in which they were added. A method added twice is called once.
// Listeners added or removed during a dispatch count from the next one; one whose owner has gone is never called.
// A signal to inject is a type of its own: `struct LoadSceneSignal : Signal<std::string> {};`
template <class... Args>
class Signal : public SignalBase {
 public:
  using Arguments = std::tuple<const Args&...>;

  Signal() : SignalBase(false) {}

  void Dispatch(Args... args) const {
    const Arguments arguments{args...};
    Raise(&arguments);
  }

 protected:
  explicit Signal(bool keepsRepeats) : SignalBase(keepsRepeats) {}
};

// What a control raises. Unlike a signal, it calls a method as often as it was added.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  Event() : Signal<Args...>(true) {}
};

}  // namespace engine
