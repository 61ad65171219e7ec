#pragma once

#include <string_view>

namespace engine {

struct TypeInfo {
  std::string_view name;  // with its namespace
};

// Tells types apart, including those that are only declared.
using TypeId = const TypeInfo*;

namespace detail {

// `signature` ends in "[with T = name]".
std::string_view TypeNameIn(std::string_view signature);

template <class T>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

}  // namespace detail

template <class T>
TypeId TypeOf() {
  static const TypeInfo info{detail::TypeNameIn(detail::Signature<T>())};
  return &info;
}

}  // namespace engine
