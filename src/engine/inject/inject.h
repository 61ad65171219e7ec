#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_id.h"

namespace engine {

class Context;
class Object;

// The part of `Inject` that doesn't depend on its type.
class Injection {
 public:
  // Lists the injections made while it stands, so that a test can see that a context binds all that its holders
  // will ask for, before any of them asks.
  class Survey {
   public:
    struct Made {
      TypeId type;
      bool optional;
    };

    Survey();
    ~Survey();
    Survey(const Survey&) = delete;
    Survey& operator=(const Survey&) = delete;

    std::vector<Made> made;

   private:
    Survey* _earlier;
  };

 protected:
  Injection(TypeId type, bool optional);
  Injection(const Injection& other);
  Injection& operator=(const Injection& other);
  ~Injection();

  void* Resolve(TypeId type) const { return _bindingLife.Alive() ? _instance : Look(type, true); }
  void* TryResolve(TypeId type) const { return _bindingLife.Alive() ? _instance : Look(type, false); }

 private:
  void* Look(TypeId type, bool required) const;

  Ref<Context> _context;
  Ref<Object> _object;
  mutable void* _instance = nullptr;
  mutable Life _bindingLife;
  mutable std::shared_ptr<void> _ownInstance;
};

// A dependency, looked up when it is first used: so singletons may form cycles, and a root model may name what only
// a later context binds. `T` need only be declared. Using one that is not bound throws, which fails a test or a
// journey; so there is no asking whether it is there.
//
// It asks the context that made its holder (a model, command or mediator, with their member objects), or the nearest
// context above its component. Anywhere else, a local variable included, it asks the root.
template <class T>
class Inject : Injection {
 public:
  Inject() : Injection(TypeOf<T>(), false) {}
  T* operator->() const { return static_cast<T*>(Resolve(TypeOf<T>())); }
  T& operator*() const { return *operator->(); }
};

// As `Inject`, for what some context that makes the holder leaves unbound: a mediator that serves both the menu and
// the run, say, and hears a signal that only the menu binds. Say beside the declaration which context lacks it.
template <class T>
class OptionalInject : Injection {
 public:
  OptionalInject() : Injection(TypeOf<T>(), true) {}
  T* operator->() const { return static_cast<T*>(Resolve(TypeOf<T>())); }
  T& operator*() const { return *operator->(); }
  // Whether it is bound by now.
  explicit operator bool() const { return TryResolve(TypeOf<T>()) != nullptr; }
};

}  // namespace engine
