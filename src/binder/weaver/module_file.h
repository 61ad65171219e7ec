#pragma once

#include <filesystem>
#include <optional>

#include "binder/weaver/module.h"

// A module on disk: a text file with one record a line, and beside it the line map, in `<path>.lines`.
namespace binder {

// None if either file is missing or damaged.
std::optional<ModuleDefinition> ReadModule(const std::filesystem::path& path);

void WriteModule(const std::filesystem::path& path, const ModuleDefinition& module);

}  // namespace binder
