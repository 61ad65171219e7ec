/*
 * Searches linearly with `==`; an empty list gives false.
 */
#pragma once

#include <algorithm>

namespace engine {

template <class List, class Value>
bool Has(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace engine
