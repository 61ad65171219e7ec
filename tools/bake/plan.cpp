/*
 * Formats faults and finds sources below the content folder, so that steps can list files and name
 * outputs by relative path.
 */
#include "bake/plan.h"

#include <fmt/format.h>

#include "bake/files.h"

namespace bake {

Error::Error(const Path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

Error::Error(const Path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::vector<Path> Plan::Files(std::string_view folder, std::string_view extension) const {
  std::vector<Path> files = FilesBelow(content / folder);
  // The comparison includes the dot and the case, so "svg" matches nothing.
  if (!extension.empty()) std::erase_if(files, [&](const Path& file) { return file.extension() != extension; });
  return files;
}

std::string Plan::NameOf(const Path& source) const { return source.lexically_relative(content).generic_string(); }

}  // namespace bake
