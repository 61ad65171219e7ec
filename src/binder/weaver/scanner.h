#pragma once

#include <string_view>

#include "binder/weaver/module.h"

namespace binder {

struct SourceFile {
  std::string path;
  std::string text;
};

struct ScanResult {
  ModuleDefinition module;
  std::vector<std::string> warnings;  // declarations that are legal but will do nothing
};

// Reads a header's declarations. `implementation` is the .cpp beside it, where the woven methods are checked for their
// prologue. A binding macro that can't be honoured throws a `WeaveError` that starts with "file:line: error:".
ScanResult Scan(const SourceFile& header, const SourceFile& implementation = {});

}  // namespace binder
