#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace marvolune {

// A number typed into a debug field, read only when the whole text is one ("12", "-3", "0.25"; not "12 " or "1x").
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number{};
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace marvolune
