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

// One step's walk below its scope: depth first, never below an object with the name. It keeps the match that it
// wants and, unless it may stop there, goes on to count them all, so that a name that two parts answer to is heard.
struct NameSearch {
  std::string_view name;
  bool (*accepts)(Object&);
  int wanted = 0;  // how many matches to pass over
  bool countAll = false;
  int count = 0;
  Object* found = nullptr;

  // Whether the walk is over.
  bool Walk(const Object& transform) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
      Object& child = transform.Child(i);
      if (child.name != name) {
        if (Walk(child)) return true;
      } else if (accepts(child) && count++ == wanted) {
        found = &child;
        if (!countAll) return true;
      }
    }
    return false;
  }
};

}  // namespace

void ThrowNotWoven(std::string_view type, std::string_view method) {
  throw std::logic_error(fmt::format("{}::{} calls BINDER_PROLOGUE() but isn't marked BINDER_INJECT", type, method));
}

Found FindPart(std::string_view path, const Object& transform, bool (*accepts)(Object&)) {
  const std::optional<std::vector<PartStep>> steps = ParsePartPath(path);
  if (!steps) return {.scope = &transform, .missingStep = path};  // the weaver lets no such name through
  Found result;
  const Object* scope = &transform;
  for (size_t i = 0;; ++i) {
    const PartStep& step = (*steps)[i];
    const bool last = i + 1 == steps->size();
    // An index counts every part of the name, so that it means the same whatever is bound to it.
    const bool indexed = step.text != step.name;
    NameSearch search{.name = step.name,
                      .accepts = last && !indexed ? accepts : &AnyObject,
                      .wanted = step.index,
                      .countAll = !indexed};
    search.Walk(*scope);
    if (search.count > 1 && !indexed && result.matches == 0) {
      result.ambiguousIn = scope;
      result.ambiguousStep = step.text;
      result.ambiguousIsScope = !last;
      result.matches = search.count;
    }
    Object* found = search.found;
    if (found && last && !accepts(*found)) found = nullptr;
    if (!found) {
      result.scope = scope;
      result.missingStep = step.text;
      result.missedScope = !last;
      return result;
    }
    if (last) {
      result.part = found;
      return result;
    }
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

void ReportAmbiguous(std::string_view type, std::string_view part, std::string_view path, const Found& found) {
  // A scope counts objects, whatever they carry; the last step, parts.
  platform::WriteLog(LogLevel::Exception,
                     fmt::format("{} binds \"{}\", but {} has {} {} named \"{}\": index the step to say which", type,
                                 path, found.ambiguousIn->Path(), found.matches,
                                 found.ambiguousIsScope ? "engine::Object" : part, found.ambiguousStep));
}

}  // namespace binder
