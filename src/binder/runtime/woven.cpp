#include "binder/runtime/woven.h"

#include "engine/core/log.h"

namespace binder {

using namespace engine;

namespace {

template <class... Value>
void Listen(Signal<Value...>& event, Owner& owner, void (*call)(Owner&, Value...)) {
  owner.Listen(event, [&owner, call](Value... value) { call(owner, value...); });
}

}  // namespace

void ThrowNotWoven(std::string_view type, std::string_view method) {
  throw std::logic_error(fmt::format("{}::{} calls BINDER_PROLOGUE() but isn't marked BINDER_INJECT", type, method));
}

Object* FindNamed(std::string_view name, const Object& transform, bool (*accepts)(Object&)) {
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Object& child = transform.Child(i);
    if (child.name == name) {
      if (accepts(child)) return &child;
    } else if (Object* found = FindNamed(name, child, accepts)) {
      return found;
    }
  }
  return nullptr;
}

void Connect(Signal<>& event, Owner& owner, void (*call)(Owner&)) { Listen(event, owner, call); }
void Connect(Signal<bool>& event, Owner& owner, void (*call)(Owner&, bool)) { Listen(event, owner, call); }
void Connect(Signal<int>& event, Owner& owner, void (*call)(Owner&, int)) { Listen(event, owner, call); }

void ReportMissing(std::string_view type, std::string_view part, std::string_view name, const Object& transform) {
  platform::WriteLog(LogLevel::Exception,
                     fmt::format("{} binds \"{}\", but {} has no {} of that name", type, name, transform.Path(), part));
}

}  // namespace binder
