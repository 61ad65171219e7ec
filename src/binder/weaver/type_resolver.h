#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace binder {

// Finds the header that defines a class. A view only needs to forward-declare what it binds, but the woven code has
// to see the definition.
class TypeResolver {
 public:
  struct Header {
    std::filesystem::path path;
    std::string include;  // the path below its search folder
    std::string text;
  };

  void AddSearchFolder(const std::filesystem::path& folder);

  // The headers that define a top-level class of this name, in a fixed order.
  std::vector<const Header*> Resolve(const std::string& name) const;

 private:
  std::vector<Header> _headers;
};

}  // namespace binder
