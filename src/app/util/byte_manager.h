#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/record.h"
#include "kit/prelude.h"

// Packs a text, a list, a map or a record into bytes, and unpacks it again.
namespace marvolune::ByteManager {

template <class T>
std::vector<uint8_t> ObjectToBytes(const T& value) {
  const std::string text = ToJson(value);
  return {text.begin(), text.end()};
}

// Throws `JsonError` for damaged bytes.
template <class T>
T BytesToObject(std::span<const uint8_t> bytes) {
  T value{};
  ReadValue(Json::Parse(std::string(bytes.begin(), bytes.end())), value);
  return value;
}

}  // namespace marvolune::ByteManager
