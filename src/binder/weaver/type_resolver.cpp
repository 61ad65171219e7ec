#include "binder/weaver/type_resolver.h"

#include <algorithm>

#include "binder/weaver/files.h"

namespace binder {
namespace {

// The sources are formatted, so a top-level class starts its line, and only a definition has more after its name.
bool Defines(const std::string& text, const std::string& name) {
  return text.find("\nclass " + name + " ") != text.npos || text.find("\nstruct " + name + " ") != text.npos;
}

}  // namespace

void TypeResolver::AddSearchFolder(const std::filesystem::path& folder) {
  for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(folder)) {
    if (path.extension() != ".h") continue;
    _headers.push_back({path, path.lexically_relative(folder).string(), ReadFile(path).value_or("")});
  }
}

std::vector<const TypeResolver::Header*> TypeResolver::Resolve(const std::string& name) const {
  std::vector<const Header*> found;
  for (const Header& header : _headers) {
    if (Defines(header.text, name)) found.push_back(&header);
  }
  std::ranges::sort(found, {}, &Header::include);
  return found;
}

}  // namespace binder
