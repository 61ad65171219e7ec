/*
 * Finds methods and attributes by exact name, and reads an attribute's values with a check of
 * their type.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "binder/weaver/attributes.h"
#include "binder/weaver/module.h"

// Questions about methods and attributes.
namespace binder::ILUtil {

// Gives the first match, or null. The pointer leads into the vector, so adding attributes may
// leave it dangling.
inline const Attribute* FindAttribute(std::string_view attrName, const std::vector<Attribute>& attributes) {
  auto found = std::ranges::find(attributes, attrName, &Attribute::fullName);
  return found == attributes.end() ? nullptr : &*found;
}

inline bool CheckMethodExist(std::string_view methodName, const MethodDefinitions& methods) {
  return std::ranges::find(methods, methodName, &MethodDefinition::name) != methods.end();
}

// Always false for a static method.
inline bool CheckMethodAttributeExist(std::string_view attrName, const MethodDefinition& method) {
  return !method.isStatic && FindAttribute(attrName, method.attributes);
}

inline bool HasPrologue(const MethodDefinition& method) { return CheckMethodAttributeExist(InjectAttribute, method); }

template <class T>
const T& ValueAt(const Attribute& attribute, size_t position) {
  // A position past the end and a value of another type both give null here, so both throw the
  // same `WeaveError`.
  const T* value = position < attribute.values.size() ? std::get_if<T>(&attribute.values[position]) : nullptr;
  if (!value) throw WeaveError(attribute.fullName + " has a value of the wrong kind");
  return *value;
}

}  // namespace binder::ILUtil
