#pragma once

#include "engine/inject/inject.h"
#include "engine/scene/object.h"

namespace engine {

// A component that shows something and reports what the player does. A context pairs it with its mediator.
//
// Under a live context that happens as soon as the view and all below it have woken, so inner views come first.
// With no context above it, a view waits for its start, and then takes the nearest context or else the root.
class View : public Component {
 protected:
  // Whether the view is of no use until a mediator serves it: a popup, which only its mediator starts. Such a view
  // under a context that binds no mediator for its class is logged as a fault, as a missing bound part is.
  virtual bool NeedsMediator() const { return false; }

 private:
  friend class Context;
  void OnReady() final;
  void BeforeStart() final;
  void RegisterWith(const Ref<Context>& context);

  bool _registered = false;
};

class MediatorBase : public Component {
 public:
  static constexpr bool kCopied = false;

 protected:
  MediatorBase();

  virtual void OnRegister() {}
  // Listeners, callbacks and routines end by themselves: this is for anything else.
  virtual void OnRemove() {}

  // The context that made the mediator. `context->Make<T>()` gives a later collaborator the same injections.
  Ref<Context> context;

 private:
  friend class Context;
  void OnDestroy() final { OnRemove(); }
};

// Connects one view to the models and signals. It is a component of the view's object.
template <class V>
class Mediator : public MediatorBase {
 public:
  const Ref<V> view = object.Get<V>();
};

}  // namespace engine
