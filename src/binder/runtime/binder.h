#pragma once

#include <string_view>

// Declarations that the build turns into code: see docs/view-binding.md. Each macro stands at the very start of a
// member's declaration, in a top-level class, in a header.

// Fills a `Ref<T>` from the child of that name, or a `std::vector<Ref<T>>` with one entry for each name. A name that
// isn't found is logged as a fault, which fails a test or a journey.
#define BIND_VIEW(name)
#define BIND_VIEWS(...)
// As BIND_VIEW, for a part that some template of the class leaves out: the field then stays empty, unreported. Say in
// a comment which template leaves it out.
#define BIND_OPTIONAL_VIEW(name)

// Has the named controls call the method: with nothing, a bool and the chosen index.
#define ON_CLICK(...)
#define ON_TOGGLE(...)
#define ON_DROPDOWN(...)

// Marks the method that makes the class's view bindings and hooks.
#define BINDER_INJECT BINDER_ADMIT_WOVEN_CODE

// The first statement of a marked method.
#define BINDER_PROLOGUE() ::binder::RunPrologue(*this, __func__)

#define BINDER_ADMIT_WOVEN_CODE                                                                                    \
  static_assert(std::string_view(__FILE__).ends_with(".h"), "a class with bindings must be declared in a header"); \
  template <class>                                                                                                 \
  friend struct ::binder::Woven;

namespace binder {

// The weaver writes one of these for each class with a marked method.
template <class T>
struct Woven;

// If the linker misses this, the class calls BINDER_PROLOGUE() and has no method with BINDER_INJECT.
template <class T>
void RunPrologue(T& self, std::string_view method);

}  // namespace binder
