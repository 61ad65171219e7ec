#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "binder/weaver/module.h"

namespace binder {

// Rewrites a module file, so that its attributes become instructions.
class Binder {
 public:
  // Marks a type as woven. It exists in the module only, so nothing can call it.
  static constexpr std::string_view InjectFlagMethod = "co_tavri_binder_InjectFlag";
  static constexpr std::string_view BindViewMethod = "co_tavri_binder_BindView";
  static constexpr std::string_view BinderBaseNameSpace = "co.tavri.binder";

  using InjectCallback = std::function<void(float fraction, const std::string& text)>;

  static const Binder& Instance();

  // A module that is missing or unreadable is reported through the callback. A `WeaveError` leaves the file as it was.
  void Inject(const std::filesystem::path& assemblyPath, const InjectCallback& injectCallback) const;

 private:
  Binder() = default;
};

}  // namespace binder
