#pragma once

#include <initializer_list>
#include <string>

namespace marvolune {

// The name of an enumerator, from the names of all in order, of which the first has the value `first`.
// A value that has no name gives its number.
template <class Enum>
std::string EnumName(Enum value, std::initializer_list<const char*> names, int first = 0) {
  const long long index = static_cast<long long>(value) - first;
  return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

}  // namespace marvolune
