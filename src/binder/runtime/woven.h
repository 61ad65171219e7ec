#pragma once

#include <string_view>

#include "binder/runtime/binder.h"
#include "engine/scene/resources.h"

// What woven code calls. Only generated files include this. Its templates are thin, since every view compiles them.
namespace binder {

template <class T>
void RunPrologue(T& self, std::string_view method) {
  Woven<T>::Prologue(self, method);
}

[[noreturn]] void ThrowNotWoven(std::string_view type, std::string_view method);

// From a class's `object`: a component's own, or the one that a collaborator was given.
inline engine::Object& TransformOf(engine::Object& object) { return object; }
inline engine::Object& TransformOf(const engine::Ref<engine::Object>& object) { return *object; }

// The first object below `transform` that has the name and is accepted, depth first. The walk never goes on below an
// object with the name.
engine::Object* FindNamed(std::string_view name, const engine::Object& transform, bool (*accepts)(engine::Object&));

template <class T>
engine::Ref<T> PartOf(engine::Object& object) {
  if constexpr (std::is_same_v<T, engine::Object>) {
    return object;
  } else {
    return object.Get<T>();
  }
}

// A view and its template disagree. Logged as a fault, which fails a test or a journey.
void ReportMissing(std::string_view type, std::string_view part, std::string_view name,
                   const engine::Object& transform);

// Whether a miss is a fault: see BIND_OPTIONAL_VIEW.
enum class Binding { Required, Optional };

// `type` is the class that binds, for the report of a miss.
template <class T>
void SearchChildren(std::string_view type, std::string_view name, engine::Object& transform, engine::Ref<T>& t,
                    Binding binding) {
  if (t.WasSet()) return;
  auto hasPart = [](engine::Object& child) { return static_cast<bool>(PartOf<T>(child)); };
  if (engine::Object* found = FindNamed(name, transform, hasPart)) {
    t = PartOf<T>(*found);
  } else if (binding == Binding::Required) {
    ReportMissing(type, engine::TypeOf<T>()->name, name, transform);
  }
}

void Connect(engine::Signal<>& event, engine::Owner& owner, void (*call)(engine::Owner&));
void Connect(engine::Signal<bool>& event, engine::Owner& owner, void (*call)(engine::Owner&, bool));
void Connect(engine::Signal<int>& event, engine::Owner& owner, void (*call)(engine::Owner&, int));

// A control that the search didn't find has been reported, and gets no hook.
template <class Control, class... Value>
void Hook(const engine::Ref<Control>& control, engine::Owner& owner, void (*call)(engine::Owner&, Value...)) {
  if (!control) return;
  if constexpr (sizeof...(Value) == 0) {
    Connect(control->onClick, owner, call);
  } else {
    Connect(control->onValueChanged, owner, call);
  }
}

}  // namespace binder
