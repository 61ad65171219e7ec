#pragma once

#include <set>

#include "binder/weaver/module.h"

namespace binder {

// The words in the types that the woven code works with; their classes must be defined where it is compiled.
std::set<std::string> ReferencedNames(const ModuleDefinition& module);

// The C++ of a woven module's prologues. It names no folder of this machine, so checkouts can share a compiler cache.
std::string Emit(const ModuleDefinition& module, const std::set<std::string>& includes);

}  // namespace binder
