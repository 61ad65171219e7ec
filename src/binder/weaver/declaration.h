#pragma once

#include "binder/weaver/tokens.h"

namespace binder {

// The outline of one C++ declaration, in a namespace or in a class. Reading one never fails: what has no known shape
// is `Other`.
struct Declaration {
  enum class Kind { Namespace, Class, Enum, Function, Variable, Other };

  Kind kind = Kind::Other;
  Tokens tokens;  // all of it
  Tokens head;    // what precedes the parameters, the initialiser, the base classes or the body
  Tokens parameters;
  Tokens body;
  bool hasBody = false;
  bool isTemplate = false;

  // Reads the declaration that the tokens start with, which is at least one token long.
  static Declaration Read(Tokens tokens);

  // The last word of the head; empty if it ends otherwise.
  std::string Name() const;
  bool HeadHas(std::string_view word) const;
  bool IsPureVirtual() const;
};

}  // namespace binder
