#include "binder/runtime/woven.h"

#include "binder/runtime/part_path.h"
#include "engine/core/log.h"

namespace binder {

using namespace engine;

namespace {

template <class... Value>
void Listen(Signal<Value...>& event, Owner& owner, void (*call)(Owner&, Value...)) {
  owner.Listen(event, [&owner, call](Value... value) { call(owner, value...); });
}

bool AnyObject(Object&) { return true; }

// `skip` counts down the matches still to pass over.
Object* FindNamed(std::string_view name, const Object& transform, bool (*accepts)(Object&), int& skip) {
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Object& child = transform.Child(i);
    if (child.name == name) {
      if (accepts(child) && skip-- == 0) return &child;
    } else if (Object* found = FindNamed(name, child, accepts, skip)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void ThrowNotWoven(std::string_view type, std::string_view method) {
  throw std::logic_error(fmt::format("{}::{} calls BINDER_PROLOGUE() but isn't marked BINDER_INJECT", type, method));
}

Found FindPart(std::string_view path, const Object& transform, bool (*accepts)(Object&)) {
  const std::optional<std::vector<PartStep>> steps = ParsePartPath(path);
  if (!steps) return {.scope = &transform, .missingStep = path};  // the weaver lets no such name through
  const Object* scope = &transform;
  for (size_t i = 0;; ++i) {
    const PartStep& step = (*steps)[i];
    const bool last = i + 1 == steps->size();
    // An index counts every part of the name, so that it means the same whatever is bound to it.
    const bool indexed = step.text != step.name;
    int skip = step.index;
    Object* found = FindNamed(step.name, *scope, last && !indexed ? accepts : &AnyObject, skip);
    if (found && last && !accepts(*found)) found = nullptr;
    if (!found) return {.scope = scope, .missingStep = step.text, .missedScope = !last};
    if (last) return {.part = found};
    scope = found;
  }
}

void Connect(Signal<>& event, Owner& owner, void (*call)(Owner&)) { Listen(event, owner, call); }
void Connect(Signal<bool>& event, Owner& owner, void (*call)(Owner&, bool)) { Listen(event, owner, call); }
void Connect(Signal<int>& event, Owner& owner, void (*call)(Owner&, int)) { Listen(event, owner, call); }

void ReportMissing(std::string_view type, std::string_view part, std::string_view path, const Found& found) {
  // A scoped name says which step it lacks, and where.
  const bool scoped = found.missingStep != path;
  const std::string what =
      scoped ? fmt::format("{} named \"{}\"", found.missedScope ? "engine::Object" : part, found.missingStep)
             : fmt::format("{} of that name", part);
  platform::WriteLog(LogLevel::Exception,
                     fmt::format("{} binds \"{}\", but {} has no {}", type, path, found.scope->Path(), what));
}

}  // namespace binder
