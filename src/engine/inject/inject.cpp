/*
 * Finds the instance behind an injection. The constructor only notes which context is making
 * something and which object is receiving a component; the search waits for the first use, and its
 * result serves for as long as the binding's `Life` holds.
 */
#include "engine/inject/inject.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/inject/context.h"

namespace engine {
namespace {

thread_local Injection::Survey* survey = nullptr;

}  // namespace

// Surveys nest, each keeping the one before it, so they must end in reverse order. Only the
// innermost of a thread lists what is made.
Injection::Survey::Survey() : _earlier(std::exchange(survey, this)) {}

Injection::Survey::~Survey() { survey = _earlier; }

Injection::Injection(TypeId type, bool optional) : _context(Context::Constructing()), _object(Object::Receiving()) {
  if (survey) survey->made.push_back({type, optional});
}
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
