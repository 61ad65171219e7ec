#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace binder {

struct WeaveJob {
  std::filesystem::path root;                        // of the repository
  std::filesystem::path header;                      // from the root; its first folder is where includes start
  std::filesystem::path output;                      // the .cpp to write; the module and a depfile go beside it
  std::vector<std::filesystem::path> searchFolders;  // from the root: where the bound types are defined
};

// Takes one header through the scanner, the binder and the emitter. Returns the warnings; throws `WeaveError`.
std::vector<std::string> Weave(const WeaveJob& job);

}  // namespace binder
