#pragma once

#include <array>
#include <string_view>

namespace binder {

// Which build targets may be woven.
struct BinderSettings {
  static constexpr std::array<std::string_view, 4> BindAssembly = {"binder", "game", "engine", "weaver"};
  static constexpr std::array<bool, 4> AssemblyEnableDefault = {true, true, true, false};

  // A target that isn't listed, such as the tests, is woven because the build asks for it.
  static constexpr bool IsEnabled(std::string_view assembly) {
    for (size_t i = 0; i < BindAssembly.size(); ++i) {
      if (BindAssembly[i] == assembly) return AssemblyEnableDefault[i];
    }
    return true;
  }
};

}  // namespace binder
