/*
 * Names the attributes that the weaver looks for. A lookup compares the whole string with
 * `Attribute::fullName`, so a name that differs by one character doesn't match, and
 * `Binder::Inject` passes over a method whose inject attribute goes unmatched.
 */
#pragma once

#include <string_view>

// The full names under which the macros of binder/runtime/binder.h appear in a module.
namespace binder {

inline constexpr std::string_view BindViewAttribute = "co.tavri.binder.attribute.BindViewAttribute";
inline constexpr std::string_view BindOptionalViewAttribute = "co.tavri.binder.attribute.BindOptionalViewAttribute";
inline constexpr std::string_view BindViewsAttribute = "co.tavri.binder.attribute.BindViewsAttribute";
inline constexpr std::string_view OnClickAttribute = "co.tavri.binder.attribute.OnClickAttribute";
inline constexpr std::string_view OnToggleAttribute = "co.tavri.binder.attribute.OnToggleAttribute";
inline constexpr std::string_view OnDropdownAttribute = "co.tavri.binder.attribute.OnDropdownAttribute";
inline constexpr std::string_view InjectAttribute = "co.tavri.binder.attribute.InjectAttribute";

}  // namespace binder
