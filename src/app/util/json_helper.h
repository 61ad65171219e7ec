#pragma once

#include "engine/core/record.h"
#include "kit/prelude.h"

namespace marvolune::JsonHelper {

// Reads a text whose top level is an array. Throws `JsonError` if it is malformed.
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
  std::vector<T> array;
  ReadValue(Json::Parse(json), array);
  return array;
}

}  // namespace marvolune::JsonHelper
