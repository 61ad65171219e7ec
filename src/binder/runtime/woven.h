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

// What a search for a part's path (see part_path.h) came to.
struct Found {
  engine::Object* part = nullptr;
  // On a miss: the deepest scope that was found, and the step that it lacks, as written.
  const engine::Object* scope = nullptr;
  std::string_view missingStep;
  bool missedScope = false;  // the step is a scope, not the part itself
  // The first step without an index that more than one object answers to, in the scope searched for it. The search
  // takes the first of them all the same.
  const engine::Object* ambiguousIn = nullptr;
  std::string_view ambiguousStep;
  bool ambiguousIsScope = false;
  int matches = 0;
};

// Each step of the path is the first object below the scope before it that has the step's name, depth first. The
// walk never goes on below an object with the name. The last step must also be accepted: without an index, the walk
// passes over a match that isn't; with one, it passes over that many matches of the name, accepted or not. A step
// without an index is searched to the end of its scope, to find out whether a second object answers to it.
Found FindPart(std::string_view path, const engine::Object& transform, bool (*accepts)(engine::Object&));

template <class T>
engine::Ref<T> PartOf(engine::Object& object) {
  if constexpr (std::is_same_v<T, engine::Object>) {
    return object;
  } else {
    return object.Get<T>();
  }
}

// A view and its template disagree. Logged as a fault, which fails a test or a journey.
void ReportMissing(std::string_view type, std::string_view part, std::string_view path, const Found& found);

// A name that two parts answer to, where the first is rarely the one meant. Logged as a fault, as a miss is.
void ReportAmbiguous(std::string_view type, std::string_view part, std::string_view path, const Found& found);

// Whether a miss is a fault: see BIND_OPTIONAL_VIEW.
enum class Binding { Required, Optional };

// `type` is the class that binds, for the report of a miss.
template <class T>
void SearchChildren(std::string_view type, std::string_view name, engine::Object& transform, engine::Ref<T>& t,
                    Binding binding) {
  if (t.WasSet()) return;
  auto hasPart = [](engine::Object& child) { return static_cast<bool>(PartOf<T>(child)); };
  const Found found = FindPart(name, transform, hasPart);
  // Even an optional part must be plain about which one it is.
  if (found.matches > 1) ReportAmbiguous(type, engine::TypeOf<T>()->name, name, found);
  if (found.part) {
    t = PartOf<T>(*found.part);
  } else if (binding == Binding::Required) {
    ReportMissing(type, engine::TypeOf<T>()->name, name, found);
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
