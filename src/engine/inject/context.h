#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/inject/command.h"
#include "engine/inject/view.h"

namespace engine {

// The wiring of one scene or feature: which class stands behind an interface, which command answers a signal, and
// which mediator serves a view. The first context to start is the root.
//
// A shared binding is seen by every context and lasts as long as the root; binding it again changes nothing.
// A local one is seen by this context alone, and hides a shared one. Singletons are made on first use.
class Context : public Owner {
 public:
  ~Context() override;

  static Ref<Context> Root();
  // The context of the nearest `ContextView` at or above the object.
  static Ref<Context> Above(const Object& object);

  template <class Interface, class Class = Interface>
  void BindShared() {
    AddBinding(TypeOf<Interface>(), &New<Interface, Class>, Reach::Shared, Count::One);
  }
  template <class Interface, class Class = Interface>
  void BindLocal() {
    AddBinding(TypeOf<Interface>(), &New<Interface, Class>, Reach::Local, Count::One);
  }
  template <class Interface, class Class = Interface>
  void BindSharedPerInjection() {
    AddBinding(TypeOf<Interface>(), &New<Interface, Class>, Reach::Shared, Count::OnePerInjection);
  }
  template <class... Signals>
  void BindSharedSignals() {
    (BindShared<Signals>(), ...);
  }
  template <class... Signals>
  void BindLocalSignals() {
    (BindLocal<Signals>(), ...);
  }

  // A signal that is not bound yet becomes a local one. The binding ends with this context.
  template <class S, class C>
  void BindCommand() {
    Listen(SignalFor<S>(), Runner<C>());
  }
  template <class S, class C>
  void BindCommandOnce() {
    ListenOnce(SignalFor<S>(), Runner<C>());
  }

  // For views of exactly this class, below this context's object.
  template <class V, class M>
  void BindMediator() {
    _mediators[typeid(V)] = {[](Object& object) -> MediatorBase& { return object.AddAsleep<M>(); },
                             [](Object& object) {
                               object.AddAsleep<V>();
                               object.AddAsleep<M>();
                             },
                             TypeOf<M>()};
  }

  // Whether a mediator of this context serves views of the view's own class.
  bool Mediates(const View& view) const { return _mediators.contains(typeid(view)); }
  // Whether this context, or the root for all, binds `T`.
  bool Binds(TypeId type) { return FindBinding(type) != nullptr; }
  // What the mediators of this context require and nothing binds, a line each: "SomeMediator needs SomeSignal". Each
  // mediator is made with its view on an inactive object of their own, and neither wakes.
  std::vector<std::string> UnboundForMediators();

  // The singleton behind `T`. Throws if there is none.
  template <class T>
  T& Get() {
    return *static_cast<T*>(Singleton(TypeOf<T>()));
  }
  // Makes a `T` whose `Inject` members ask this context.
  template <class T, class... Args>
  std::unique_ptr<T> Make(Args&&... args) {
    const Construction construction(*this);
    return std::make_unique<T>(std::forward<Args>(args)...);
  }

  // The object that carries the context.
  Ref<Object> contextView;

  // The context that is making something just now, if any.
  static Context* Constructing();

 protected:
  Context();

  virtual void MapBindings() = 0;
  // Runs once the bindings stand: the place to dispatch a start signal.
  virtual void Launch() {}

 private:
  friend class ContextView;
  friend class Injection;
  friend class View;
  enum class Reach { Local, Shared };
  enum class Count { One, OnePerInjection };
  using Factory = std::shared_ptr<void> (*)();
  struct Binding {
    Factory make;
    Count count;
    Ref<Context> binder;
    void* instance;
  };
  using Bindings = std::unordered_map<TypeId, Binding>;
  struct Resolved {
    void* instance = nullptr;
    Life life;
    std::shared_ptr<void> own;
  };
  class Construction {
   public:
    explicit Construction(Context& context);
    ~Construction();

   private:
    Context* _earlier;
  };

  template <class Interface, class Class>
  static std::shared_ptr<void> New() {
    // One deleter type for all bindings keeps long lists of them quick to compile.
    return {static_cast<void*>(static_cast<Interface*>(new Class())),
            +[](void* instance) { delete static_cast<Class*>(static_cast<Interface*>(instance)); }};
  }
  template <class S>
  S& SignalFor() {
    if (!FindBinding(TypeOf<S>())) BindLocal<S>();
    return Get<S>();
  }
  template <class C>
  auto Runner() {
    return [this]<class... Args>(const Args&... args) {
      const std::shared_ptr<C> command = Make<C>();
      Execute(*command, args...);
    };
  }
  // With the signal's arguments if the command takes them.
  template <class C, class... Args>
  static void Execute(C& command, const Args&... args) {
    if constexpr (requires { command.Execute(args...); }) {
      command.Execute(args...);
    } else {
      command.Execute();
    }
  }

  void Start(Object& object);
  void AddBinding(TypeId type, Factory make, Reach reach, Count count);
  Binding* FindBinding(TypeId type);
  Resolved Resolve(TypeId type);
  void* Singleton(TypeId type);
  void Mediate(View& view);

  Bindings _local;
  Bindings _shared;  // used on the root only
  std::vector<std::shared_ptr<void>> _singletons;
  struct MediatorBinding {
    MediatorBase& (*make)(Object&);
    void (*makeWithView)(Object&);  // for `UnboundForMediators`
    TypeId type;
  };
  std::map<std::type_index, MediatorBinding> _mediators;
};

// The component that carries a context. A bootstrap derives from it, and calls `StartContext` when it wakes.
class ContextView : public Component {
 public:
  Ref<Context> GetContext() const { return _context.get(); }

 protected:
  template <class C>
  void StartContext() {
    _context = std::make_unique<C>();
    _context->Start(object);
  }
  void Expire() override;

 private:
  std::unique_ptr<Context> _context;
};

}  // namespace engine
