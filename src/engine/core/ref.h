#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/type_id.h"

namespace engine {

// A counted handle on the fact that something still exists. Main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : _cell(other._cell) {
    if (_cell) ++_cell->holders;
  }
  Life(Life&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(_cell, other._cell);
    return *this;
  }
  ~Life() {
    if (_cell && --_cell->holders == 0) Free();
  }

  bool Alive() const { return _cell && _cell->alive; }

 private:
  friend class Tracked;
  struct Cell {
    uint32_t holders = 1;
    bool alive = true;
  };
  void Free();

  Cell* _cell = nullptr;
};

// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  bool Alive() const { return _life.Alive(); }
  const Life& GetLife() const { return _life; }

 protected:
  // From here on every `Ref` reads as none, though the memory may stay a little longer.
  virtual void Expire();

 private:
  Life _life;
};

[[noreturn]] void ThrowEmptyRef(std::string_view type);

// A weak handle that reads as none once its target is destroyed. Going through an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _life(target ? target->GetLife() : Life()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : _target(other.Get()), _life(other._life), _wasSet(other._wasSet) {}
  // For a part or an interface of something tracked.
  Ref(T* target, Life life) : _target(target), _life(std::move(life)) {}

  T* Get() const { return _life.Alive() ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(TypeOf<T>()->name);
    return *target;
  }

  // True also after the target has gone.
  bool WasSet() const { return _wasSet; }

  // The same target as another type, or none.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), _life};
  }

  friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

 private:
  template <class>
  friend class Ref;

  T* _target = nullptr;
  Life _life;
  bool _wasSet = _target != nullptr;
};

}  // namespace engine
