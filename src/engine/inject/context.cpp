/*
 * Resolves injected types from a context's bindings and joins views to their mediators. While a
 * factory runs, a `Construction` names the current context in `constructingContext`, where the
 * constructors of commands and mediators pick it up. Bindings are local to a context or shared
 * through the root, and a local one wins. Views come in through `RegisterWith`, which passes them
 * to `Mediate` once.
 */
#include "engine/inject/context.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Ref<Context> rootContext;
Context* constructingContext = nullptr;

// The class's name as it is written, with its namespace.
std::string ClassName(const std::type_info& type) {
  int status = 0;
  // `__cxa_demangle` allocates its result with `malloc`, so it must go back through `std::free`.
  // If it fails, the mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// Constructions nest when a factory resolves another type; each puts back the one before it, so
// they must end in reverse order, as scopes do.
Context::Construction::Construction(Context& context) : _earlier(std::exchange(constructingContext, &context)) {}

Context::Construction::~Construction() { constructingContext = _earlier; }

Context* Context::Constructing() { return constructingContext; }

Context::Context() = default;

Context::~Context() {
  // Expires before the singletons go. They are then destroyed last to first: one that was resolved
  // while another was being made was stored earlier, and so outlives its user.
  Expire();
  while (!_singletons.empty()) _singletons.pop_back();
}

Ref<Context> Context::Root() { return rootContext; }

Ref<Context> Context::Above(const Object& object) {
  const Ref<ContextView> carrier = object.GetAbove<ContextView>();
  return carrier ? carrier->GetContext() : nullptr;
}

void Context::Start(Object& object) {
  contextView = object;
  // Must come before `MapBindings`, because `AddBinding` reaches through `rootContext` for shared
  // bindings.
  if (!rootContext) rootContext = this;
  MapBindings();
  Launch();
}

void Context::AddBinding(TypeId type, Factory make, Reach reach, Count count) {
  Bindings& bindings = reach == Reach::Shared ? rootContext->_shared : _local;
  // The first binding of a type stays; a later one for the same type and reach is ignored. `this`
  // is noted so that a shared singleton is constructed in the context that bound it.
  bindings.try_emplace(type, Binding{make, count, this, nullptr});
}

Context::Binding* Context::FindBinding(TypeId type) {
  if (const auto local = _local.find(type); local != _local.end()) return &local->second;
  if (!rootContext) return nullptr;
  const auto shared = rootContext->_shared.find(type);
  return shared == rootContext->_shared.end() ? nullptr : &shared->second;
}

Context::Resolved Context::Resolve(TypeId type) {
  Binding* binding = FindBinding(type);
  if (!binding) return {};
  // The keeper is the context whose map holds the binding: it owns the singleton, and its life is
  // what the result is tied to.
  Context& keeper = _local.contains(type) ? *this : *rootContext;
  if (binding->count == Count::OnePerInjection) {
    // Here the asking context is current, whereas a singleton below is made under its binder,
    // whoever asks first.
    const Construction construction(*this);
    std::shared_ptr<void> own = binding->make();
    return {own.get(), keeper.GetLife(), own};
  }
  if (!binding->instance) {
    const Construction construction(binding->binder ? *binding->binder : keeper);
    std::shared_ptr<void> made = binding->make();
    // Noted only once the factory has returned: if it throws, the next request tries again.
    binding->instance = keeper._singletons.emplace_back(std::move(made)).get();
  }
  return {binding->instance, keeper.GetLife(), nullptr};
}

void* Context::Singleton(TypeId type) {
  const Resolved resolved = Resolve(type);
  // `own` is set only for objects made per injection, which have no single instance to return.
  if (!resolved.instance || resolved.own)
    throw std::logic_error(fmt::format("No singleton is bound to {}", type->name));
  return resolved.instance;
}

void Context::Mediate(View& view) {
  // Goes by the view's exact run-time type: a mediator bound to a base class isn't found for a
  // derived view.
  const auto found = _mediators.find(typeid(view));
  if (found == _mediators.end()) {
    if (view.NeedsMediator()) {
      platform::WriteLog(LogLevel::Exception,
                         fmt::format("{} opens under {}, but that context binds no mediator for {}", view.object.Path(),
                                     contextView ? contextView->Path() : "no context", ClassName(typeid(view))));
    }
    return;
  }
  Ref<MediatorBase> mediator;
  {
    const Construction construction(*this);
    mediator = found->second.make(view.object);
  }
  view.object.Wake();
  if (mediator) mediator->OnRegister();
}

// Tries out the mediators: makes them one by one on inactive, throwaway objects and reports the
// required types they asked for that this context doesn't bind.
std::vector<std::string> Context::UnboundForMediators() {
  std::vector<std::string> unbound;
  for (const auto& [view, mediator] : _mediators) {
    const Ref<Object> scratch = Node("Unbound").Instantiate();
    scratch->SetActive(false);
    Injection::Survey survey;
    {
      const Construction construction(*this);
      mediator.makeWithView(*scratch);
    }
    for (const Injection::Survey::Made& made : survey.made) {
      if (!made.optional && !Binds(made.type))
        unbound.push_back(fmt::format("{} needs {}", mediator.type->name, made.type->name));
    }
    scratch->DestroyNow();
  }
  return unbound;
}

void ContextView::Expire() {
  Component::Expire();
  if (_context) _context->Expire();
}

// Made outside a `Construction`, a command has neither context nor view. `contextView` reads
// `context`, so `context` must stay declared first.
Command::Command() : context(Context::Constructing()), contextView(context ? context->contextView : nullptr) {}

MediatorBase::MediatorBase() : context(Context::Constructing()) {}

void View::OnReady() { RegisterWith(Context::Above(object)); }

// Second chance for a view that had no context above it in `OnReady`: it looks again, then falls
// back to the root.
void View::BeforeStart() {
  if (_registered) return;
  const Ref<Context> nearest = Context::Above(object);
  RegisterWith(nearest ? nearest : Context::Root());
}

void View::RegisterWith(const Ref<Context>& context) {
  // Without a context the flag stays unset, so a later try can still succeed. It is set before
  // `Mediate` runs, so that a call from within can't register the view twice.
  if (context && !std::exchange(_registered, true)) context->Mediate(*this);
}

}  // namespace engine
