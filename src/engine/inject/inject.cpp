#include "engine/inject/inject.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/inject/context.h"

namespace engine {

Injection::Injection() : _context(Context::Constructing()), _object(Object::Receiving()) {}
Injection::Injection(const Injection&) = default;
Injection& Injection::operator=(const Injection&) = default;
Injection::~Injection() = default;

void* Injection::Look(TypeId type, bool required) const {
  // A parked popup outlives the context that mediated it, and then goes by where it is now.
  Ref<Context> context = _context;
  if (!context && _object) context = Context::Above(*_object);
  if (!context) context = Context::Root();

  Context::Resolved resolved = context ? context->Resolve(type) : Context::Resolved{};
  if (!resolved.instance && required) throw std::logic_error(fmt::format("Nothing is bound to {}", type->name));
  _bindingLife = std::move(resolved.life);
  _ownInstance = std::move(resolved.own);
  return _instance = resolved.instance;
}

}  // namespace engine
